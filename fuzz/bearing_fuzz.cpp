#include "fuzz/fuzz_checks.hpp"
#include "locator/bearing.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

namespace {

using tessera::fuzz::Require;

// The boxes on screen take at most this many characters.
constexpr std::size_t MaxBoxLength = 8;

// " " followed by one or more digits, as every result value must show.
bool IsResultText(const std::string& text) {
    if (text.size() < 2 || text[0] != ' ') {
        return false;
    }
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
    }
    return true;
}

bool WholeWithin(double value, double high) {
    return std::isfinite(value) && value == std::floor(value) && value >= 0 && value <= high;
}

} // namespace

// The first byte gives the four hemisphere choices; the rest is cut into the four box texts at
// each 0xFF byte, every text cut to the box length.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t choices = data[0];
    std::array<std::string, 4> texts;
    std::size_t box = 0;
    for (std::size_t i = 1; i < size && box < texts.size(); ++i) {
        if (data[i] == 0xFF) {
            ++box;
        } else if (texts[box].size() < MaxBoxLength) {
            texts[box].push_back(static_cast<char>(data[i]));
        }
    }
    const tessera::BearingEntry entry{texts[0],           texts[1],           texts[2],
                                      texts[3],           (choices & 1) != 0, (choices & 2) != 0,
                                      (choices & 4) != 0, (choices & 8) != 0};
    const tessera::BearingCheckResult checked = tessera::ValidateBearingEntry(entry);
    const auto* passed = std::get_if<tessera::bearing::Passed>(&checked);
    if (passed == nullptr) {
        return 0;
    }
    const tessera::BearingResult result = tessera::ComputeBearing(passed->Local, passed->Distant);
    Require(WholeWithin(result.Bearing, 360));
    Require(WholeWithin(result.Kilometers, 19970));
    Require(result.Miles >= 0 && result.Miles <= 12408);
    Require(!result.SameStation || (result.Bearing == 0 && result.Kilometers == 0));
    Require(IsResultText(tessera::ResultText(result.Bearing)));
    Require(IsResultText(tessera::ResultText(result.Kilometers)));
    Require(IsResultText(tessera::ResultText(result.Miles)));
    return 0;
}
