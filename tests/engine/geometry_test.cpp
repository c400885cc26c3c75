#include "lorvane/geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using lvx::Point3;
namespace geom = lvx::geom;

constexpr double kTight = 1e-12;

void expectNear(const Point3& actual, const Point3& expected, double tolerance) {
    EXPECT_NEAR(actual.X, expected.X, tolerance);
    EXPECT_NEAR(actual.Y, expected.Y, tolerance);
    EXPECT_NEAR(actual.Z, expected.Z, tolerance);
}

// The difference of two angles in degrees, brought into (-180, 180].
double angleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    } else if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}

// The view rotations were fixed with pi computed as 4 x arctan(1); they use
// kPi, which must be that same double.
TEST(Geometry, PiIsFourTimesTheArctangentOfOne) {
    EXPECT_EQ(geom::kPi, 4.0 * std::atan(1.0));
}

TEST(Geometry, PointArithmeticAndProducts) {
    const Point3 a{1.0, 2.0, 3.0};
    const Point3 b{-4.0, 0.5, 2.0};
    expectNear(a + b, {-3.0, 2.5, 5.0}, 0.0);
    expectNear(a - b, {5.0, 1.5, 1.0}, 0.0);
    expectNear(2.0 * a, {2.0, 4.0, 6.0}, 0.0);
    EXPECT_DOUBLE_EQ(geom::dot(a, b), -4.0 + 1.0 + 6.0);
    expectNear(geom::cross({1, 0, 0}, {0, 1, 0}), {0, 0, 1}, 0.0);
    expectNear(geom::cross(a, b), {2.5, -14.0, 8.5}, kTight);
    EXPECT_DOUBLE_EQ(geom::length({3.0, 4.0, 12.0}), 13.0);
    expectNear(geom::unit({0.0, -2.0, 0.0}), {0.0, -1.0, 0.0}, 0.0);
}

struct MeasureCase {
    const char* name;
    Point3 a, b, c, d;
    double distanceAB;
    double angleABC;
    double torsionABCD;
};

// Torsions follow the usual sign: seen along b to c, a turned clockwise onto d is positive.
const MeasureCase kMeasureCases[] = {
    {"right angle, cis", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {1, 0, 1}, 1.0, 90.0, 0.0},
    {"trans", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {-1, 0, 1}, 1.0, 90.0, 180.0},
    {"plus ninety", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}, 1.0, 90.0, 90.0},
    {"minus ninety", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, -1, 1}, 1.0, 90.0, -90.0},
    {"gauche, shifted",
     {4, 2, 3},
     {3, 2, 3},
     {3, 2, 4.5},
     {3.5, 2.0 + std::sqrt(0.75), 5},
     1.0,
     90.0,
     60.0},
    {"obtuse",
     {3, 4, 0},
     {0, 0, 0},
     {-1, 0, 0},
     {-1, 0, 2},
     5.0,
     180.0 - std::atan2(4.0, 3.0) * 180.0 / geom::kPi,
     -90.0},
    {"acute", {2, 2, 0}, {0, 0, 0}, {1, 0, 0}, {1, -3, 0}, std::sqrt(8.0), 45.0, 180.0},
};

TEST(Geometry, DistanceAngleAndTorsionOfKnownPoints) {
    for (const MeasureCase& c : kMeasureCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(geom::distance(c.a, c.b), c.distanceAB, kTight);
        EXPECT_NEAR(geom::distance(c.b, c.a), c.distanceAB, kTight);
        EXPECT_NEAR(geom::angleDeg(c.a, c.b, c.c), c.angleABC, 1e-9);
        EXPECT_NEAR(geom::angleDeg(c.c, c.b, c.a), c.angleABC, 1e-9);
        EXPECT_NEAR(angleDifference(geom::torsionDeg(c.a, c.b, c.c, c.d), c.torsionABCD), 0.0,
                    1e-9);
        // Walking the chain the other way gives the same torsion.
        EXPECT_NEAR(angleDifference(geom::torsionDeg(c.d, c.c, c.b, c.a), c.torsionABCD), 0.0,
                    1e-9);
    }
}

TEST(Geometry, StraightAngleStaysInRange) {
    // Rounding may push the cosine just past -1; the angle is still 180.
    EXPECT_NEAR(geom::angleDeg({0.1, 0.2, 0.3}, {0.2, 0.4, 0.6}, {0.3, 0.6, 0.9}), 180.0, 1e-6);
    EXPECT_NEAR(geom::angleDeg({1, 1, 1}, {0, 0, 0}, {2, 2, 2}), 0.0, 1e-6);
}

struct PlaceCase {
    double bond, angle, torsion;
};

constexpr PlaceCase kPlaceCases[] = {
    {1.53, 109.5, 180.0}, {1.33, 121.7, -60.0},  {1.01, 116.0, 0.0},  {1.458, 111.2, 60.0},
    {1.24, 120.5, 179.0}, {0.96, 104.5, -179.0}, {2.10, 95.0, 120.0}, {1.80, 150.0, -120.0},
};

TEST(Geometry, PlacedPointHasTheRequestedInternalCoordinates) {
    const Point3 frames[][3] = {
        {{11.140, 8.020, 1.544}, {10.466, 6.872, 2.145}, {9.242, 7.306, 2.915}},
        {{0, 0, 0}, {1.5, 0, 0}, {2.0, 1.4, 0}},
        {{-3.0, 2.0, 5.0}, {-3.0, 2.0, 3.5}, {-2.0, 3.0, 3.0}},
    };
    for (const auto& f : frames) {
        for (const PlaceCase& c : kPlaceCases) {
            SCOPED_TRACE(testing::Message() << "bond " << c.bond << " angle " << c.angle
                                            << " torsion " << c.torsion << " frame at " << f[0].X);
            const Point3 d = geom::place(f[0], f[1], f[2], c.bond, c.angle, c.torsion);
            EXPECT_NEAR(geom::distance(f[2], d), c.bond, 1e-12);
            EXPECT_NEAR(geom::angleDeg(f[1], f[2], d), c.angle, 1e-9);
            EXPECT_NEAR(angleDifference(geom::torsionDeg(f[0], f[1], f[2], d), c.torsion), 0.0,
                        1e-9);
        }
    }
}

struct RotationCase {
    const char* name;
    Point3 axis;
    double angleDeg;
    Point3 in, out;
};

constexpr RotationCase kRotationCases[] = {
    {"quarter turn about z", {0, 0, 1}, 90.0, {1, 0, 0}, {0, 1, 0}},
    {"quarter turn about x", {2, 0, 0}, 90.0, {0, 1, 0}, {0, 0, 1}},
    {"back about y", {0, 1, 0}, -90.0, {1, 0, 0}, {0, 0, 1}},
    {"half turn about y", {0, 3, 0}, 180.0, {1, 2, 3}, {-1, 2, -3}},
    {"third turn about the diagonal", {1, 1, 1}, 120.0, {1, 0, 0}, {0, 1, 0}},
    {"point on the axis stays", {1, 1, 1}, 37.0, {2, 2, 2}, {2, 2, 2}},
    {"no turn", {0.3, -0.2, 0.9}, 0.0, {4, -5, 6}, {4, -5, 6}},
};

TEST(Geometry, RotationTurnsPointsAboutTheAxis) {
    for (const RotationCase& c : kRotationCases) {
        SCOPED_TRACE(c.name);
        const geom::Rigid g = geom::rotation(c.axis, c.angleDeg);
        expectNear(g.apply(c.in), c.out, 1e-12);
        expectNear(geom::rotationRad(c.axis, c.angleDeg * geom::kRadPerDeg).apply(c.in),
                   g.apply(c.in), 0.0);
        // Rotations keep lengths and undo each other.
        EXPECT_NEAR(geom::length(g.apply(c.in)), geom::length(c.in), 1e-12);
        expectNear(geom::compose(geom::rotation(c.axis, -c.angleDeg), g).apply(c.in), c.in, 1e-12);
    }
}

TEST(Geometry, ComposeAppliesTheInnerMotionFirst) {
    const geom::Rigid turn = geom::rotation({0, 0, 1}, 90.0);
    const geom::Rigid shift = geom::translation({1, 2, 3});
    expectNear(geom::compose(shift, turn).apply({1, 0, 0}), {1, 3, 3}, 1e-12);
    expectNear(geom::compose(turn, shift).apply({1, 0, 0}), {-2, 2, 3}, 1e-12);
}

TEST(Geometry, SuperposeRecoversAKnownRigidMotion) {
    const std::vector<Point3> mobile = {
        {0.0, 0.0, 0.0}, {1.5, 0.0, 0.0},  {2.1, 1.3, 0.0},
        {1.2, 2.4, 0.7}, {-0.8, 1.1, 1.9}, {0.4, -1.6, 2.2},
    };
    struct MotionCase {
        Point3 axis;
        double angle;
        Point3 shift;
    };
    const MotionCase motions[] = {
        {{0, 0, 1}, 30.0, {1, 2, 3}},
        {{1, -2, 0.5}, 143.0, {-7.5, 0.25, 12.0}},
        {{0.2, 0.9, -0.4}, -100.0, {0, 0, 0}},
        {{1, 0, 0}, 179.0, {3, -3, 3}},
    };
    for (const MotionCase& mc : motions) {
        SCOPED_TRACE(testing::Message() << "angle " << mc.angle);
        const geom::Rigid truth =
            geom::compose(geom::translation(mc.shift), geom::rotation(mc.axis, mc.angle));
        std::vector<Point3> target;
        for (const Point3& p : mobile) {
            target.push_back(truth.apply(p));
        }
        const geom::Rigid found = geom::superpose(mobile, target);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_NEAR(found.r[i][j], truth.r[i][j], 1e-9);
            }
        }
        expectNear(found.t, truth.t, 1e-9);
        for (std::size_t k = 0; k < mobile.size(); ++k) {
            expectNear(found.apply(mobile[k]), target[k], 1e-9);
        }
    }
}

} // namespace
