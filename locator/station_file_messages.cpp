#include "locator/station_file_messages.hpp"

namespace tessera {
namespace {

// A message about a station file: its name in double quotes, then a full stop.
std::string FileMessage(std::string_view lead, std::string_view fileName) {
    std::string text(lead);
    text += '"';
    text += fileName;
    text += "\".";
    return text;
}

} // namespace

std::string MissingFileMessage(std::string_view fileName) {
    return FileMessage("Could not find the data file ", fileName);
}

std::string UnreadableFileMessage(std::string_view fileName) {
    return FileMessage("Could not read the data file ", fileName);
}

} // namespace tessera
