#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace tessera::cli {

// A pipe whose ends close with it (or before, one by one).
struct Pipe {
    std::array<int, 2> fd{-1, -1};
    Pipe();
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    void CloseEnd(int end);
};

// How a program is started: extra NAME=value variables for its environment, and whether it
// leads a process group of its own, which then also takes every signal sent to it.
struct SpawnOptions {
    std::vector<std::string> environment;
    bool ownGroup = false;
};

// Starts `program` with `args` and its standard input, output and error on `fds`, with SIGPIPE,
// SIGINT and SIGTERM at their defaults, as a shell starts it in the foreground, whatever the
// test's own dispositions.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            std::array<int, 3> fds, const SpawnOptions& options = {});

// A program a test talks to while it runs: it writes to its standard input and waits for what
// it expects on its standard output or error. Everything that arrives is kept, so that a failed
// expectation can show it. A program still running at the end is killed.
class RunningProgram {
public:
    using Clock = std::chrono::steady_clock;
    enum Stream { Out, Err };

    RunningProgram(const std::string& program, const std::vector<std::string>& args,
                   const SpawnOptions& options = {});
    ~RunningProgram();
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t pid() const { return pid_; }

    // Writes to the program's standard input; false when it no longer reads.
    bool Write(std::string_view text);

    // The text up to and including the next `end` on the stream, once it has arrived; nullopt
    // when the stream ends or `until` passes first.
    std::optional<std::string> ReadUntil(Stream stream, std::string_view end,
                                         Clock::time_point until);
    std::optional<std::string> ReadLine(Stream stream, Clock::time_point until) {
        return ReadUntil(stream, "\n", until);
    }
    // Everything the stream has brought so far, read or not.
    const std::string& Seen(Stream stream) const { return seen_[stream]; }

    // Sends `signal` to the program, or to its group when it leads one.
    void Signal(int signal);
    // The exit status once the program has ended (-1 when a signal ended it), or nullopt when it
    // still runs at `until`.
    std::optional<int> Wait(Clock::time_point until);

private:
    // Takes in what the streams have brought, waiting at most `wait` for something.
    void Pump(std::chrono::milliseconds wait);

    Pipe in_;
    std::array<Pipe, 2> pipes_;
    std::array<std::string, 2> seen_;
    std::array<std::size_t, 2> read_{0, 0};
    pid_t pid_ = -1;
    bool group_ = false;
    std::optional<int> status_;
};

// A deadline `seconds` from now.
inline RunningProgram::Clock::time_point SecondsFromNow(double seconds) {
    return RunningProgram::Clock::now() +
           std::chrono::duration_cast<RunningProgram::Clock::duration>(
               std::chrono::duration<double>(seconds));
}

} // namespace tessera::cli
