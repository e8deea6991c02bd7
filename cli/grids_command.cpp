/*
 * Counts the grids of a log band by band and prints a row for each band the tally returns.
 * RunGrids starts the session, feeds every contact it reads to the tally, and writes rows only
 * after reading has ended, when the counts are final. WriteRow serves the header as well as the
 * rows, so names and values keep the same order. Contacts left out of the count are summed up in
 * messages after the rows.
 */
#include "cli/header_line.hpp"
#include "cli/log_commands.hpp"
#include "cli/log_session.hpp"
#include "cli/rows.hpp"
#include "logbook/grid_tally.hpp"

#include <optional>
#include <string>
#include <vector>

namespace tessera::cli {

namespace {

std::vector<std::string> Texts(const logbook::GridSet& grids) {
    std::vector<std::string> texts;
    for (const logbook::Grid4 grid : grids.Sorted()) {
        texts.push_back(grid.Text());
    }
    return texts;
}

// One band's row; with `lists` false, text output leaves out the grids themselves.
void WriteRow(RowWriter& row, const logbook::BandCount& count, bool lists) {
    row.Text("band", logbook::BandLabel(count.band));
    row.Integer("contacts", count.contacts);
    row.Integer("worked", static_cast<long long>(count.worked.size()));
    row.Integer("confirmed", static_cast<long long>(count.confirmed.size()));
    // A need of 0 or less means there is no number to show; the column is still written, as
    // missing, so that those after it do not shift.
    if (const int need = logbook::VuccNeed(count.band); need > 0) {
        row.Integer("need", need);
    } else {
        row.Missing("need");
    }
    if (lists) {
        row.List("worked_grids", Texts(count.worked));
        row.List("confirmed_grids", Texts(count.confirmed));
    }
    const std::optional<logbook::FarthestContact>& farthest = count.farthest;
    // The group's members are written even without a farthest contact, as empty or missing values,
    // so each row has the same columns.
    row.Group("farthest", farthest.has_value());
    row.Text("call", farthest ? std::string_view(farthest->call) : std::string_view());
    row.Text("grid", farthest ? std::string_view(farthest->grid) : std::string_view());
    if (farthest) {
        row.Integer("kilometers", farthest->kilometers);
    } else {
        row.Missing("kilometers");
    }
    row.EndGroup();
}

} // namespace

int RunGrids(const Options& options, const Streams& streams) {
    LogSession session(options, streams);
    if (const auto status = session.Start(options.home, "--home")) {
        return *status;
    }
    // Built only after Start has let the command go on, since it takes the station's position from
    // the session.
    logbook::GridTally tally(session.stationPosition());
    long undated = 0;
    long early = 0;
    long outside = 0;
    const bool read = session.Read(
        [&](const logbook::ContactRead& read) {
            const logbook::Contact& contact = read.contact;
            // The outcome holds one case at a time, so a contact raises at most one of the three
            // counters and the sums below never overlap. Other outcomes need nothing more here.
            const logbook::TallyOutcome outcome = tally.Add(contact);
            if (std::holds_alternative<logbook::NoDate>(outcome)) {
                ++undated;
            } else if (std::holds_alternative<logbook::BeforeAwardStart>(outcome)) {
                ++early;
            } else if (const auto* away = std::get_if<logbook::OutsideHomeCircle>(&outcome)) {
                // Listed apart, as the award wants to see them.
                ++outside;
                session.Message(
                    contact.place,
                    contact.call + " on " + std::string(logbook::BandLabel(contact.CountedBand())) +
                        ", made from " + std::string(contact.own.Text()) + ", " +
                        std::to_string(away->kilometers) + " km from home: not counted");
            }
        },
        [](std::string_view) {});
    // A failed read ends the command before the header, so counts from part of a log are not
    // printed as results.
    if (!read) {
        return session.Finish(WrongUsage);
    }
    // JSON carries the grid lists whether or not they were asked for. Header and rows must get the
    // same value, or the column names would not match the columns.
    const bool lists = options.list || options.format == Format::Json;
    // The empty BandCount only leads WriteRow through its columns; a header's writer puts out none
    // of its values.
    WriteHeader(session.out(), options, {},
                [&](RowWriter& header) { WriteRow(header, logbook::BandCount{}, lists); });
    for (const logbook::BandCount* count : tally.Bands()) {
        RowWriter row(session.out(), options.format, {});
        WriteRow(row, *count, lists);
        row.End();
        session.RowWritten();
    }
    if (undated > 0) {
        session.Message(Contacts(undated) + " without a date: not counted");
    }
    if (early > 0) {
        session.Message(Contacts(early) +
                        " from before 1983-01-01, when the award began: not counted");
    }
    // Each of these contacts already had its own message during reading; this one gives their
    // total.
    if (outside > 0) {
        session.Message(Contacts(outside) + " made from farther than " +
                        std::to_string(logbook::HomeCircleKilometers) +
                        " km from home: not counted");
    }
    return session.Finish();
}

} // namespace tessera::cli
