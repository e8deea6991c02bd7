#include "cli/io.hpp"
#include "cli/run.hpp"
#include "fuzz/fuzz_checks.hpp"
#include "locator/station_file_lines.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tessera::fuzz::Require;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// Messages show no byte of the input that could act on a terminal.
bool Printable(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\n') || byte >= 0x7F) {
            return false;
        }
    }
    return true;
}

} // namespace

// The first byte chooses the command, JSON or columns, an option, the size of the pieces the input
// comes in and whether --no-header is given; the rest is a batch on standard input. Every input
// line gets exactly one result line, every refused line one message, and the run ends with 0 or 1.
// In columns the header line comes first unless --no-header, every result has as many columns as
// it names, and no column starts with a blank.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choice = data[0];
    const std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string_view> args;
    const std::string_view commands[] = {"locator", "position", "bearing", "bearing"};
    args.push_back(commands[choice & 3]);
    const bool json = (choice & 4) != 0;
    if (json) {
        args.push_back("--json");
    }
    // The fourth bit: the local station of a bearing with one, the length of locator's locators, or
    // the centres of position.
    const bool fourth = (choice & 8) != 0;
    if ((choice & 3) == 3) {
        args.push_back(fourth ? "--from=FN31pr" : "--from=72.5,W,41.75,N");
    } else if (fourth && (choice & 3) == 0) {
        args.push_back("--precision=10");
    } else if (fourth && (choice & 3) == 1) {
        args.push_back("--centre");
    }
    const bool header = !json && (choice & 0x80) == 0;
    if ((choice & 0x80) != 0) {
        args.push_back("--no-header");
    }
    tessera::cli::TextSource in(input, 1 + ((choice >> 4) & 7) * 7);
    tessera::cli::TextSink out;
    tessera::cli::TextSink err;
    const int status = tessera::cli::Run(args, {in, out, err});
    Require(status == tessera::cli::AllComputed || status == tessera::cli::SomeRefused);

    const std::size_t lines = tessera::SplitStationLines(input).size();
    const std::vector<std::string_view> results = Lines(out.text());
    Require(results.size() == lines + (header ? 1 : 0));
    std::size_t refused = 0;
    for (std::size_t i = header ? 1 : 0; i < results.size(); ++i) {
        const std::string_view result = results[i];
        if (json) {
            Require(result.starts_with("{\"line\":") && result.ends_with("}"));
            refused += result.find("\"error\":") != std::string_view::npos ? 1 : 0;
        } else if (result.empty()) {
            ++refused;
        } else {
            Require(!header || std::count(result.begin(), result.end(), '\t') ==
                                   std::count(results[0].begin(), results[0].end(), '\t'));
            Require(!result.starts_with(' ') && result.find("\t ") == std::string_view::npos);
        }
    }
    Require(Printable(err.text()));
    Require(Lines(err.text()).size() == refused);
    Require((status == tessera::cli::SomeRefused) == (refused > 0));
    return 0;
}
