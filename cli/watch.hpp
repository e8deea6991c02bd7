#pragma once

#include "cli/options.hpp"
#include "cli/run.hpp"

namespace tessera::cli {

// tessera-cli watch: follows the receiver through gpsd and writes a line at the first fix and at
// every change of its locator, and "no fix" once whenever there is none. It waits in poll, beside
// gpsd's socket, until SIGINT or SIGTERM ends it (status 0). When gpsd cannot be reached or goes
// away it says so once and tries again, after a pause that grows to 30 seconds. With `once` it
// writes the first fix and ends: status 1 when none came in time, 2 when gpsd could not be
// reached or went away first.
int RunWatch(const Options& options, const Streams& streams);

} // namespace tessera::cli
