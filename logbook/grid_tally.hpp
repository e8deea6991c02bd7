#pragma once

#include "locator/position.hpp"
#include "logbook/band.hpp"
#include "logbook/contact.hpp"
#include "logbook/grid.hpp"

#include <array>
#include <bitset>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tessera::logbook {

// A set of grid squares, kept as one bit for each of them.
class GridSet {
public:
    // False when the square was in the set already.
    bool Insert(Grid4 square);
    bool Contains(Grid4 square) const { return bits_.test(square.index()); }
    std::size_t size() const { return size_; }
    // In the order of their texts: AA00 first.
    std::vector<Grid4> Sorted() const;

private:
    std::bitset<Grid4::Count> bits_;
    std::size_t size_ = 0;
};

// The contact of a band made over the longest distance, the first one of them when several are.
struct FarthestContact {
    std::string call;
    // The grid of the station worked as the log has it, or its VUCC grids; empty when only the
    // record's DISTANCE told the distance.
    std::string grid;
    long long kilometers = 0;
    LogPlace place;
};

// What one band's contacts make of the award.
struct BandCount {
    CountBand band;
    long contacts = 0;
    GridSet worked;
    GridSet confirmed;
    std::optional<FarthestContact> farthest;
};

// The award's start: earlier contacts do not count.
inline constexpr LogDate AwardStart{1983, 1, 1};
// The award's circle: every contact is made from within this many kilometres of home.
inline constexpr long long HomeCircleKilometers = 200;

// What the count made of a contact, one case for each thing the caller may do about it:
// in the count, under its band (or with the contacts of no band, whose grids count nowhere);
// not counted, being without a date, or before AwardStart, or made from farther than
// HomeCircleKilometers from home.
struct Tallied {};
struct NoDate {};
struct BeforeAwardStart {};
struct OutsideHomeCircle {
    long long kilometers = 0;
};

using TallyOutcome = std::variant<Tallied, NoDate, BeforeAwardStart, OutsideHomeCircle>;

// The VUCC count of a log: per band, the grid squares worked and those confirmed, and the
// farthest contact. A satellite contact counts under the satellites only. A contact's distance
// is the one between its squares' middles (ContactPaths, from home where the record has no
// station of its own), else the record's DISTANCE, rounded to whole kilometres.
class GridTally {
public:
    // `home` is where the award's circle is drawn around; without one, no contact is outside.
    explicit GridTally(std::optional<Position> home = std::nullopt);

    TallyOutcome Add(const Contact& contact);
    // The bands with at least one contact counted, in band order: the bands from the lowest up,
    // then the satellites, then the contacts of no band.
    std::vector<const BandCount*> Bands() const;

private:
    std::optional<Position> home_;
    std::array<std::unique_ptr<BandCount>, CountBandCount> bands_;
};

} // namespace tessera::logbook
