#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tessera {

// A long fixed text from its lines, joined with line breaks (carriage return and line feed): an
// empty line stands where two breaks follow each other, and no break ends the text. A paragraph
// begins with three blanks, which the lines carry themselves.
std::string FixedText(std::span<const std::string_view> lines);

} // namespace tessera
