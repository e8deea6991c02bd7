#pragma once

#include "cli/entries.hpp"
#include "cli/io.hpp"
#include "cli/options.hpp"
#include "cli/run.hpp"
#include "locator/position.hpp"
#include "logbook/log_reader.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::cli {

// A station given to a log command (--from, --home): a grid locator of 4 to 10 characters,
// standing for the middle of its square, or LONG W|E LAT N|S in decimal degrees.
struct NamedStation {
    Position position;
    // The locator as the convention writes it, or the 6-character locator of the position.
    std::string grid;
};

Answer<NamedStation> ReadStation(std::string_view text);

// One run of a log command over its log, the file named or standard input: where its results
// and messages go, and what its exit status comes to.
class LogSession {
public:
    LogSession(const Options& options, const Streams& streams);
    LogSession(const LogSession&) = delete;
    LogSession& operator=(const LogSession&) = delete;
    ~LogSession();

    // Reads the station given with `option` (--from, --home), if one was, and opens the log.
    // The exit status when either fails, after saying why; nothing when the log is open.
    std::optional<int> Start(const std::optional<std::string>& station, std::string_view option);
    // The station read, and where it stands.
    const std::optional<NamedStation>& station() const { return station_; }
    std::optional<Position> stationPosition() const {
        return station_ ? std::optional<Position>(station_->position) : std::nullopt;
    }
    // The descriptor the log is read from, to tell whether another file is the same.
    int fd() const { return fd_; }
    // Reads the whole log. Every contact goes to `contact` and every byte outside the records
    // to `text`; problems are reported as they come. False when the log could not be read to
    // its end (said already).
    bool Read(const std::function<void(const logbook::ContactRead&)>& contact,
              const std::function<void(std::string_view)>& text);
    std::optional<logbook::LogFormat> format() const { return reader_.format(); }

    // The log's rows, and its messages ("tessera-cli: FILE: record 12, byte 3456: ...", or
    // "header, byte 88: ...").
    std::string& out() { return out_.buffer(); }
    void RowWritten() { out_.FlushWhenFull(); }
    void Message(std::string_view message);
    void Message(const logbook::LogPlace& place, std::string_view message);
    // Remembers a fault of the input, which makes the exit status 1.
    void Fault() { faulty_ = true; }
    // Writes out what is left; the exit status: 2 when a write failed, 1 after a problem with
    // the log or when it held no record, 0 otherwise.
    int Finish();
    int Finish(int status);

private:
    bool Open();

    const Options& options_;
    const Streams& streams_;
    Output out_;
    Output err_;
    std::string label_;
    int fd_ = -1;
    bool ownsFd_ = false;
    bool faulty_ = false;
    std::optional<NamedStation> station_;
    logbook::LogReader reader_;
};

// A count of contacts in words: "1 contact", "12 contacts".
std::string Contacts(long count);

} // namespace tessera::cli
