#pragma once

#include "cli/io.hpp"

#include <span>
#include <string_view>

namespace tessera::cli {

// Exit statuses.
inline constexpr int AllComputed = 0;
inline constexpr int SomeRefused = 1;
inline constexpr int WrongUsage = 2;

struct Streams {
    ByteSource& in;
    ByteSink& out;
    ByteSink& err;
};

// What every message of the program starts with.
inline constexpr std::string_view Program = "tessera-cli: ";

// Ends a run: hands on what is left of the results and then of the messages. When the results
// could not be written, says so and makes the status WrongUsage.
int FinishRun(Output& out, Output& err, int status);

// Runs tessera-cli on the arguments after the program name; returns the exit status.
int Run(std::span<const std::string_view> args, const Streams& streams);

} // namespace tessera::cli
