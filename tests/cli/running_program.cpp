/*
 * Runs a child program with its standard streams on pipes, so that a test can converse with it
 * against deadlines. All output passes through Pump, which appends it to one buffer per stream;
 * ReadUntil searches that buffer from the end of its last match, and Wait keeps pumping while it
 * polls for the exit. A descriptor of -1 marks a closed end, which the reading loops take as the
 * end of the stream. Once Wait has stored a status, the pid is reaped and must not be waited for
 * or signalled alone again.
 */
#include "running_program.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tessera::cli {

Pipe::Pipe() {
    // Without O_CLOEXEC the child would inherit the write end of its own standard input and never
    // see it end.
    if (::pipe2(fd.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
}

Pipe::~Pipe() {
    CloseEnd(0);
    CloseEnd(1);
}

void Pipe::CloseEnd(int end) {
    if (fd[end] >= 0) {
        ::close(fd[end]);
        // The destructor closes both ends again, and by then the old number may belong to another
        // file.
        fd[end] = -1;
    }
}

pid_t Spawn(const std::string& program, const std::vector<std::string>& args,
            std::array<int, 3> fds, const SpawnOptions& options) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int target = 0; target < 3; ++target) {
        posix_spawn_file_actions_adddup2(&actions, fds[target], target);
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across exec, so the SIG_IGN set in RunningProgram's constructor
    // would otherwise reach the child.
    for (const int signal : {SIGPIPE, SIGINT, SIGTERM}) {
        sigaddset(&defaults, signal);
    }
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    short flags = POSIX_SPAWN_SETSIGDEF;
    if (options.ownGroup) {
        // Group 0 stands for the child's own pid, which is why Signal can address the group as
        // -pid_.
        posix_spawnattr_setpgroup(&attributes, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attributes, flags);

    // The strings must all be in place before their pointers are taken, since growing the vector
    // would move them.
    std::vector<std::string> copies{program};
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : copies) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> variables(options.environment);
    std::vector<char*> envp;
    for (std::string& variable : variables) {
        envp.push_back(variable.data());
    }
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string_view given(*variable);
        // Keeps the "=", so that "PATH=" is not taken as overridden by an own "PATHS=x".
        const std::string_view name = given.substr(0, given.find('=') + 1);
        if (std::none_of(variables.begin(), variables.end(),
                         [name](const std::string& own) { return own.starts_with(name); })) {
            envp.push_back(*variable);
        }
    }
    envp.push_back(nullptr);

    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        throw std::runtime_error("cannot start " + program);
    }
    return pid;
}

RunningProgram::RunningProgram(const std::string& program, const std::vector<std::string>& args,
                               const SpawnOptions& options)
    : group_(options.ownGroup) {
    // A program that stops reading must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    pid_ = Spawn(program, args, {in_.fd[0], pipes_[Out].fd[1], pipes_[Err].fd[1]}, options);
    // While the parent held these write ends, its reads would never reach end of file; while it
    // held the read end, Write would not fail once the child stopped reading.
    in_.CloseEnd(0);
    pipes_[Out].CloseEnd(1);
    pipes_[Err].CloseEnd(1);
}

RunningProgram::~RunningProgram() {
    // A group may outlive its leader: gpsd, say, after gpsfake.
    Signal(SIGKILL);
    if (!status_) {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

bool RunningProgram::Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t put = ::write(in_.fd[1], text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

void RunningProgram::Pump(std::chrono::milliseconds wait) {
    // poll skips negative descriptors, so with both streams closed this merely sleeps for `wait`.
    std::array<pollfd, 2> watched{{{pipes_[Out].fd[0], POLLIN, 0}, {pipes_[Err].fd[0], POLLIN, 0}}};
    if (::poll(watched.data(), watched.size(), static_cast<int>(wait.count())) <= 0) {
        return;
    }
    std::array<char, 4096> buffer;
    for (int stream : {Out, Err}) {
        // A hang-up without data also sets revents; read then returns 0 and the end is closed.
        if (watched[stream].revents == 0) {
            continue;
        }
        const ssize_t got = ::read(pipes_[stream].fd[0], buffer.data(), buffer.size());
        if (got <= 0) {
            pipes_[stream].CloseEnd(0);
        } else {
            seen_[stream].append(buffer.data(), static_cast<std::size_t>(got));
        }
    }
}

std::optional<std::string> RunningProgram::ReadUntil(Stream stream, std::string_view end,
                                                     Clock::time_point until) {
    for (;;) {
        // With "ab\ncd\n" and end "\n", the first call returns "ab\n" and sets read_ to 3; the
        // next finds 5 and returns 5 + 1 - 3 = 3 characters.
        const std::size_t at = seen_[stream].find(end, read_[stream]);
        if (at != std::string::npos) {
            std::string text = seen_[stream].substr(read_[stream], at + end.size() - read_[stream]);
            read_[stream] = at + end.size();
            return text;
        }
        // Rounds up, so that 0.4 ms left still waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
        if (pipes_[stream].fd[0] < 0 || left.count() <= 0) {
            return std::nullopt;
        }
        Pump(left);
    }
}

void RunningProgram::Signal(int signal) {
    if (group_) {
        ::kill(-pid_, signal);
    } else if (!status_) {
        ::kill(pid_, signal);
    }
}

std::optional<int> RunningProgram::Wait(Clock::time_point until) {
    while (!status_) {
        int status = 0;
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_) {
            // Stored before draining: a descendant may hold a pipe open until the deadline, and
            // the status is returned even then.
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            // Take in what it wrote last, up to the end of both streams.
            while ((pipes_[Out].fd[0] >= 0 || pipes_[Err].fd[0] >= 0) && Clock::now() < until) {
                Pump(std::chrono::milliseconds(10));
            }
            break;
        }
        if (Clock::now() >= until) {
            return std::nullopt;
        }
        // Drain the streams meanwhile, so that the program never waits on a full pipe.
        Pump(std::chrono::milliseconds(10));
    }
    return status_;
}

} // namespace tessera::cli
