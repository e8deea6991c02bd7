#pragma once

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

} // namespace tessera::cli
