/*
 * Runs the command line program as a child process and gathers its two output streams and its exit
 * status. One loop feeds standard input and drains both outputs until both have ended; only then
 * is the child's status collected. The batch form joins its lines into one input, sends them down
 * the same path, and sorts the output back into results and messages by input line.
 */
#include "cli_process.hpp"

#include "running_program.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tessera::cli {

ProcessResult RunProgram(const std::vector<std::string>& args, std::string_view input) {
    // A program that stops reading must not end the test with SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    Pipe in;
    Pipe out;
    Pipe err;
    const pid_t pid = Spawn(TESSERA_CLI_PROGRAM, args, {in.fd[0], out.fd[1], err.fd[1]});
    // The parent gives up the child's ends. While it still held a write end of an output pipe,
    // read would never see the end of that stream and the loop below would not finish.
    in.CloseEnd(0);
    out.CloseEnd(1);
    err.CloseEnd(1);
    if (input.empty()) {
        in.CloseEnd(1);
    } else {
        // A write takes what the pipe has room for and returns, so that the program's output is
        // read while it still has input to come.
        ::fcntl(in.fd[1], F_SETFL, ::fcntl(in.fd[1], F_GETFL) | O_NONBLOCK);
    }

    // Feed and drain at once, so that neither side waits on a full pipe.
    ProcessResult result;
    std::array<char, 65536> buffer;
    // Ends with the two outputs; input the program has not taken does not prolong it.
    while (out.fd[0] >= 0 || err.fd[0] >= 0) {
        // poll skips a negative descriptor and reports revents 0 for it, so closed pipes keep
        // their slots.
        std::array<pollfd, 3> watched{
            {{in.fd[1], POLLOUT, 0}, {out.fd[0], POLLIN, 0}, {err.fd[0], POLLIN, 0}}};
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("poll failed");
        }
        // Not just POLLOUT: once the reader is gone poll reports POLLERR, and the failing write
        // closes the pipe.
        if (watched[0].revents != 0) {
            const ssize_t put = ::write(in.fd[1], input.data(), input.size());
            if (put < 0) {
                if (errno != EAGAIN && errno != EINTR) {
                    in.CloseEnd(1); // the program stopped reading
                }
            } else {
                input.remove_prefix(static_cast<std::size_t>(put));
                if (input.empty()) {
                    in.CloseEnd(1);
                }
            }
        }
        for (int i : {1, 2}) {
            Pipe& pipe = i == 1 ? out : err;
            if (watched[i].revents == 0) {
                continue;
            }
            const ssize_t got = ::read(pipe.fd[0], buffer.data(), buffer.size());
            if (got <= 0) {
                pipe.CloseEnd(0);
            } else {
                (i == 1 ? result.out : result.err).append(buffer.data(), got);
            }
        }
    }
    in.CloseEnd(1);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

namespace {

// Empty lines are kept, since they stand for refused entries: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

} // namespace

BatchResult RunBatch(const std::vector<std::string>& args, const std::vector<std::string>& lines) {
    std::string input;
    for (const std::string& line : lines) {
        input += line + "\n";
    }
    const ProcessResult run = RunProgram(args, input);
    BatchResult batch;
    batch.status = run.status;
    batch.results = LinesOf(run.out);
    // Without --json the first line is taken to be the header.
    const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
    if (!json && !batch.results.empty()) {
        batch.results.erase(batch.results.begin());
    }
    EXPECT_EQ(batch.results.size(), lines.size());
    // Callers can index by input line even after the count has failed.
    batch.results.resize(lines.size());
    const std::string lead = "tessera-cli: line ";
    for (const std::string& message : LinesOf(run.err)) {
        EXPECT_TRUE(message.starts_with(lead)) << message;
        const std::size_t colon = message.find(": ", lead.size());
        // stoul stops at the colon: "4: longitude" gives 4.
        const std::size_t number = std::stoul(message.substr(lead.size()));
        EXPECT_TRUE(number >= 1 && number <= lines.size()) << message;
        EXPECT_FALSE(batch.messages.contains(number)) << "two messages for line " << number;
        batch.messages[number] = message.substr(colon + 2);
    }
    return batch;
}

} // namespace tessera::cli
