#pragma once

#include "cli/io.hpp"

#include <span>
#include <string_view>

namespace tessera::cli {

// Exit statuses.
inline constexpr int AllComputed = 0;
inline constexpr int SomeRefused = 1;
inline constexpr int WrongUsage = 2;

// What every message of the program begins with.
inline constexpr std::string_view MessagePrefix = "tessera-cli: ";

struct Streams {
    ByteSource& in;
    ByteSink& out;
    ByteSink& err;
};

// Runs tessera-cli on the arguments after the program name; returns the exit status.
int Run(std::span<const std::string_view> args, const Streams& streams);

// Writes a text asked for on the command line, a help or the version: the exit status.
int ShowText(const Streams& streams, std::string_view text);

// Says what is wrong with a command line and which help tells more ("tessera-cli --help"):
// the exit status of wrong usage.
int ReportMisuse(const Streams& streams, std::string_view message, std::string_view help);

} // namespace tessera::cli
