#pragma once

#include <string>
#include <string_view>

namespace tessera {

// The longest leading part of `text` that forms a decimal number: digits with at most one
// decimal point ("1.2.3" gives "1.2", "12." gives "12.", "abc" gives ""). A lone decimal point
// is returned as it stands; it reads as 0.
std::string_view LeadingDecimalNumber(std::string_view text);

// The number of a box text: its longest leading decimal number, 0 when there is none. The
// 32-bit form is the float nearest to the decimal text itself, as a box of that type holds it.
// A number too large for the type reads as infinity.
double ReadNumber(std::string_view text);
float ReadNumber32(std::string_view text);

// A whole number as the screens show it: its digits after one blank in place of the sign of a
// non-negative number (" 36", " 0"), or after the minus sign of a negative one ("-5").
std::string NumberText(long long value);

} // namespace tessera
