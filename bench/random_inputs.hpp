#pragma once

#include "locator/position.hpp"
#include "locator/sign.hpp"

#include <cstddef>
#include <random>
#include <string>
#include <vector>

namespace tessera::bench {

// Inputs drawn once, from a fixed seed, so that the library, the bare arithmetic and the peer
// library are all timed on the very same values, run after run. A few thousand of them fit in
// the first-level caches and are too many for a branch predictor to learn.
inline constexpr std::size_t InputCount = 4096;

inline std::mt19937_64& Generator() {
    static std::mt19937_64 generator(20030512);
    return generator;
}

// Positions anywhere on the grid.
inline const std::vector<Position>& RandomPositions() {
    static const std::vector<Position> positions = [] {
        std::uniform_real_distribution<double> longitude(-180, 180);
        std::uniform_real_distribution<double> latitude(-90, 90);
        std::vector<Position> drawn(InputCount);
        for (Position& p : drawn) {
            p = {longitude(Generator()), latitude(Generator())};
        }
        return drawn;
    }();
    return positions;
}

// Locators of 6 or 10 characters as operators type them: fields and squares upper case,
// subsquares and extended subsquares lower case.
inline const std::vector<std::string>& RandomLocators(std::size_t length = 6) {
    static const auto draw = [](std::size_t characters) {
        std::uniform_int_distribution<int> field(0, 17);
        std::uniform_int_distribution<int> digit(0, 9);
        std::uniform_int_distribution<int> letter(0, 23);
        std::vector<std::string> drawn(InputCount);
        for (std::string& l : drawn) {
            auto& g = Generator();
            l = {char('A' + field(g)), char('A' + field(g)),  char('0' + digit(g)),
                 char('0' + digit(g)), char('a' + letter(g)), char('a' + letter(g)),
                 char('0' + digit(g)), char('0' + digit(g)),  char('a' + letter(g)),
                 char('a' + letter(g))};
            l.resize(characters);
        }
        return drawn;
    };
    static const std::vector<std::string> six = draw(6);
    static const std::vector<std::string> ten = draw(10);
    return length == 10 ? ten : six;
}

// Two stations as the bearing screen's checks hand them over, each box's number signed by its
// own hemisphere choice.
struct StationPair {
    Position local;
    Position distant;
};

inline const std::vector<StationPair>& RandomStationPairs() {
    static const std::vector<StationPair> pairs = [] {
        std::uniform_real_distribution<double> latitude(0, 90);
        std::uniform_real_distribution<double> longitude(0, 180);
        std::bernoulli_distribution hemisphere;
        std::vector<StationPair> drawn(InputCount);
        for (StationPair& s : drawn) {
            auto& g = Generator();
            const double numbers[] = {latitude(g), longitude(g), latitude(g), longitude(g)};
            const bool localNorth = hemisphere(g);
            const bool localWest = hemisphere(g);
            const bool distantNorth = hemisphere(g);
            const bool distantWest = hemisphere(g);
            s.local = {Signed(numbers[1], localWest), Signed(numbers[0], !localNorth)};
            s.distant = {Signed(numbers[3], distantWest), Signed(numbers[2], !distantNorth)};
        }
        return drawn;
    }();
    return pairs;
}

// Walks through the inputs, one per iteration.
template <class T>
class Cycle {
public:
    explicit Cycle(const std::vector<T>& items) : items_(items) {}
    const T& Next() {
        const T& item = items_[next_];
        next_ = next_ + 1 == items_.size() ? 0 : next_ + 1;
        return item;
    }

private:
    const std::vector<T>& items_;
    std::size_t next_ = 0;
};

} // namespace tessera::bench
