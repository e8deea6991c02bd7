#pragma once

#include <string>
#include <string_view>

namespace tessera {

// The texts the bearing screen shows when a station file is missing or cannot be read.
std::string MissingFileMessage(std::string_view fileName);
std::string UnreadableFileMessage(std::string_view fileName);

} // namespace tessera
