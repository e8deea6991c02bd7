#pragma once

#include "cli/io.hpp"

#include <functional>
#include <span>
#include <string>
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

// Writes one message, after the program's name, and hands it on at once, so that it stands in
// order with the messages the program has already written.
void SayAtOnce(Output& messages, std::string_view message);

// What an error number means, as messages say it.
std::string ErrorText(int error);

// Writes out what is left of the results and then of the messages, and returns the exit status:
// `status`, or WrongUsage when the results could not all be written, which `say` is first given
// to tell.
int FinishOutputs(Output& results, Output& messages, int status,
                  const std::function<void(std::string_view)>& say);

// Runs tessera-cli on the arguments after the program name; returns the exit status.
int Run(std::span<const std::string_view> args, const Streams& streams);

// Writes a text asked for on the command line, a help or the version: the exit status.
int ShowText(const Streams& streams, std::string_view text);

// Says what is wrong with a command line and which help tells more ("tessera-cli --help"):
// the exit status of wrong usage.
int ReportMisuse(const Streams& streams, std::string_view message, std::string_view help);

} // namespace tessera::cli
