#pragma once

#include "cli/run.hpp"

#include <filesystem>
#include <span>
#include <string_view>

namespace tessera::cli {

// Runs `tessera-cli map` on the arguments after "map"; returns the exit status.
int RunMap(std::span<const std::string_view> args, const Streams& streams);

// Where the world's shores and borders are installed: ../share/tessera/world.lines from the
// program's own folder (which the build tree has too), else the folder the build installs to.
std::filesystem::path WorldLinesFile();

} // namespace tessera::cli
