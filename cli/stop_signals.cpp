#include "cli/stop_signals.hpp"

#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace tessera::cli {

namespace {

constexpr std::array<int, 2> Stoppers = {SIGINT, SIGTERM};

volatile std::sig_atomic_t stopped = 0;
int pipeRead = -1;
int pipeWrite = -1;
std::array<struct sigaction, Stoppers.size()> former{};

void NoteStop(int) {
    const int saved = errno;
    stopped = 1;
    const char byte = 1;
    // The pipe does not block: when it is full a byte is already waiting.
    [[maybe_unused]] const ssize_t put = ::write(pipeWrite, &byte, 1);
    errno = saved;
}

} // namespace

StopSignals::StopSignals() {
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        error_ = errno;
        return;
    }
    pipeRead = ends[0];
    pipeWrite = ends[1];
    stopped = 0;
    struct sigaction action {};
    action.sa_handler = NoteStop;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    for (std::size_t i = 0; i < Stoppers.size(); ++i) {
        ::sigaction(Stoppers[i], &action, &former[i]);
        // Started with the signal ignored, as a shell starts a job in the background, the watch
        // leaves it ignored.
        if (former[i].sa_handler == SIG_IGN) {
            ::sigaction(Stoppers[i], &former[i], nullptr);
        }
    }
}

StopSignals::~StopSignals() {
    if (!ready()) {
        return;
    }
    for (std::size_t i = 0; i < Stoppers.size(); ++i) {
        ::sigaction(Stoppers[i], &former[i], nullptr);
    }
    ::close(pipeRead);
    ::close(pipeWrite);
    pipeRead = pipeWrite = -1;
}

bool StopSignals::raised() const {
    return stopped != 0;
}

StopSignals::Wake StopSignals::Wait(int fd, std::optional<Clock::time_point> until) const {
    for (;;) {
        if (raised()) {
            return Wake::Stopped;
        }
        int timeout = -1;
        if (until) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*until - Clock::now());
            if (left.count() <= 0) {
                return Wake::TimedOut;
            }
            timeout = static_cast<int>(left.count());
        }
        std::array<pollfd, 2> watched{{{pipeRead, POLLIN, 0}, {fd, POLLIN, 0}}};
        const int ready = ::poll(watched.data(), watched.size(), timeout);
        if (ready < 0 && errno != EINTR) {
            // Nothing sensible is left to wait on; the caller reads and learns what is wrong.
            return Wake::Readable;
        }
        if (ready > 0 && watched[1].revents != 0 && !raised()) {
            return Wake::Readable;
        }
    }
}

} // namespace tessera::cli
