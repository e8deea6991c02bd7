/*
 * Runs one log through the reader for a log command and keeps its messages and exit status
 * together. Start must come first: it reads the station and opens the descriptor that Read then
 * takes bytes from. Read feeds those bytes to reader_ on request and passes what comes out to a
 * callback or to Message, noting faults in faulty_. Finish comes last and turns faulty_ into the
 * status unless it is given one.
 */
#include "cli/log_session.hpp"

#include "cli/text.hpp"
#include "locator/grid_locator.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tessera::cli {

namespace {

constexpr std::size_t ReadPiece = 64 * 1024;

} // namespace

Answer<NamedStation> ReadStation(std::string_view text) {
    // Read as bearing --from reads its station.
    std::vector<std::string_view> fields;
    SplitFields(text, fields);
    Answer<FixedStation> fixed = FixStation(fields, Side::Local);
    if (auto* refusal = std::get_if<Refusal>(&fixed)) {
        return std::move(*refusal);
    }
    const FixedStation& station = std::get<FixedStation>(fixed);
    if (const auto* locator = std::get_if<GivenLocator>(&station.given)) {
        // FixStation has already accepted this text, so the second reading holds a GridSquare;
        // std::get would throw on a refusal.
        std::string grid = std::get<GridSquare>(ReadLocator(locator->text)).text;
        // JO alone is a valid locator, but a field spans 20 by 10 degrees, so its middle says
        // little about a station.
        if (grid.size() == 2) {
            return Refusal{"a field of 2 characters is too coarse for a station"};
        }
        return NamedStation{station.position, std::move(grid)};
    }
    return NamedStation{station.position, LocatorOf(station.position, LocatorPrecision::Subsquare)};
}

LogSession::LogSession(const Options& options, const Streams& streams)
    : options_(options), streams_(streams), out_(streams.out), err_(streams.err) {
    if (options_.entries.empty()) {
        label_ = "standard input";
    } else {
        AppendPrintable(label_, options_.entries.front());
    }
}

LogSession::~LogSession() {
    // Standard input is not the session's to close; only a file that Open opened is.
    if (ownsFd_) {
        ::close(fd_);
    }
}

std::optional<int> LogSession::Start(const std::optional<std::string>& station,
                                     std::string_view option) {
    if (station) {
        // The station is read before the log is opened, so a wrong one is refused without touching
        // the file.
        Answer<NamedStation> read = ReadStation(*station);
        if (const auto* refusal = std::get_if<Refusal>(&read)) {
            Message(std::string(option) + ": " + refusal->message);
            return Finish(SomeRefused);
        }
        station_ = std::get<NamedStation>(read);
    }
    if (!Open()) {
        return Finish(WrongUsage);
    }
    return std::nullopt;
}

bool LogSession::Open() {
    if (options_.entries.empty()) {
        fd_ = STDIN_FILENO;
        return true;
    }
    const std::string path(options_.entries.front());
    // A signal can interrupt open before it is done, which is no fault of the file.
    do {
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
    if (fd_ < 0) {
        // Saved at once, since building the strings may change errno.
        const int error = errno;
        // Put together by hand because Message would place label_, the same path, in front.
        std::string message(MessagePrefix);
        message += "cannot open ";
        message += Quoted(path);
        message += ": " + ErrorText(error) + "\n";
        err_.buffer() += message;
        return false;
    }
    ownsFd_ = true;
    return true;
}

bool LogSession::Read(const std::function<void(const logbook::ContactRead&)>& contact,
                      const std::function<void(std::string_view)>& text) {
    FileSource file(fd_);
    // For standard input the caller's own source is read, not the file source over the same
    // descriptor.
    ByteSource& source = ownsFd_ ? static_cast<ByteSource&>(file) : streams_.in;
    std::vector<char> piece(ReadPiece);
    for (;;) {
        logbook::LogItem item = reader_.Next();
        if (std::holds_alternative<logbook::NeedInput>(item)) {
            // What is known reaches a reader at a pipe before the program waits for more.
            err_.Flush();
            out_.Flush();
            const ReadResult read = source.Read(piece.data(), piece.size());
            if (read.error != 0) {
                Message("cannot be read: " + ErrorText(read.error));
                return false;
            }
            if (read.size == 0) {
                // The end is fed like input: the reader may still hold items, and the loop goes on
                // until it gives LogEnd.
                reader_.FeedEnd();
            } else {
                reader_.Feed(std::string_view(piece.data(), read.size));
            }
        } else if (const auto* read = std::get_if<logbook::ContactRead>(&item)) {
            contact(*read);
        } else if (const auto* problem = std::get_if<logbook::LogProblem>(&item)) {
            Message(problem->place, problem->message);
            faulty_ = true;
        } else if (const auto* bytes = std::get_if<logbook::LogText>(&item)) {
            text(bytes->raw);
        } else {
            if (std::get<logbook::LogEnd>(item).records == 0) {
                Message("the log holds no record");
                faulty_ = true;
            }
            return true;
        }
        // Stops at a failed write, such as to a closed pipe, rather than reading on through a long
        // log.
        if (out_.error() != 0) {
            return false;
        }
    }
}

void LogSession::Message(std::string_view message) {
    std::string& err = err_.buffer();
    err += MessagePrefix;
    err += label_;
    err += ": ";
    AppendPrintable(err, message);
    err += '\n';
    err_.FlushWhenFull();
}

void LogSession::Message(const logbook::LogPlace& place, std::string_view message) {
    // Record 0 stands for the header; record 12 at offset 3456 gives "record 12, byte 3456: ".
    std::string text = place.record > 0 ? "record " + std::to_string(place.record) : "header";
    text += ", byte " + std::to_string(place.offset) + ": ";
    text += message;
    Message(text);
}

int LogSession::Finish() {
    // A status given directly skips this choice, so faulty_ plays no part in it.
    return Finish(faulty_ ? SomeRefused : AllComputed);
}

int LogSession::Finish(int status) {
    return FinishOutputs(out_, err_, status,
                         [this](std::string_view message) { Message(message); });
}

std::string Contacts(long count) {
    return std::to_string(count) + (count == 1 ? " contact" : " contacts");
}

} // namespace tessera::cli
