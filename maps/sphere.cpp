/*
 * Does the sphere's geometry with vectors from the earth's centre, converting from degrees on the
 * way in and back on the way out. Working with vectors spares the paths any special case at the
 * antimeridian or the poles. GreatCircle blends its two end vectors and falls back on Destination,
 * which needs a course, when the ends are opposite.
 */
#include "maps/sphere.hpp"

#include <algorithm>
#include <cmath>

namespace tessera::maps {

double Length(Vector3 v) {
    return std::sqrt(Dot(v, v));
}

Vector3 Normalized(Vector3 v) {
    const double length = Length(v);
    return length > 0 ? (1 / length) * v : v;
}

Vector3 UnitVector(Position position) {
    const double lambda = position.longitude * RadiansPerDegree;
    const double phi = position.latitude * RadiansPerDegree;
    return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

Position PositionOf(Vector3 v) {
    // Both angles come from ratios, so the vector's length does not matter.
    return {.longitude = std::atan2(v.y, v.x) / RadiansPerDegree,
            .latitude = std::atan2(v.z, std::hypot(v.x, v.y)) / RadiansPerDegree};
}

double CentralAngle(Vector3 a, Vector3 b) {
    // acos of the dot product would lose digits near 0 and pi, where the cosine hardly changes.
    return std::atan2(Length(Cross(a, b)), Dot(a, b));
}

Position Destination(Position from, double azimuth, double angle) {
    // The local frame at `from`: up, north and east, as vectors from the earth's centre.
    const Vector3 up = UnitVector(from);
    const double lambda = from.longitude * RadiansPerDegree;
    const double phi = from.latitude * RadiansPerDegree;
    const Vector3 east{-std::sin(lambda), std::cos(lambda), 0};
    const Vector3 north{-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda),
                        std::cos(phi)};
    const double alpha = azimuth * RadiansPerDegree;
    const Vector3 heading = std::cos(alpha) * north + std::sin(alpha) * east;
    return PositionOf(std::cos(angle) * up + std::sin(angle) * heading);
}

std::vector<Position> GreatCircle(Position from, Position to, double step, double antipodeAzimuth) {
    const Vector3 a = UnitVector(from);
    const Vector3 b = UnitVector(to);
    const double angle = CentralAngle(a, b);
    // An angle of 1.0 with step 0.3 gives 4 parts of 0.25. Equal ends give one part, so the loop
    // below does not run and never divides by a zero sine.
    const int steps = std::max(1, static_cast<int>(std::ceil(angle / step)));
    std::vector<Position> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    points.push_back(from);
    // Nearly antipodal points fix no plane of their own: go by the course instead.
    const bool antipodes = Pi - angle < 1e-9;
    const double sinAngle = std::sin(angle);
    for (int i = 1; i < steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        if (antipodes) {
            points.push_back(Destination(from, antipodeAzimuth, t * angle));
        } else {
            const Vector3 v =
                (std::sin((1 - t) * angle) / sinAngle) * a + (std::sin(t * angle) / sinAngle) * b;
            points.push_back(PositionOf(v));
        }
    }
    points.push_back(to);
    return points;
}

} // namespace tessera::maps
