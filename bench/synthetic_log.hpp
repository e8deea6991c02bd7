#pragma once

#include "bench/bench_report.hpp"

#include <string>

namespace tessera::bench {

// A synthetic VHF log in ADI, as loggers write it: every record on two lines, grids of 6
// characters all over North America and Europe from FN31pr, three bands and the satellites, a third
// confirmed, a comment. Written once, on first use, into a temporary folder removed when the
// program ends.
class SyntheticLog {
public:
    explicit SyntheticLog(long contacts) : contacts_(contacts) {}

    const std::string& Path();
    double Bytes();
    // A file beside the log, for what a benchmark writes.
    std::string Out();

private:
    long contacts_;
    TemporaryFolder folder_;
    std::string path_;
};

} // namespace tessera::bench
