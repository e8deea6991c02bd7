#pragma once

#include "locator/position.hpp"

#include <ctime>
#include <gps.h>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tessera::cli {

// What one message from gpsd says about the receiver's fix, one case per thing the watch does
// next.

enum class FixMode { TwoD, ThreeD };

// A fix with a usable position: a latitude and a longitude, both finite and on the globe.
struct Fix {
    Position position;
    FixMode mode = FixMode::TwoD;
    // The fix time as ISO 8601 in UTC to the second (2026-07-04T18:02:11Z), when the message
    // gave one.
    std::optional<std::string> time;
};

// The receiver has no fix, or gpsd has no receiver.
struct NoFix {};

// Nothing that changes what the watch shows: sky views, the answer to the watch request, a
// report whose mode is not yet known, a fix without a usable position, or a line that is no
// message of gpsd's at all.
struct NoNews {};

// gpsd's greeting, its version, the first thing it sends on every connection: the peer is gpsd.
struct Greeting {};

using GpsdReport = std::variant<NoNews, NoFix, Fix, Greeting>;

// Reads the message that gps_read last unpacked into `data`, whose `set` was cleared before the
// read so that it names only what that message carried. A position report (TPV) of mode 1 is no
// fix, of mode 2 or 3 a fix when both coordinates are usable (the library marks a position set
// when its longitude alone is finite, so both are checked here); a list of devices without one
// is no fix.
GpsdReport ReportOf(const gps_data_t& data);

// "2D" or "3D".
std::string_view ModeText(FixMode mode);

// A time in seconds since 1970 as ISO 8601 in UTC, as Fix holds it; nullopt for a time the
// calendar cannot show.
std::optional<std::string> IsoTime(std::time_t time);

} // namespace tessera::cli
