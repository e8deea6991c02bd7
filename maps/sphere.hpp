#pragma once

#include "locator/position.hpp"

#include <numbers>
#include <vector>

// Geometry on the sphere for drawing maps: true great circles with the full-precision circle
// constant (the bearing computation keeps its own, shorter one for its results).
namespace tessera::maps {

inline constexpr double Pi = std::numbers::pi;
inline constexpr double RadiansPerDegree = Pi / 180;

// A direction from the earth's centre: x toward 0 degrees on the equator, y toward 90 East, z
// toward the North Pole. Points on the sphere are unit vectors; sums and products need not be.
struct Vector3 {
    double x = 0;
    double y = 0;
    double z = 0;

    friend bool operator==(const Vector3&, const Vector3&) = default;
};

inline Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vector3 operator*(double s, Vector3 v) {
    return {s * v.x, s * v.y, s * v.z};
}
inline double Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double Length(Vector3 v);
// The vector scaled to length 1; the zero vector stays zero.
Vector3 Normalized(Vector3 v);

Vector3 UnitVector(Position position);
// The position a vector points at (of any length but zero), longitude -180 to 180.
Position PositionOf(Vector3 v);

// The angle between two directions in radians, 0 to pi, accurate near both ends.
double CentralAngle(Vector3 a, Vector3 b);

// The point reached from `from` by going `angle` radians along the great circle that leaves it
// at `azimuth` degrees clockwise from north.
Position Destination(Position from, double azimuth, double angle);

// Points along the great circle from `from` to `to`, both included, no two more than `step`
// radians apart. Between two antipodes every great circle through them is one: the path leaves at
// `antipodeAzimuth` then (the course the bearing computation gives).
std::vector<Position> GreatCircle(Position from, Position to, double step,
                                  double antipodeAzimuth = 0);

} // namespace tessera::maps
