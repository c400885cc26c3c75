#include "lorvane/geometry.h"
#include "lorvane/ideal_geometry.h"

#include <gtest/gtest.h>

namespace {

using lvx::Point3;
namespace geom = lvx::geom;

TEST(TorsionForAngles, GivesTheTorsionOfAThirdNeighbour) {
    struct Case {
        const char* name;
        double acb, bcd, acd;
        double torsion;
    };
    const Case kCases[] = {
        {"right angles", 90.0, 90.0, 90.0, 90.0},
        {"tetrahedral", 109.4712206, 109.4712206, 109.4712206, 120.0},
        {"planar trigonal", 120.0, 120.0, 120.0, 180.0},
        {"one plane", 100.0, 40.0, 60.0, 0.0},
        // Past reach: the widest the two angles allow.
        {"too wide", 30.0, 30.0, 90.0, 180.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(geom::torsionForAnglesDeg(c.acb, c.bcd, c.acd), c.torsion, 1e-3);
    }
}

TEST(TorsionForAngles, PutsTheBetaCarbonAtBothIdealAngles) {
    const lvx::ideal::BackboneGeometry& bb = lvx::ideal::kBackbone;
    const Point3 n{0.0, 0.0, 0.0};
    const Point3 ca{bb.NCa, 0.0, 0.0};
    const Point3 c = geom::place({0.0, 1.0, 0.0}, n, ca, bb.CaC, bb.NCaC, 0.0);
    for (const lvx::ideal::BetaCarbon* beta :
         {&lvx::ideal::kMethylBeta, &lvx::ideal::kMethyleneBeta, &lvx::ideal::kBranchedBeta}) {
        SCOPED_TRACE(beta->CaCb);
        const double torsion = geom::torsionForAnglesDeg(bb.NCaC, beta->CCaCb, beta->NCaCb);
        const Point3 cb = geom::place(n, c, ca, beta->CaCb, beta->CCaCb, torsion);
        EXPECT_NEAR(geom::distance(ca, cb), beta->CaCb, 1e-9);
        EXPECT_NEAR(geom::angleDeg(c, ca, cb), beta->CCaCb, 1e-9);
        EXPECT_NEAR(geom::angleDeg(n, ca, cb), beta->NCaCb, 1e-9);
        // The positive hand is the L-amino acid's.
        EXPECT_GT(geom::dot(n - ca, geom::cross(c - ca, cb - ca)), 0.0);
    }
}

} // namespace
