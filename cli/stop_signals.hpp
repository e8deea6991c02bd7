#pragma once

#include <chrono>
#include <optional>

namespace tessera::cli {

// While one lives, SIGINT and SIGTERM end what waits on it rather than the program. Their handler
// only notes the signal and writes a byte to a pipe that every wait polls beside what it waits
// for, so no signal is missed between a check and a wait. The handler is installed without
// SA_RESTART, so a signal also cuts short a call that would wait long, such as a connect to a host
// that does not answer. A signal ignored when the program started stays ignored. The former
// handlers come back when it ends. One at a time.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Whether the pipe and the handlers could be set up; if not, the errno of the failure.
    bool ready() const { return error_ == 0; }
    int error() const { return error_; }
    // Whether a stop signal came.
    bool raised() const;

    using Clock = std::chrono::steady_clock;
    enum class Wake { Readable, Stopped, TimedOut };

    // Waits without using the processor until `fd` (none when negative) can be read or has hung
    // up, a stop signal comes, or `until` has passed.
    Wake Wait(int fd, std::optional<Clock::time_point> until) const;

private:
    int error_ = 0;
};

} // namespace tessera::cli
