#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::cli {

// What a run of the tessera-cli program gave.
struct ProcessResult {
    std::string out;
    std::string err;
    int status = -1; // the exit status, or -1 when the program did not exit by itself
};

// Runs the built tessera-cli with `args`, feeding it `input` on standard input.
ProcessResult RunProgram(const std::vector<std::string>& args, std::string_view input = {});

// A batch through the program: the result line of every input line (after the header line, which
// `results` leaves out when there is one) and, by line number from 1, the message of every
// refused line without the program name and line number in front.
struct BatchResult {
    std::vector<std::string> results;
    std::map<std::size_t, std::string> messages;
    int status = -1;
};

// Runs `args` on `lines`, one per input line; fails the test when the output is not one line per
// input line or a message is not of a line of the input.
BatchResult RunBatch(const std::vector<std::string>& args, const std::vector<std::string>& lines);

} // namespace tessera::cli
