// Plain geometry of points in ångström: vector algebra, distance, angle and
// torsion, internal-coordinate placement, rotations and rigid superposition.
#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace lvx {

// A point or displacement in model space.
struct Point3 {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    friend constexpr Point3 operator+(const Point3& a, const Point3& b) {
        return {a.X + b.X, a.Y + b.Y, a.Z + b.Z};
    }
    friend constexpr Point3 operator-(const Point3& a, const Point3& b) {
        return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
    }
    friend constexpr Point3 operator*(double s, const Point3& a) {
        return {s * a.X, s * a.Y, s * a.Z};
    }
};

} // namespace lvx

namespace lvx::geom {

// The double nearest pi; 4 x arctan(1) gives the same double, so the view
// rotations, written for that pi, use it as it stands.
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadPerDeg = kPi / 180.0;

// The three angle factors the viewer's results were fixed with, kept beside
// the exact ones above because numbers users see depend on them. Everything
// else converts with kPi and kRadPerDeg.
//
// The measured-angle scale: the degrees per radian of every bond-angle and
// torsion readout and of the Ramachandran plot's angles (not 180 / pi; the two
// differ by about 2 parts in a million).
inline constexpr double kReadoutDegPerRad = 57.29588295131;
// The quarter turn the bond angle adds to its arctangent, in radians.
inline constexpr double kReadoutQuarterTurnRad = 1.5708;
// The residue builder's radians per degree (not pi / 180): the internal
// coordinates of the built amino acids, and so the coordinates written into
// their records, are fixed for it.
inline constexpr double kPlaceRadPerDeg = 0.01745329251;

inline double dot(Point3 a, Point3 b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
inline Point3 cross(Point3 a, Point3 b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
inline double length(Point3 a) {
    return std::sqrt(dot(a, a));
}
inline Point3 unit(Point3 a) {
    return (1.0 / length(a)) * a;
}
inline double distance(Point3 a, Point3 b) {
    return length(a - b);
}

double angleDeg(Point3 a, Point3 b, Point3 c);
double torsionDeg(Point3 a, Point3 b, Point3 c, Point3 d);

// The point d with |cd| = bond, angle bcd and torsion abcd (degrees).
Point3 place(Point3 a, Point3 b, Point3 c, double bondA, double angleDegrees,
             double torsionDegrees);

// The size (0 to 180 degrees) of the torsion abcd at which the angle acd is
// acdDegrees, when the angles acb and bcd are given: three angles at one
// centre c fix where its third neighbour d stands, up to the hand. With place,
// it puts a branch at its ideal angles to both neighbours.
double torsionForAnglesDeg(double acbDegrees, double bcdDegrees, double acdDegrees);

struct Rigid {
    std::array<std::array<double, 3>, 3> r{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    Point3 t;
    Point3 apply(Point3 p) const;
};

// Rotation about an axis through the origin.
Rigid rotation(Point3 axis, double angleDegrees);
Rigid rotationRad(Point3 axis, double angleRadians);
Rigid translation(Point3 t);
Rigid compose(const Rigid& outer, const Rigid& inner);

// The least-squares rigid motion taking the mobile points onto the targets.
Rigid superpose(const std::vector<Point3>& mobile, const std::vector<Point3>& target);

} // namespace lvx::geom
