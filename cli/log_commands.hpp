#pragma once

#include "cli/options.hpp"
#include "cli/run.hpp"

namespace tessera::cli {

// tessera-cli log: one row for every contact of a log, with the bearing and distance between
// the middles of its squares; with --write-adif, the log again with its distances filled in.
int RunLog(const Options& options, const Streams& streams);

// tessera-cli grids: the grid squares worked and confirmed on each band, as the VUCC award
// counts them.
int RunGrids(const Options& options, const Streams& streams);

} // namespace tessera::cli
