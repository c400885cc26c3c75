// Plain geometry of points in ångström: vector algebra, distance, angle and
// torsion, internal-coordinate placement, rotations and rigid superposition.
#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace lvx::geom {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadPerDeg = kPi / 180.0;

struct Vec {
    double x = 0.0, y = 0.0, z = 0.0;
};

inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec operator*(double s, Vec a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(Vec a) {
    return std::sqrt(dot(a, a));
}
inline Vec unit(Vec a) {
    return (1.0 / length(a)) * a;
}
inline double distance(Vec a, Vec b) {
    return length(a - b);
}

double angleDeg(Vec a, Vec b, Vec c);
double torsionDeg(Vec a, Vec b, Vec c, Vec d);

// The point d with |cd| = bond, angle bcd and torsion abcd (degrees).
Vec place(Vec a, Vec b, Vec c, double bondA, double angleDegrees, double torsionDegrees);

struct Rigid {
    std::array<std::array<double, 3>, 3> r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Vec t;
    Vec apply(Vec p) const;
};

// Rotation about an axis through the origin.
Rigid rotation(Vec axis, double angleDegrees);
Rigid translation(Vec t);
Rigid compose(const Rigid& outer, const Rigid& inner);

// The least-squares rigid motion taking the mobile points onto the targets.
Rigid superpose(const std::vector<Vec>& mobile, const std::vector<Vec>& target);

} // namespace lvx::geom
