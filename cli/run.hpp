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

// Runs tessera-cli on the arguments after the program name; returns the exit status.
int Run(std::span<const std::string_view> args, const Streams& streams);

} // namespace tessera::cli
