/*
 * Computes control positions in whole twips, rounding before each integer division so that spare
 * twips end up on the right.
 */
#include "shared/layout.hpp"

#include <cmath>

namespace tessera::ui {

int RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    double whole = below;
    // Comparing with zero also catches negative odd numbers: for -2.5, fmod(-3, 2) is -1, giving
    // -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) {
        whole = below + 1.0;
    }
    return static_cast<int>(whole);
}

int CenteredLeft(double innerWidth, double controlWidth) {
    return RoundHalfEven(innerWidth - controlWidth) / 2;
}

std::vector<int> SpreadRow(double innerWidth, std::span<const double> widths) {
    std::vector<int> whole;
    whole.reserve(widths.size());
    int total = 0;
    for (const double width : widths) {
        whole.push_back(RoundHalfEven(width));
        total += whole.back();
    }
    // Adding one also keeps an empty row from dividing by zero. Two 300s in 1000: 400 / 3 = 133,
    // lefts 133 and 566.
    const int gap = RoundHalfEven(innerWidth - total) / static_cast<int>(whole.size() + 1);

    std::vector<int> lefts;
    lefts.reserve(whole.size());
    int left = gap;
    for (const int width : whole) {
        lefts.push_back(left);
        left += width + gap;
    }
    return lefts;
}

} // namespace tessera::ui
