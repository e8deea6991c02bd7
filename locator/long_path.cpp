#include "locator/long_path.hpp"

#include "locator/constants.hpp"
#include "locator/sign.hpp"

#include <cmath>

namespace tessera {

namespace {

// The point opposite on the globe, in the hemispheres opposite: 0 West turns into 180 East and
// 180 East into -0 (0 West), as the boxes would show them.
Position Antipode(const Position& p) {
    return {Signed(180 - std::fabs(p.longitude), !std::signbit(p.longitude)), -p.latitude};
}

} // namespace

BearingPaths ComputeBearingPaths(const Position& local, const Position& distant) {
    BearingPaths paths;
    paths.Short = ComputeBearing(local, distant);
    paths.Long.Kilometers = CircleKilometers - paths.Short.Kilometers;
    paths.Long.Miles =
        static_cast<std::int16_t>(std::floor(paths.Long.Kilometers * MilesPerKilometer));
    const double shortBearing = paths.Short.Bearing;
    if (paths.Short.SameStation) {
        paths.Long.Bearing = 0;
    } else if (std::fabs(local.latitude) == 90) {
        // From a pole every way runs along a meridian, the long way as the short one.
        paths.Long.Bearing = shortBearing;
    } else if (shortBearing != 180) {
        paths.Long.Bearing = shortBearing > 180 ? shortBearing - 180 : shortBearing + 180;
    } else {
        // Within half a degree of north, the side the rounded short course no longer shows. The
        // great circle through both stations passes the distant station's antipode after the
        // short path; the long path, going the other way, reaches it first.
        const BearingResult toward = ComputeBearing(local, Antipode(distant));
        paths.Long.Bearing = toward.Bearing >= 180 ? 360 : 0;
    }
    return paths;
}

} // namespace tessera
