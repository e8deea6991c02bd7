/*
 * Decides which command a command line runs, and carries out locator, position and bearing here.
 * Run hands map, log, grids and watch to their own functions and gives the rest to a Session. The
 * Session takes entries from the arguments, standard input or a station file, splits them into
 * fields and passes them to Compute, whose answer becomes a row in Emit or a refusal in Refuse.
 * Rows and messages wait in two buffers, so every way out of a Session goes through Finish, which
 * flushes both and settles the exit status.
 */
#include "cli/run.hpp"

#include "cli/entries.hpp"
#include "cli/header_line.hpp"
#include "cli/line_reader.hpp"
#include "cli/log_commands.hpp"
#include "cli/map_command.hpp"
#include "cli/options.hpp"
#include "cli/rows.hpp"
#include "cli/station_lines.hpp"
#include "cli/text.hpp"
#include "cli/watch.hpp"
#include "locator/station_file_lines.hpp"
#include "locator/station_line.hpp"

#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

namespace tessera::cli {

namespace {

// One run over its entries: where results and messages go, and whether any entry was refused.
class Session {
public:
    // The options and streams are held by reference and must outlive the session.
    Session(const Options& options, const Streams& streams)
        : options_(options), streams_(streams), out_(streams.out), err_(streams.err) {}

    int Run();

private:
    int RunEntries();
    int RunStandardInput();
    int RunStationFile();
    void Compute(Fields fields, const RowLabel& label);
    template <typename Result>
    void Emit(Answer<Result>&& answer, const RowLabel& label);
    void Refuse(const Refusal& refusal, const RowLabel& label);
    void Header(const RowLabel& label);
    void Message(std::string_view message, const RowLabel& label = {});
    int Finish(int status);

    const Options& options_;
    const Streams& streams_;
    Output out_;
    Output err_;
    std::vector<std::string_view> fromFields_;
    std::optional<FixedStation> from_;
    // Set by Refuse and never cleared, so one refused entry among many is enough for SomeRefused.
    bool refused_ = false;
};

int Session::Run() {
    // The local station is worked out once, before any header or row. If it is refused, the run
    // ends with a message and no results.
    if (options_.from) {
        SplitFields(*options_.from, fromFields_);
        Answer<FixedStation> station = FixStation(fromFields_, Side::Local);
        if (const auto* refusal = std::get_if<Refusal>(&station)) {
            Message("--from: " + refusal->message);
            return Finish(SomeRefused);
        }
        from_ = std::get<FixedStation>(station);
    }
    // A station file takes precedence; the entries are looked at only without one.
    if (options_.stations) {
        return RunStationFile();
    }
    return options_.entries.empty() ? RunStandardInput() : RunEntries();
}

int Session::RunEntries() {
    std::vector<std::string_view> fields;
    std::vector<std::string_view> parts;
    // All arguments together make a single entry: "a,b" and "c" become the fields a, b, c and give
    // one row, not two.
    for (const std::string_view entry : options_.entries) {
        SplitFields(entry, parts);
        fields.insert(fields.end(), parts.begin(), parts.end());
    }
    Header({});
    Compute(fields, {});
    return Finish(refused_ ? SomeRefused : AllComputed);
}

int Session::RunStandardInput() {
    Header({});
    // Results reach a reader at a terminal or pipe before the program waits for more input.
    LineReader reader(streams_.in, [this] {
        err_.Flush();
        out_.Flush();
    });
    std::vector<std::string_view> fields;
    long number = 0;
    while (const auto line = reader.Next()) {
        // Every line counts, refused ones too, so the number matches the input. Counting starts at
        // 1 because 0 stands for no line.
        const RowLabel label{++number, std::nullopt};
        // An overlong line is refused like any other bad entry, and reading goes on with the next.
        if (line->tooLong) {
            Refuse({"longer than " + std::to_string(MaxLineBytes) + " bytes"}, label);
        } else {
            SplitFields(line->text, fields);
            Compute(fields, label);
        }
        // Once results can no longer be written, as when the reader of a pipe has gone, more input
        // is pointless. Finish reports the error.
        if (out_.error() != 0) {
            break;
        }
    }
    // A failed read outranks refused entries in the exit status, but the rows computed before it
    // are still flushed.
    if (reader.error() != 0) {
        Message("cannot read standard input: " + ErrorText(reader.error()));
        return Finish(WrongUsage);
    }
    return Finish(refused_ ? SomeRefused : AllComputed);
}

int Session::RunStationFile() {
    Answer<StationFileLines> file = ReadStationFile(*options_.stations);
    if (const auto* refusal = std::get_if<Refusal>(&file)) {
        Message(refusal->message);
        return Finish(WrongUsage);
    }
    // The name is empty but present, which gives the header the name column that the rows of a
    // station file have.
    Header({0, ""});
    long number = 0;
    for (const std::string_view line : std::get<StationFileLines>(file)) {
        const StationLine station = ParseStationLine(line);
        const RowLabel label{++number, NameOf(station)};
        const Answer<StationOfLine> named = StationOf(station);
        if (const auto* refusal = std::get_if<Refusal>(&named)) {
            // The line keeps its label even when it gives no station, so the refusal still shows
            // the file and line number.
            Refuse(*refusal, label);
        } else {
            Compute(std::get<StationOfLine>(named).EntryFields(), label);
        }
        if (out_.error() != 0) {
            break;
        }
    }
    return Finish(refused_ ? SomeRefused : AllComputed);
}

void Session::Compute(Fields fields, const RowLabel& label) {
    switch (options_.command) {
    case Command::Locator:
        Emit(LocatorOfFields(fields, options_.precision), label);
        break;
    case Command::Position:
        Emit(PositionOfFields(fields, options_.centre), label);
        break;
    case Command::Bearing:
        // The pointer is null without --from, which leaves the entry's own fields to supply both
        // stations.
        Emit(BearingOfFields(fields, from_ ? &*from_ : nullptr), label);
        break;
    case Command::Log:
    case Command::Grids:
    case Command::Watch: // read from their own files by RunLog, RunGrids and RunWatch
        break;
    }
}

template <typename Result>
void Session::Emit(Answer<Result>&& answer, const RowLabel& label) {
    // Result picks the WriteRow overload, so a new kind of answer needs an overload of its own.
    if (const auto* refusal = std::get_if<Refusal>(&answer)) {
        Refuse(*refusal, label);
        return;
    }
    RowWriter row(out_.buffer(), options_.format, label);
    WriteRow(row, std::get<Result>(answer));
    // The row has to end before the flush below, since its last bytes reach the buffer only here.
    row.End();
    out_.FlushWhenFull();
}

// A refusal is told twice: as a message for the user, and as a row that keeps the results in step
// with the entries.
void Session::Refuse(const Refusal& refusal, const RowLabel& label) {
    refused_ = true;
    Message(refusal.message, label);
    WriteRefusal(out_.buffer(), options_.format, label, refusal);
    out_.FlushWhenFull();
}

// Each type named here must be the one Compute emits for the same command, or the column names
// would not fit the rows.
void Session::Header(const RowLabel& label) {
    std::string& out = out_.buffer();
    switch (options_.command) {
    case Command::Locator:
        WriteHeader<LocatorRow>(out, options_, label);
        break;
    case Command::Position:
        WriteHeader<Located>(out, options_, label);
        break;
    case Command::Bearing:
        WriteHeader<BearingPaths>(out, options_, label);
        break;
    case Command::Log:
    case Command::Grids:
        // Their own sessions read logs, not entries.
        break;
    case Command::Watch:
        break;
    }
}

void Session::Message(std::string_view message, const RowLabel& label) {
    std::string& err = err_.buffer();
    err += MessagePrefix;
    if (label.name) {
        AppendPrintable(err, *options_.stations);
        err += ": ";
    }
    if (label.line > 0) {
        err += "line ";
        err += std::to_string(label.line);
        err += ": ";
    }
    err += message;
    err += '\n';
    err_.FlushWhenFull();
}

// Passing Message lets a write failure be reported with the usual prefix, through the same buffer
// as the refusals.
int Session::Finish(int status) {
    return FinishOutputs(out_, err_, status,
                         [this](std::string_view message) { Message(message); });
}

} // namespace

// Flushes after every message, whereas Session::Message waits for a full buffer or the end of the
// run.
void SayAtOnce(Output& messages, std::string_view message) {
    std::string& text = messages.buffer();
    text += MessagePrefix;
    text += message;
    text += '\n';
    messages.Flush();
}

// `error` is an errno value, which is what the generic category translates.
std::string ErrorText(int error) {
    return std::generic_category().message(error);
}

int FinishOutputs(Output& results, Output& messages, int status,
                  const std::function<void(std::string_view)>& say) {
    // Results go first because their failure adds a message, which the flush of `messages` then
    // carries out. `say` must therefore write to `messages`. A failure replaces whatever status
    // the caller passed.
    results.Flush();
    if (results.error() != 0) {
        say("cannot write the results: " + ErrorText(results.error()));
        status = WrongUsage;
    }
    messages.Flush();
    return status;
}

int Run(std::span<const std::string_view> args, const Streams& streams) {
    // A map takes options of its own and writes a file, not rows.
    if (!args.empty() && args.front() == "map") {
        return RunMap(args.subspan(1), streams);
    }
    const Invocation invocation = ParseArguments(args);
    if (std::holds_alternative<ShowHelp>(invocation)) {
        return ShowText(streams, HelpText());
    }
    if (std::holds_alternative<ShowVersion>(invocation)) {
        return ShowText(streams, VersionText());
    }
    if (const auto* usage = std::get_if<UsageError>(&invocation)) {
        return ReportMisuse(streams, usage->message, "tessera-cli --help");
    }
    // The other three alternatives have returned by now, so get cannot throw. The reference points
    // into `invocation`, which lasts until the command returns.
    const Options& options = std::get<Options>(invocation);
    if (options.command == Command::Log) {
        return RunLog(options, streams);
    }
    if (options.command == Command::Grids) {
        return RunGrids(options, streams);
    }
    if (options.command == Command::Watch) {
        return RunWatch(options, streams);
    }
    Session session(options, streams);
    return session.Run();
}

int ShowText(const Streams& streams, std::string_view text) {
    // Written directly, with no buffer to flush; 0 from Write means success.
    return streams.out.Write(text) == 0 ? AllComputed : WrongUsage;
}

int ReportMisuse(const Streams& streams, std::string_view message, std::string_view help) {
    std::string text(MessagePrefix);
    text += message;
    text += "\nTry '";
    text += help;
    text += "'.\n";
    // The result of the write is not needed, as the status is WrongUsage either way.
    streams.err.Write(text);
    return WrongUsage;
}

} // namespace tessera::cli
