#pragma once

namespace tessera {

// A station's position in decimal degrees, East and North positive.
struct Position {
    double longitude = 0;
    double latitude = 0;

    friend bool operator==(const Position&, const Position&) = default;
};

} // namespace tessera
