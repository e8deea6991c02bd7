#include "locator/coordinate_entry.hpp"

#include "locator/number_text.hpp"
#include "locator/sign.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <span>

namespace tessera {

namespace {

struct BoxRule {
    // Digits and any number of decimal points, the number held as a 32-bit float; otherwise
    // digits only, the number held as a 16-bit integer.
    bool decimal;
    float upperLimit;
};

// Indexed by EntryBox.
constexpr std::array<BoxRule, 10> BoxRules{{
    {.decimal = false, .upperLimit = 180}, // GPS longitude degrees
    {.decimal = true, .upperLimit = 60},   // GPS longitude minutes
    {.decimal = false, .upperLimit = 90},  // GPS latitude degrees
    {.decimal = true, .upperLimit = 60},   // GPS latitude minutes
    {.decimal = false, .upperLimit = 180}, // MAP longitude degrees
    {.decimal = false, .upperLimit = 60},  // MAP longitude minutes
    {.decimal = false, .upperLimit = 60},  // MAP longitude seconds
    {.decimal = false, .upperLimit = 90},  // MAP latitude degrees
    {.decimal = false, .upperLimit = 60},  // MAP latitude minutes
    {.decimal = false, .upperLimit = 60},  // MAP latitude seconds
}};

constexpr std::array GpsBoxes{EntryBox::GpsLongDegrees, EntryBox::GpsLongMinutes,
                              EntryBox::GpsLatDegrees, EntryBox::GpsLatMinutes};
constexpr std::array MapBoxes{EntryBox::MapLongDegrees, EntryBox::MapLongMinutes,
                              EntryBox::MapLongSeconds, EntryBox::MapLatDegrees,
                              EntryBox::MapLatMinutes,  EntryBox::MapLatSeconds};

constexpr std::int16_t LongitudeLimit = 180;
constexpr std::int16_t LatitudeLimit = 90;

struct BoxReading {
    EntryErrorCode code;
    float value;
};

bool Allowed(char c, const BoxRule& rule) {
    return (c >= '0' && c <= '9') || (rule.decimal && c == '.');
}

BoxReading ReadBox(std::string_view text, EntryBox kind) {
    const BoxRule& rule = BoxRules[static_cast<std::size_t>(kind)];
    for (const char c : text) {
        if (!Allowed(c, rule)) {
            return {EntryErrorCode::IllegalCharacter, 0};
        }
    }
    const float value = ReadNumber32(text);
    // No sign is allowed, so only the upper limit can be passed.
    if (value > rule.upperLimit) {
        return {EntryErrorCode::OutOfRange, value};
    }
    return {EntryErrorCode::Passed, value};
}

// Box numbers are the positions in `texts` counted from 1; the longitude degrees come first.
// Checks that both degree boxes are filled, then every box in order, and on success leaves the
// numbers read in `values`.
std::optional<EntryCheckResult> CheckBoxes(std::span<const std::string_view> texts,
                                           std::span<const EntryBox> kinds,
                                           std::size_t latDegreesIndex, std::span<float> values) {
    const bool longMissing = texts[0].empty();
    const bool latMissing = texts[latDegreesIndex].empty();
    if (longMissing || latMissing) {
        const int box = longMissing ? 1 : static_cast<int>(latDegreesIndex) + 1;
        return MissingDegrees{box, longMissing && latMissing};
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const BoxReading reading = ReadBox(texts[i], kinds[i]);
        if (reading.code != EntryErrorCode::Passed) {
            return EntryError{reading.code, static_cast<int>(i) + 1};
        }
        values[i] = reading.value;
    }
    return std::nullopt;
}

// The box checks let each number reach its own limit, so together they can pass the grid's edge.
// With the minutes at most 60, a GPS coordinate is past the edge only when its degrees are at the
// limit and its minutes are not 0; the minute box is then the one that pushed it over.
bool GpsBeyondEdge(std::int16_t degrees, float minutes, std::int16_t limit) {
    return degrees == limit && minutes > 0;
}

// A MAP coordinate in whole seconds, exact; past the edge, the seconds box pushed it over unless
// it holds 0.
std::optional<int> MapBeyondEdgeBox(std::int16_t degrees, std::int16_t minutes,
                                    std::int16_t seconds, std::int16_t limit, int degreesBox) {
    const int totalSeconds = degrees * 3600 + minutes * 60 + seconds;
    if (totalSeconds <= limit * 3600) {
        return std::nullopt;
    }
    return seconds != 0 ? degreesBox + 2 : degreesBox + 1;
}

double GpsDegrees(std::int16_t degrees, float minutes) {
    const double quotient = static_cast<double>(minutes) / 60;
    return quotient + degrees;
}

double MapDegrees(std::int16_t degrees, std::int16_t minutes, std::int16_t seconds) {
    const double quotient = static_cast<double>(minutes) / 60;
    const double whole = quotient + degrees;
    const double secondsTerm = static_cast<double>(seconds) / 3600;
    return whole + secondsTerm;
}

std::int16_t Whole(float value) {
    return static_cast<std::int16_t>(value);
}

} // namespace

EntryErrorCode CheckEntry(std::string_view text, EntryBox kind) {
    return ReadBox(text, kind).code;
}

EntryCheckResult ValidateGpsEntry(const GpsEntry& entry) {
    const std::array<std::string_view, 4> texts{entry.longDegrees, entry.longMinutes,
                                                entry.latDegrees, entry.latMinutes};
    std::array<float, 4> values{};
    if (auto failure = CheckBoxes(texts, GpsBoxes, 2, values)) {
        return *failure;
    }
    const GpsNumbers numbers{Whole(values[0]), values[1],  Whole(values[2]),
                             values[3],        entry.west, entry.north};
    if (GpsBeyondEdge(numbers.longDegrees, numbers.longMinutes, LongitudeLimit)) {
        return EntryError{EntryErrorCode::OutOfRange, 2};
    }
    if (GpsBeyondEdge(numbers.latDegrees, numbers.latMinutes, LatitudeLimit)) {
        return EntryError{EntryErrorCode::OutOfRange, 4};
    }
    return Passed{.position = ToPosition(numbers),
                  .longMinutesEmpty = entry.longMinutes.empty(),
                  .longSecondsEmpty = true,
                  .latMinutesEmpty = entry.latMinutes.empty(),
                  .latSecondsEmpty = true};
}

EntryCheckResult ValidateMapEntry(const MapEntry& entry) {
    const std::array<std::string_view, 6> texts{entry.longDegrees, entry.longMinutes,
                                                entry.longSeconds, entry.latDegrees,
                                                entry.latMinutes,  entry.latSeconds};
    std::array<float, 6> values{};
    if (auto failure = CheckBoxes(texts, MapBoxes, 3, values)) {
        return *failure;
    }
    const MapNumbers numbers{Whole(values[0]), Whole(values[1]), Whole(values[2]), Whole(values[3]),
                             Whole(values[4]), Whole(values[5]), entry.west,       entry.north};
    if (const auto box = MapBeyondEdgeBox(numbers.longDegrees, numbers.longMinutes,
                                          numbers.longSeconds, LongitudeLimit, 1)) {
        return EntryError{EntryErrorCode::OutOfRange, *box};
    }
    if (const auto box = MapBeyondEdgeBox(numbers.latDegrees, numbers.latMinutes,
                                          numbers.latSeconds, LatitudeLimit, 4)) {
        return EntryError{EntryErrorCode::OutOfRange, *box};
    }
    return Passed{.position = ToPosition(numbers),
                  .longMinutesEmpty = entry.longMinutes.empty(),
                  .longSecondsEmpty = entry.longSeconds.empty(),
                  .latMinutesEmpty = entry.latMinutes.empty(),
                  .latSecondsEmpty = entry.latSeconds.empty()};
}

Position ToPosition(const GpsNumbers& numbers) {
    return {Signed(GpsDegrees(numbers.longDegrees, numbers.longMinutes), numbers.west),
            Signed(GpsDegrees(numbers.latDegrees, numbers.latMinutes), !numbers.north)};
}

Position ToPosition(const MapNumbers& numbers) {
    return {Signed(MapDegrees(numbers.longDegrees, numbers.longMinutes, numbers.longSeconds),
                   numbers.west),
            Signed(MapDegrees(numbers.latDegrees, numbers.latMinutes, numbers.latSeconds),
                   !numbers.north)};
}

} // namespace tessera
