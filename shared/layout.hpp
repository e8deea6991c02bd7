#pragma once

#include <span>
#include <vector>

namespace tessera::ui {

// The nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
int RoundHalfEven(double value);

// Left edge, in twips, that centres a control of `controlWidth` in a window of `innerWidth`:
// the difference made a whole number of twips, then halved with the remainder dropped.
int CenteredLeft(double innerWidth, double controlWidth);

// Left edges, in twips, that spread a row of controls of the given widths over `innerWidth` with
// equal gaps before, between and after them. Each width is first made a whole number of twips;
// the gap is the remaining room made whole and divided by one more than the number of controls,
// the remainder dropped.
std::vector<int> SpreadRow(double innerWidth, std::span<const double> widths);

} // namespace tessera::ui
