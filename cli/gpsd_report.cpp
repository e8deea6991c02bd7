/*
 * Sorts one unpacked gpsd message into a report and formats fix times. The tests in ReportOf run
 * in order and the first that matches decides, so the later ones may rely on the mode and status
 * being present.
 */
#include "cli/gpsd_report.hpp"

#include <array>
#include <cmath>
#include <cstdio>

namespace tessera::cli {

namespace {

// Both ends count as usable: a longitude of 180 or -180 passes.
bool Usable(double coordinate, double limit) {
    return std::isfinite(coordinate) && std::fabs(coordinate) <= limit;
}

} // namespace

GpsdReport ReportOf(const gps_data_t& data) {
    if ((data.set & VERSION_SET) != 0) {
        return Greeting{};
    }
    if ((data.set & DEVICELIST_SET) != 0 && data.devices.ndevices == 0) {
        return NoFix{};
    }
    // Only a position report sets the status.
    if ((data.set & STATUS_SET) == 0 || (data.set & MODE_SET) == 0) {
        return NoNews{};
    }
    const gps_fix_t& fix = data.fix;
    // Tested before the coordinates, because losing the fix is news even when the message carries
    // no position.
    if (fix.mode == MODE_NO_FIX) {
        return NoFix{};
    }
    if ((fix.mode != MODE_2D && fix.mode != MODE_3D) || (data.set & LATLON_SET) == 0 ||
        !Usable(fix.latitude, 90) || !Usable(fix.longitude, 180)) {
        return NoNews{};
    }
    Fix usable{{fix.longitude, fix.latitude},
               fix.mode == MODE_3D ? FixMode::ThreeD : FixMode::TwoD,
               std::nullopt};
    if ((data.set & TIME_SET) != 0) {
        // Only whole seconds are passed on; the fraction is dropped, not rounded.
        usable.time = IsoTime(fix.time.tv_sec);
    }
    return usable;
}

std::string_view ModeText(FixMode mode) {
    return mode == FixMode::ThreeD ? "3D" : "2D";
}

std::optional<std::string> IsoTime(std::time_t time) {
    std::tm utc{};
    if (gmtime_r(&time, &utc) == nullptr) {
        return std::nullopt;
    }
    // tm counts years from 1900 and months from 0, so 126 and 6 are printed as 2026-07.
    std::array<char, 64> text{};
    const int length = std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02dZ",
                                     utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour,
                                     utc.tm_min, utc.tm_sec);
    return std::string(text.data(), static_cast<std::size_t>(length));
}

} // namespace tessera::cli
