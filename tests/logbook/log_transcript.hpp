#pragma once

#include "logbook/log_reader.hpp"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace tessera::logbook {

// A whole log read, with everything the reader handed out kept.
struct ReadLog {
    // One line for each item: "record 1 @0 W1AW FT8" (the call, the mode and the satellite's
    // name, those the contact has), "problem 1 @13: message", and last "end 1 read, 0 skipped".
    std::vector<std::string> transcript;
    std::vector<Contact> contacts;
    // The contacts' bytes and the bytes outside them, in order: the whole input again.
    std::string bytes;
    // Each record's bytes and its distance slot, by contact.
    std::vector<std::string> raws;
    std::vector<std::optional<DistanceSlot>> slots;
    LogEnd end;
};

// Reads `input`, fed to the reader in pieces of `piece` bytes.
ReadLog ReadWhole(std::string_view input,
                  std::size_t piece = std::numeric_limits<std::size_t>::max());

// A log and what reading it must hand out.
struct LogCase {
    std::string what;
    std::string input;
    std::vector<std::string> transcript;
};

// Each input is read whole and in pieces of every small size, which must make no difference, and
// the bytes handed out make up the input again.
void ExpectReads(const std::vector<LogCase>& cases);

// The bytes of a file of the tests' samples folder.
std::string SampleBytes(std::string_view name);

} // namespace tessera::logbook
