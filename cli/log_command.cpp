/*
 * Writes one row for each contact of a log and, with --write-adif, a copy of the log with
 * distances put in. RunLog starts a LogSession, opens the copy through AdifOutput, then lets
 * session.Read drive two callbacks: one turns a contact into a LogRow and prints it, the other
 * takes the bytes outside the records. Both feed the copy in the order they are called, and it is
 * committed only after the log was read to its end.
 */
#include "cli/file_output.hpp"
#include "cli/header_line.hpp"
#include "cli/log_commands.hpp"
#include "cli/log_session.hpp"
#include "cli/rows.hpp"
#include "cli/text.hpp"
#include "logbook/contact_path.hpp"

#include <cstdio>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace tessera::cli {

namespace {

// One contact's row: what the log says of it and the paths between its squares.
struct LogRow {
    long record = 0;
    // The views can point into the contact read or the session's station, so a row is good only
    // within the callback that fills it. The date is composed, so it has a string of its own.
    std::string_view call;
    std::string date;
    std::string_view time;
    std::string_view band;
    std::string_view grid;
    std::string_view myGrid;
    std::optional<BearingPaths> paths;
};

std::string DateText(const std::optional<logbook::LogDate>& date) {
    if (!date) {
        return {};
    }
    // A date such as 1998-07-04 needs 11 bytes with its closing zero; snprintf cuts whatever would
    // not fit.
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date->year, date->month, date->day);
    return text;
}

void Optional(RowWriter& row, std::string_view key, const std::optional<long long>& value) {
    if (value) {
        row.Integer(key, *value);
    } else {
        row.Missing(key);
    }
}

// A text the record may not have: null in JSON when it has not.
void Optional(RowWriter& row, std::string_view key, std::string_view text) {
    if (text.empty()) {
        row.Missing(key);
    } else {
        row.Text(key, text);
    }
}

// Each key is passed on in every row, through Missing when there is no value, so the fields keep
// one order.
void WriteRow(RowWriter& row, const LogRow& log) {
    row.Integer("record", log.record);
    Optional(row, "call", log.call);
    Optional(row, "date", log.date);
    Optional(row, "time", log.time);
    Optional(row, "band", log.band);
    Optional(row, "grid", log.grid);
    Optional(row, "my_grid", log.myGrid);
    // Without paths all six numbers go missing together. The cast drops any fraction: 187.9 would
    // give 187.
    const auto whole = [&log](auto part) -> std::optional<long long> {
        if (!log.paths) {
            return std::nullopt;
        }
        return static_cast<long long>(part(*log.paths));
    };
    Optional(row, "bearing", whole([](const BearingPaths& p) { return p.Short.Bearing; }));
    Optional(row, "kilometers", whole([](const BearingPaths& p) { return p.Short.Kilometers; }));
    Optional(row, "miles", whole([](const BearingPaths& p) { return p.Short.Miles; }));
    Optional(row, "long_path_bearing", whole([](const BearingPaths& p) { return p.Long.Bearing; }));
    Optional(row, "long_path_kilometers",
             whole([](const BearingPaths& p) { return p.Long.Kilometers; }));
    Optional(row, "long_path_miles", whole([](const BearingPaths& p) { return p.Long.Miles; }));
}

// The file --write-adif writes the log to, never the file being read: refused when it is the
// file `inputFd` reads (the same file under any name, through symbolic or hard links), a folder
// or anything else but a regular file, and when no file can be made beside it.
Answer<FileReplacement> AdifOutput(const std::string& path, int inputFd) {
    const auto refused = [&path](std::string_view why) {
        return Refusal{"--write-adif " + Quoted(path) + ": " + std::string(why)};
    };
    struct stat input {};
    struct stat existing {};
    // stat follows symbolic links, so a link is judged by what it leads to. When it fails, as for
    // a new file, the checks are passed over and Begin decides.
    if (::stat(path.c_str(), &existing) == 0) {
        // Inode numbers repeat between file systems, so the device must match too. Using the
        // input's descriptor also covers a log redirected to standard input.
        if (::fstat(inputFd, &input) == 0 && input.st_dev == existing.st_dev &&
            input.st_ino == existing.st_ino) {
            return refused("is the log being read; write it to another file");
        }
        if (S_ISDIR(existing.st_mode)) {
            return refused("is a folder");
        }
        if (!S_ISREG(existing.st_mode)) {
            return refused("is not a regular file");
        }
    }
    auto output = FileReplacement::Begin(path);
    if (const auto* error = std::get_if<int>(&output)) {
        return refused(ErrorText(*error));
    }
    return std::move(std::get<FileReplacement>(output));
}

} // namespace

int RunLog(const Options& options, const Streams& streams) {
    LogSession session(options, streams);
    if (const auto status = session.Start(options.from, "--from")) {
        return *status;
    }
    const std::optional<NamedStation>& from = session.station();
    std::optional<FileReplacement> writer;
    if (options.writeAdif) {
        // Needs the session started, since the comparison uses the descriptor that Start opens.
        auto created = AdifOutput(*options.writeAdif, session.fd());
        if (const auto* refusal = std::get_if<Refusal>(&created)) {
            session.Message(refusal->message);
            return session.Finish(WrongUsage);
        }
        writer.emplace(std::move(std::get<FileReplacement>(created)));
    }
    // Comes after the station, the log and the copy were accepted, so a refusal leaves no header
    // behind.
    WriteHeader<LogRow>(session.out(), options);
    long contacts = 0;
    long withoutPaths = 0;
    const std::optional<Position> fromPosition = session.stationPosition();
    const bool read = session.Read(
        [&](const logbook::ContactRead& read) {
            const logbook::Contact& contact = read.contact;
            // The log's own grid is shown when it gives a position; without one the --from grid
            // stands in, and with no --from either, the log's text is shown as it is.
            LogRow row{contact.place.record,
                       contact.call,
                       DateText(contact.date),
                       contact.time,
                       contact.band ? logbook::BandLabel(*contact.band) : std::string_view(),
                       contact.worked.Text(),
                       contact.own.Where() || !from ? contact.own.Text()
                                                    : std::string_view(from->grid),
                       logbook::ContactPaths(contact, fromPosition)};
            ++contacts;
            withoutPaths += row.paths ? 0 : 1;
            RowWriter out(session.out(), options.format, {});
            WriteRow(out, row);
            out.End();
            session.RowWritten();
            if (writer) {
                // Only the bytes from distance->from up to distance->to are replaced: with 40 and
                // 55, bytes 0 to 39 and those from 55 on are copied as read. A record without
                // paths or without such a span is copied whole.
                if (row.paths && read.distance) {
                    const auto kilometers = static_cast<long long>(row.paths->Short.Kilometers);
                    writer->Write(read.raw.substr(0, read.distance->from));
                    writer->Write(logbook::DistanceField(*session.format(), kilometers));
                    writer->Write(read.raw.substr(read.distance->to));
                } else {
                    writer->Write(read.raw);
                }
            }
        },
        [&](std::string_view bytes) {
            if (writer) {
                writer->Write(bytes);
            }
        });
    // Also false when the rows could not be written. Leaving here means Commit is not called on
    // the copy.
    if (!read) {
        return session.Finish(WrongUsage);
    }
    if (withoutPaths > 0) {
        session.Message(std::to_string(withoutPaths) + " of " + Contacts(contacts) +
                        " without a grid at both ends: no bearing");
    }
    if (writer) {
        // A log with reported problems still gets this far, so its copy is committed too; the last
        // Finish turns the problems into the exit status.
        if (const int error = writer->Commit(); error != 0) {
            session.Message("--write-adif: cannot write " + *options.writeAdif + ": " +
                            ErrorText(error));
            return session.Finish(WrongUsage);
        }
    }
    return session.Finish();
}

} // namespace tessera::cli
