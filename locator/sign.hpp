#pragma once

namespace tessera {

// -1 for a negative value, 0 for zero of either sign (and for NaN), +1 for a positive one.
constexpr double Sgn(double v) {
    return (v > 0) - (v < 0);
}

// A coordinate's number with its hemisphere: made negative for West or South, when `negative`.
// Zero keeps the hemisphere too, as a negative zero: 0 West and 0 South are -0.
constexpr double Signed(double magnitude, bool negative) {
    return negative ? -magnitude : magnitude;
}

} // namespace tessera
