#pragma once

#include "locator/decimal_entry.hpp"
#include "locator/entry_error.hpp"
#include "locator/position.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace tessera {

// The four boxes of the bearing screen, numbered in the order they are checked and reported.
enum class BearingBox {
    LocalLatitude = 1,
    LocalLongitude = 2,
    DistantLatitude = 3,
    DistantLongitude = 4,
};

// What the bearing screen hands over: each box holds a whole angle in decimal degrees (at most
// 8 characters), and each coordinate has its own hemisphere choice.
struct BearingEntry {
    std::string LocalLatitude;
    std::string LocalLongitude;
    std::string DistantLatitude;
    std::string DistantLongitude;
    bool LocalNorth = true;
    bool LocalWest = true;
    bool DistantNorth = true;
    bool DistantWest = true;

    friend bool operator==(const BearingEntry&, const BearingEntry&) = default;
};

// The outcomes of checking a bearing entry. They live in their own namespace because the GPS and
// MAP entry checks have outcomes and a box check of the same names.
namespace bearing {

// Every box passed: the two stations' positions, each box's number read as a 64-bit float and
// signed by its hemisphere choice (East and North positive; 0 West and 0 South are -0).
struct Passed {
    Position Local;
    Position Distant;

    friend bool operator==(const Passed&, const Passed&) = default;
};

// A box has no characters at all. No message: the screen moves the focus to `Focus`, and starts
// afresh when all four were empty.
struct MissingEntry {
    BearingBox Focus = BearingBox::LocalLatitude;
    bool AllEmpty = false;

    friend bool operator==(const MissingEntry&, const MissingEntry&) = default;
};

// The first box, in box order, whose text was refused.
struct EntryError {
    EntryErrorCode Code = EntryErrorCode::Passed;
    BearingBox Box = BearingBox::LocalLatitude;

    friend bool operator==(const EntryError&, const EntryError&) = default;
};

// The bearing screen's check of one box: leading blanks are skipped; after them only digits and
// any number of decimal points are allowed (IllegalCharacter otherwise); the number, held as a
// 32-bit float, must lie within 0 to 90 for a latitude and 0 to 180 for a longitude (OutOfRange
// otherwise). A text of blanks only passes as 0.
EntryErrorCode CheckEntry(std::string_view text, BearingBox box);

// A box's check and the number it passed with, read as a 64-bit float (0 when it failed).
struct BoxReading {
    EntryErrorCode Code = EntryErrorCode::Passed;
    double Number = 0;

    friend bool operator==(const BoxReading&, const BoxReading&) = default;
};

// CheckEntry and the reading of the number for the computation, from one reading of the text:
// the code is CheckEntry's in every case.
BoxReading ReadEntry(std::string_view text, BearingBox box);

// One station's two boxes read in box order, the latitude in `latitudeBox` and the longitude in
// the box after it, each number signed by its hemisphere as soon as its box passes: the
// station's position, or the first box refused. Whether a box is empty is not its concern.
std::variant<Position, EntryError> ReadStation(const DecimalEntry& station, BearingBox latitudeBox);

} // namespace bearing

using BearingCheckResult =
    std::variant<bearing::Passed, bearing::MissingEntry, bearing::EntryError>;

// Checks the four boxes: first for a missing one (focus to the first empty box), then each box in
// box order, stopping at the first refusal; on success gives the two stations' positions, each
// box's text read once.
BearingCheckResult ValidateBearingEntry(const BearingEntry& entry);

// The same check on the two stations' boxes and choices where they stand elsewhere: in the
// screen's station groups, or in a line of a batch.
BearingCheckResult ValidateBearingEntry(const DecimalEntry& local, const DecimalEntry& distant);

// The course from the local to the distant station and the great-circle distance between them,
// all whole numbers.
struct BearingResult {
    double Bearing = 0;    // degrees clockwise from true north, 0 to 360
    double Kilometers = 0; // 0 to 19970
    std::int16_t Miles = 0;
    bool SameStation = false;

    friend bool operator==(const BearingResult&, const BearingResult&) = default;
};

// Computes the result for the two positions of a Passed entry. The two stations are one place when
// their signed coordinates agree, where 0 North is 0 South, 0 West is 0 East, 180 West is 180 East
// and at a pole every longitude is the same. Where the course has no value of its own it is
// defined: 0 for two stations typed apart that still compute to one point, 180 from the North Pole,
// 0 from the South Pole, 0 where the course cosine reaches 1 (due north). Never yields a NaN or an
// infinity.
BearingResult ComputeBearing(const Position& local, const Position& distant);

// Whether the bearing screen's boxes would take the position's numbers: at most 90 degrees of
// latitude and 180 of longitude. Locators in the S fields, which begin at 180 degrees East and 90
// North, mostly lie beyond.
bool WithinBearingLimits(Position position);

// A result value as the screen shows it: its digits after one blank (36 gives " 36").
std::string ResultText(double value);

} // namespace tessera
