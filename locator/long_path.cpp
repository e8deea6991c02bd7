#include "locator/long_path.hpp"

#include <cmath>

namespace tessera {

namespace {

// The bearing computation's own circle constant and Earth radius; the circle in whole kilometres.
constexpr double Pi = 3.141592;
constexpr double EarthRadiusKilometers = 6356.775;
constexpr double CircleKilometers =
    static_cast<double>(static_cast<long long>(2 * Pi * EarthRadiusKilometers + 0.5));
constexpr double MilesPerKilometer = 0.62137;

} // namespace

BearingPaths ComputeBearingPaths(const BearingNumbers& numbers, bool localNorth, bool localWest,
                                 bool distantNorth, bool distantWest) {
    BearingPaths paths;
    paths.Short = ComputeBearing(numbers, localNorth, localWest, distantNorth, distantWest);
    paths.Long.Kilometers = CircleKilometers - paths.Short.Kilometers;
    paths.Long.Miles =
        static_cast<std::int16_t>(std::floor(paths.Long.Kilometers * MilesPerKilometer));
    const double shortBearing = paths.Short.Bearing;
    if (paths.Short.SameStation) {
        paths.Long.Bearing = 0;
    } else if (numbers.LocalLatitude == 90) {
        // From a pole every way runs along a meridian, the long way as the short one.
        paths.Long.Bearing = shortBearing;
    } else if (shortBearing != 180) {
        paths.Long.Bearing = shortBearing > 180 ? shortBearing - 180 : shortBearing + 180;
    } else {
        // Within half a degree of north, the side the rounded short course no longer shows. The
        // great circle through both stations passes the distant station's antipode after the
        // short path; the long path, going the other way, reaches it first.
        BearingNumbers antipode = numbers;
        antipode.DistantLongitude = 180 - numbers.DistantLongitude;
        const BearingResult toward =
            ComputeBearing(antipode, localNorth, localWest, !distantNorth, !distantWest);
        paths.Long.Bearing = toward.Bearing >= 180 ? 360 : 0;
    }
    return paths;
}

} // namespace tessera
