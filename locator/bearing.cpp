#include "locator/bearing.hpp"

#include "locator/constants.hpp"
#include "locator/number_text.hpp"
#include "locator/sign.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace tessera {

namespace {

// A west-positive longitude above this counts as West.
constexpr double WestThreshold = 0.0001;
// Added, in radians, to every longitude difference.
constexpr double LongitudeOffset = 0.0001;
// A course cosine below this is taken as due south.
constexpr double DueSouthLimit = -0.9999999;
constexpr double RoundingHalf = 0.5;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view WithoutLeadingBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// A box's upper limit as its 32-bit float holds it, and the point halfway to the next float up,
// exact in 64 bits. Rounded to the nearest float, a decimal value beyond that point reads above
// the limit and one short of it reads as the limit or below.
struct Limit32 {
    float limit;
    double halfwayUp;
};

constexpr Limit32 LimitOf(float limit) {
    const float next = std::bit_cast<float>(std::bit_cast<std::uint32_t>(limit) + 1);
    return {limit, (static_cast<double>(limit) + static_cast<double>(next)) / 2};
}

constexpr Limit32 LatitudeLimit = LimitOf(90);
constexpr Limit32 LongitudeLimit = LimitOf(180);

// Whether the box's 32-bit reading of `text` lies above the limit, told from its 64-bit reading
// `number`. Both round the same decimal value, so the 64-bit number lies on the same side of the
// halfway point as the text, unless it rounded onto the point itself: only then is the text read
// again as a 32-bit float.
bool Above32BitLimit(double number, std::string_view text, const Limit32& limit) {
    if (number != limit.halfwayUp) {
        return number > limit.halfwayUp;
    }
    return ReadNumber32(text) > limit.limit;
}

// The same place, judged on the signed coordinates (North and West positive): the equator and
// the prime meridian carry no hemisphere, 180 West and 180 East are one meridian, and at a pole
// every longitude meets.
bool SamePlace(double latitudeL, double westL, double latitudeD, double westD) {
    if (latitudeL != latitudeD) {
        return false;
    }
    if (std::fabs(latitudeL) == 90) {
        return true;
    }
    return westL == westD || (std::fabs(westL) == 180 && std::fabs(westD) == 180);
}

// A west-positive longitude in degrees as an east-positive one in radians.
double EastRadians(double west) {
    return ((Sgn(west - WestThreshold) + 1) * 180 - west) * DegreesToRadians;
}

// The arc cosine in its arctangent form. Rounding can push a cosine a hair outside -1 to 1,
// where the square root would have no value, so it is held to that range first; at 0 the
// quotient has no value and the angle is a quarter circle.
double ArcCos(double v) {
    const double cosine = std::clamp(v, -1.0, 1.0);
    if (cosine == 0) {
        return Pi / 2;
    }
    return std::atan(std::sqrt(1 - cosine * cosine) / cosine) + (1 - Sgn(cosine)) * Pi / 2;
}

// The sines and cosine of the two latitudes, each taken once: the course needs them again.
struct Latitudes {
    double sinL;
    double cosL;
    double sinD;
};

// The course in whole degrees from the local latitude, the latitudes' sines and cosine, the
// longitude difference (above Pi when the distant station lies East) and the central angle with
// its cosine.
double BearingDegrees(double latitudeL, const Latitudes& phi, double delta, double x, double c) {
    const double sinC = std::sin(c);
    // Two stations typed apart that still meet in one point have no course between them; they
    // show north, as the same station does.
    if (sinC == 0) {
        return 0;
    }
    // From a pole every course runs along a meridian: due south from the North Pole, due north
    // from the South Pole. The short Pi leaves the pole's cosine a hair above 0, which would
    // otherwise make the typed longitude of a pole steer the course.
    if (latitudeL == 90) {
        return 180;
    }
    if (latitudeL == -90) {
        return 0;
    }
    const double y = (phi.sinD - phi.sinL * x) / sinC / phi.cosL;
    double theta = y < DueSouthLimit ? Pi : ArcCos(y);
    // A course cosine of 1 is due north; rounding carries it there (or past it) on the way to the
    // North Pole. The full-circle step below would turn that exact 0 into due south, a turn meant
    // only for the antipode.
    if (theta == 0 && c != Pi) {
        return 0;
    }
    // A station to the West turns the course negative; the antipode leaves it 0.
    theta = Sgn(delta - Pi) * theta * Sgn(Pi - c);
    theta = theta + (1 - Sgn(theta)) * Pi;
    return std::floor(theta / DegreesToRadians + RoundingHalf);
}

} // namespace

namespace bearing {

EntryErrorCode CheckEntry(std::string_view text, BearingBox box) {
    return ReadEntry(text, box).Code;
}

BoxReading ReadEntry(std::string_view text, BearingBox box) {
    const std::string_view rest = WithoutLeadingBlanks(text);
    for (const char c : rest) {
        if (!IsDigit(c) && c != '.') {
            return {EntryErrorCode::IllegalCharacter, 0};
        }
    }
    const bool latitude = box == BearingBox::LocalLatitude || box == BearingBox::DistantLatitude;
    const double number = ReadNumber(rest);
    // No sign gets past the characters, so only the upper limit can be crossed.
    if (Above32BitLimit(number, rest, latitude ? LatitudeLimit : LongitudeLimit)) {
        return {EntryErrorCode::OutOfRange, 0};
    }
    return {EntryErrorCode::Passed, number};
}

std::variant<Position, EntryError> ReadStation(const DecimalEntry& station,
                                               BearingBox latitudeBox) {
    const BoxReading latitude = ReadEntry(station.latitude, latitudeBox);
    if (latitude.Code != EntryErrorCode::Passed) {
        return EntryError{latitude.Code, latitudeBox};
    }
    const auto longitudeBox = static_cast<BearingBox>(static_cast<int>(latitudeBox) + 1);
    const BoxReading longitude = ReadEntry(station.longitude, longitudeBox);
    if (longitude.Code != EntryErrorCode::Passed) {
        return EntryError{longitude.Code, longitudeBox};
    }
    return Position{Signed(longitude.Number, station.west),
                    Signed(latitude.Number, !station.north)};
}

} // namespace bearing

BearingCheckResult ValidateBearingEntry(const BearingEntry& entry) {
    return ValidateBearingEntry(
        {entry.LocalLatitude, entry.LocalLongitude, entry.LocalNorth, entry.LocalWest},
        {entry.DistantLatitude, entry.DistantLongitude, entry.DistantNorth, entry.DistantWest});
}

BearingCheckResult ValidateBearingEntry(const DecimalEntry& local, const DecimalEntry& distant) {
    const std::array<std::string_view, 4> texts{local.latitude, local.longitude, distant.latitude,
                                                distant.longitude};
    if (std::all_of(texts.begin(), texts.end(), [](std::string_view t) { return t.empty(); })) {
        return bearing::MissingEntry{BearingBox::LocalLatitude, true};
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i].empty()) {
            return bearing::MissingEntry{static_cast<BearingBox>(i + 1), false};
        }
    }
    const auto l = bearing::ReadStation(local, BearingBox::LocalLatitude);
    if (const auto* error = std::get_if<bearing::EntryError>(&l)) {
        return *error;
    }
    const auto d = bearing::ReadStation(distant, BearingBox::DistantLatitude);
    if (const auto* error = std::get_if<bearing::EntryError>(&d)) {
        return *error;
    }
    return bearing::Passed{std::get<Position>(l), std::get<Position>(d)};
}

BearingResult ComputeBearing(const Position& local, const Position& distant) {
    // The computation counts longitudes positive toward the West. Negating is exact, so a West
    // longitude comes back as the number typed, and 0 East as -0 as the formula has always had it.
    const double latitudeL = local.latitude;
    const double westL = -local.longitude;
    const double latitudeD = distant.latitude;
    const double westD = -distant.longitude;
    if (SamePlace(latitudeL, westL, latitudeD, westD)) {
        return {0, 0, 0, true};
    }

    const double lambdaL = EastRadians(westL);
    const double lambdaD = EastRadians(westD);
    const double phiL = DegreesToRadians * latitudeL;
    const double phiD = DegreesToRadians * latitudeD;
    double delta = lambdaL - lambdaD + LongitudeOffset;
    delta = delta + (1 - Sgn(delta)) * Pi;
    const Latitudes phi{std::sin(phiL), std::cos(phiL), std::sin(phiD)};
    const double x = std::cos(phiD) * phi.cosL * std::cos(delta) + phi.sinD * phi.sinL;
    const double c = ArcCos(x);

    const double kilometers = std::floor(c * EarthRadiusKilometers + RoundingHalf);
    // Miles come from the rounded kilometres, as the screen has always shown them.
    const auto miles = static_cast<std::int16_t>(std::floor(kilometers * MilesPerKilometer));
    return {BearingDegrees(latitudeL, phi, delta, x, c), kilometers, miles, false};
}

bool WithinBearingLimits(Position position) {
    return std::fabs(position.latitude) <= 90 && std::fabs(position.longitude) <= 180;
}

std::string ResultText(double value) {
    return NumberText(static_cast<long long>(value));
}

} // namespace tessera
