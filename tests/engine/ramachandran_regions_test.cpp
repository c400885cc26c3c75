#include "lorvane/geometry.h"
#include "lorvane/ramachandran_regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace {

using lvx::AlanineDipeptide;
using lvx::DipeptideAtom;
using lvx::RamachandranRegion;
using lvx::RegionMap;
using A = DipeptideAtom;

const char* regionName(RamachandranRegion r) {
    switch (r) {
    case RamachandranRegion::Allowed:
        return "Allowed";
    case RamachandranRegion::OuterLimit:
        return "OuterLimit";
    case RamachandranRegion::Forbidden:
        break;
    }
    return "Forbidden";
}

// The signed difference of two angles, folded into (-180, 180].
double angleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) {
        d -= 360.0;
    }
    if (d <= -180.0) {
        d += 360.0;
    }
    return d;
}

int countCells(const RegionMap& map, std::initializer_list<RamachandranRegion> regions) {
    return static_cast<int>(std::count_if(map.Cells.begin(), map.Cells.end(), [&](auto r) {
        return std::find(regions.begin(), regions.end(), r) != regions.end();
    }));
}

struct RegionCase {
    double Phi;
    double Psi;
    std::initializer_list<RamachandranRegion> Expected;
};

TEST(RamachandranRegions, ClassicConformationsFallInTheirRegions) {
    using R = RamachandranRegion;
    const RegionCase cases[] = {
        {-57.0, -47.0, {R::Allowed}},              // right-handed alpha helix
        {-139.0, 135.0, {R::Allowed}},             // antiparallel sheet
        {-119.0, 113.0, {R::Allowed}},             // parallel sheet
        {-75.0, 145.0, {R::Allowed}},              // polyproline II
        {57.0, 47.0, {R::Allowed, R::OuterLimit}}, // left-handed alpha helix
        {0.0, 0.0, {R::Forbidden}},
        {0.0, 180.0, {R::Forbidden}},
        {120.0, -60.0, {R::Forbidden}},
        {60.0, -120.0, {R::Forbidden}},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "phi " << c.Phi << ", psi " << c.Psi);
        const RamachandranRegion got = lvx::ClassifyPhiPsi(c.Phi, c.Psi);
        EXPECT_NE(std::find(c.Expected.begin(), c.Expected.end(), got), c.Expected.end())
            << regionName(got);
    }
}

// The shares of the plane on a 1-degree grid, cells classified at their
// centres: the classic alanine map has about 7.5 to 8 % fully allowed and
// about 22 % allowed within the outer limits.
TEST(RamachandranRegions, AreasOfThePlaneMatchTheClassicMap) {
    const lvx::RegionMap plane = lvx::MakeRegionMap({-180.0, 180.0, -180.0, 180.0}, 360, 360);
    const double cells = 360.0 * 360.0;
    const double allowed = countCells(plane, {RamachandranRegion::Allowed}) / cells;
    const double withOuter =
        countCells(plane, {RamachandranRegion::Allowed, RamachandranRegion::OuterLimit}) / cells;
    EXPECT_GE(allowed, 0.07);
    EXPECT_LE(allowed, 0.09);
    EXPECT_GE(withOuter, 0.19);
    EXPECT_LE(withOuter, 0.24);
}

TEST(RamachandranRegions, TheBandAroundPhiZeroIsForbiddenAtEveryPsi) {
    for (int phi = -30; phi <= 30; phi += 5) {
        for (int psi = -180; psi <= 180; psi += 5) {
            SCOPED_TRACE(testing::Message() << "phi " << phi << ", psi " << psi);
            EXPECT_EQ(lvx::ClassifyPhiPsi(phi, psi), RamachandranRegion::Forbidden);
        }
    }
}

TEST(RamachandranRegions, LeftHandedRegionIsSmallBesideTheRightHandedOne) {
    const auto maps = lvx::MakeRegionMaps();
    const int alphaR =
        countCells(maps[1], {RamachandranRegion::Allowed, RamachandranRegion::OuterLimit});
    const int alphaL =
        countCells(maps[2], {RamachandranRegion::Allowed, RamachandranRegion::OuterLimit});
    EXPECT_GT(alphaL, 0);
    EXPECT_LT(alphaL * 4, alphaR);
    EXPECT_GT(countCells(maps[1], {RamachandranRegion::Allowed}), 0);
}

TEST(RamachandranRegions, BetaRegionIsTheBroadOneOnTheLeft) {
    const auto maps = lvx::MakeRegionMaps();
    const RegionMap& beta = maps[0];
    const int allowed = countCells(beta, {RamachandranRegion::Allowed});
    EXPECT_GT(allowed, 4 * countCells(maps[1], {RamachandranRegion::Allowed}));
    EXPECT_GT(allowed * 10, beta.Width * beta.Height);
    // Every fully allowed cell lies left of phi = -45.
    for (int y = 0; y < beta.Height; ++y) {
        for (int x = 0; x < beta.Width; ++x) {
            if (beta.At(x, y) == RamachandranRegion::Allowed) {
                SCOPED_TRACE(testing::Message() << "column " << x << ", row " << y);
                EXPECT_LT(lvx::RegionMapPhi(lvx::kRegionMapQuadrants[0], beta.Width, x), -45.0);
            }
        }
    }
}

TEST(RamachandranRegions, MapsCoverTheirQuadrantsWithPsiRisingUpwards) {
    const auto maps = lvx::MakeRegionMaps();
    for (std::size_t k = 0; k < maps.size(); ++k) {
        SCOPED_TRACE(testing::Message() << "map " << k);
        const lvx::RamachandranQuadrant& q = lvx::kRegionMapQuadrants[k];
        const RegionMap& map = maps[k];
        ASSERT_EQ(map.Width, 140);
        ASSERT_EQ(map.Height, 140);
        ASSERT_EQ(map.Cells.size(), 140u * 140u);
        EXPECT_NEAR(lvx::RegionMapPhi(q, 140, 0), q.PhiMin + 180.0 / 280.0, 1e-9);
        EXPECT_NEAR(lvx::RegionMapPhi(q, 140, 139), q.PhiMax - 180.0 / 280.0, 1e-9);
        EXPECT_NEAR(lvx::RegionMapPsi(q, 140, 0), q.PsiMax - 180.0 / 280.0, 1e-9);
        EXPECT_NEAR(lvx::RegionMapPsi(q, 140, 139), q.PsiMin + 180.0 / 280.0, 1e-9);
        for (int y = 0; y < map.Height; ++y) {
            for (int x = 0; x < map.Width; ++x) {
                const double phi = lvx::RegionMapPhi(q, map.Width, x);
                const double psi = lvx::RegionMapPsi(q, map.Height, y);
                if (map.At(x, y) != lvx::ClassifyPhiPsi(phi, psi)) {
                    ADD_FAILURE() << "cell " << x << ", " << y;
                }
            }
        }
    }
}

TEST(RamachandranRegions, QuadrantsOfThePictures) {
    const lvx::RamachandranQuadrant expected[] = {
        {-180.0, 0.0, 0.0, 180.0}, {-180.0, 0.0, -180.0, 0.0}, {0.0, 180.0, 0.0, 180.0}};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "map " << k);
        EXPECT_EQ(lvx::kRegionMapQuadrants[k].PhiMin, expected[k].PhiMin);
        EXPECT_EQ(lvx::kRegionMapQuadrants[k].PhiMax, expected[k].PhiMax);
        EXPECT_EQ(lvx::kRegionMapQuadrants[k].PsiMin, expected[k].PsiMin);
        EXPECT_EQ(lvx::kRegionMapQuadrants[k].PsiMax, expected[k].PsiMax);
    }
}

TEST(RamachandranRegions, PixelsUseTheLegendColours) {
    struct ColourCase {
        RamachandranRegion Region;
        int R, G, B;
    };
    const ColourCase cases[] = {{RamachandranRegion::Allowed, 249, 137, 121},
                                {RamachandranRegion::OuterLimit, 255, 159, 159},
                                {RamachandranRegion::Forbidden, 255, 206, 206}};
    lvx::RegionMap map;
    map.Width = 3;
    map.Height = 1;
    for (const ColourCase& c : cases) {
        SCOPED_TRACE(regionName(c.Region));
        const lvx::RegionRgb rgb = lvx::RegionColour(c.Region);
        EXPECT_EQ(rgb.R, c.R);
        EXPECT_EQ(rgb.G, c.G);
        EXPECT_EQ(rgb.B, c.B);
        map.Cells.push_back(c.Region);
    }
    const auto pixels = lvx::RegionMapRgb(map);
    ASSERT_EQ(pixels.size(), 9u);
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(pixels[3 * k], cases[k].R);
        EXPECT_EQ(pixels[3 * k + 1], cases[k].G);
        EXPECT_EQ(pixels[3 * k + 2], cases[k].B);
    }
}

TEST(RamachandranRegions, ContactLimitsAreSymmetricAndOuterBelowNormal) {
    using lvx::ContactKind;
    const ContactKind kinds[] = {ContactKind::H, ContactKind::N, ContactKind::O, ContactKind::C,
                                 ContactKind::Methyl};
    for (ContactKind a : kinds) {
        for (ContactKind b : kinds) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(a) << "-" << static_cast<int>(b));
            const lvx::ContactLimit ab = lvx::ContactLimitFor(a, b);
            const lvx::ContactLimit ba = lvx::ContactLimitFor(b, a);
            EXPECT_EQ(ab.NormalAngstrom, ba.NormalAngstrom);
            EXPECT_EQ(ab.OuterAngstrom, ba.OuterAngstrom);
            EXPECT_GT(ab.OuterAngstrom, 1.5);
            EXPECT_LT(ab.OuterAngstrom, ab.NormalAngstrom);
        }
    }
    struct LimitCase {
        ContactKind A, B;
        double Normal, Outer;
    };
    const LimitCase classic[] = {
        {ContactKind::H, ContactKind::H, 2.0, 1.9},      {ContactKind::O, ContactKind::H, 2.4, 2.2},
        {ContactKind::N, ContactKind::H, 2.4, 2.2},      {ContactKind::C, ContactKind::H, 2.4, 2.2},
        {ContactKind::O, ContactKind::O, 2.7, 2.6},      {ContactKind::N, ContactKind::O, 2.7, 2.6},
        {ContactKind::C, ContactKind::O, 2.8, 2.7},      {ContactKind::N, ContactKind::N, 2.7, 2.6},
        {ContactKind::C, ContactKind::N, 2.9, 2.8},      {ContactKind::C, ContactKind::C, 3.0, 2.9},
        {ContactKind::Methyl, ContactKind::C, 3.2, 3.0},
    };
    for (const LimitCase& c : classic) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.A) << "-" << static_cast<int>(c.B));
        EXPECT_EQ(lvx::ContactLimitFor(c.A, c.B).NormalAngstrom, c.Normal);
        EXPECT_EQ(lvx::ContactLimitFor(c.A, c.B).OuterAngstrom, c.Outer);
    }
}

TEST(RamachandranRegions, CheckedPairsAreTheClassicContactsMovedByTheTorsions) {
    const auto pairs = lvx::CheckedContactPairs();
    auto checked = [&](A a, A b) {
        return std::any_of(pairs.begin(), pairs.end(), [&](const lvx::ContactPair& p) {
            return (p.A == a && p.B == b) || (p.A == b && p.B == a);
        });
    };
    for (const lvx::ContactPair& p : pairs) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(p.A) << "-" << static_cast<int>(p.B));
        const int bonds = lvx::BondSeparation(p.A, p.B);
        EXPECT_TRUE(bonds >= 4 || (bonds == 3 && (p.A == A::CB || p.B == A::CB))) << bonds;
        // Two conformations that differ in both torsions move every checked pair.
        const AlanineDipeptide d1 = lvx::BuildAlanineDipeptide(-60.0, -45.0);
        const AlanineDipeptide d2 = lvx::BuildAlanineDipeptide(-120.0, 130.0);
        EXPECT_GT(std::fabs(lvx::geom::distance(d1[p.A], d1[p.B]) -
                            lvx::geom::distance(d2[p.A], d2[p.B])),
                  1e-3);
    }
    // Contacts of the classic analysis: backbone atoms four or more bonds
    // apart, and CB with the atoms three bonds away.
    EXPECT_TRUE(checked(A::AcetylO, A::C));
    EXPECT_TRUE(checked(A::AcetylO, A::O));
    EXPECT_TRUE(checked(A::AcetylO, A::CB));
    EXPECT_TRUE(checked(A::AcetylO, A::AmideN));
    EXPECT_TRUE(checked(A::N, A::AmideH));
    EXPECT_TRUE(checked(A::H, A::AmideH));
    EXPECT_TRUE(checked(A::HA, A::AmideH));
    EXPECT_TRUE(checked(A::AcetylC, A::CB));
    EXPECT_TRUE(checked(A::H, A::CB));
    EXPECT_TRUE(checked(A::CB, A::O));
    EXPECT_TRUE(checked(A::CB, A::AmideN));
    // Backbone pairs three bonds apart, which the classic maps leave out.
    EXPECT_FALSE(checked(A::AcetylC, A::C));
    EXPECT_FALSE(checked(A::N, A::O));
    EXPECT_FALSE(checked(A::N, A::AmideN));
    EXPECT_FALSE(checked(A::H, A::HA));
    EXPECT_FALSE(checked(A::AcetylC, A::HA));
    // Pairs held by one peptide plane or by the tetrahedral centre.
    EXPECT_FALSE(checked(A::AcetylO, A::CA));
    EXPECT_FALSE(checked(A::AcetylMethyl, A::H));
    EXPECT_FALSE(checked(A::CA, A::AmideMethyl));
    EXPECT_FALSE(checked(A::N, A::C));
    EXPECT_FALSE(checked(A::HA, A::CB));
    EXPECT_EQ(lvx::BondSeparation(A::AcetylMethyl, A::AmideMethyl), 6);
    EXPECT_EQ(lvx::BondSeparation(A::CA, A::CA), 0);
}

TEST(RamachandranRegions, BuiltDipeptideHasStandardGeometry) {
    struct BondCase {
        A From, To;
        double Length;
    };
    const BondCase bonds[] = {
        {A::AcetylMethyl, A::AcetylC, 1.53},
        {A::AcetylC, A::AcetylO, 1.24},
        {A::AcetylC, A::N, 1.32},
        {A::N, A::H, 1.0},
        {A::N, A::CA, 1.47},
        {A::CA, A::HA, 1.0},
        {A::CA, A::CB, 1.53},
        {A::CA, A::C, 1.53},
        {A::C, A::O, 1.24},
        {A::C, A::AmideN, 1.32},
        {A::AmideN, A::AmideH, 1.0},
        {A::AmideN, A::AmideMethyl, 1.47},
    };
    struct AngleCase {
        A First, Middle, Last;
        double Degrees;
    };
    const AngleCase angles[] = {
        {A::AcetylMethyl, A::AcetylC, A::N, 114.0},
        {A::AcetylO, A::AcetylC, A::N, 125.0},
        {A::AcetylMethyl, A::AcetylC, A::AcetylO, 121.0},
        {A::AcetylC, A::N, A::CA, 123.0},
        {A::AcetylC, A::N, A::H, 123.0},
        {A::H, A::N, A::CA, 114.0},
        {A::N, A::CA, A::C, 110.0},
        {A::N, A::CA, A::CB, 109.5},
        {A::C, A::CA, A::CB, 109.5},
        {A::CA, A::C, A::AmideN, 114.0},
        {A::CA, A::C, A::O, 121.0},
        {A::O, A::C, A::AmideN, 125.0},
        {A::C, A::AmideN, A::AmideMethyl, 123.0},
        {A::C, A::AmideN, A::AmideH, 123.0},
    };
    const double conformations[][2] = {{-60.0, -45.0}, {-120.0, 130.0}, {60.0, 45.0},
                                       {0.0, 0.0},     {180.0, -180.0}, {-95.5, 17.25}};
    for (const auto& c : conformations) {
        SCOPED_TRACE(testing::Message() << "phi " << c[0] << ", psi " << c[1]);
        const AlanineDipeptide d = lvx::BuildAlanineDipeptide(c[0], c[1]);
        for (const BondCase& b : bonds) {
            SCOPED_TRACE(testing::Message()
                         << "bond " << static_cast<int>(b.From) << "-" << static_cast<int>(b.To));
            EXPECT_NEAR(lvx::geom::distance(d[b.From], d[b.To]), b.Length, 1e-9);
        }
        for (const AngleCase& a : angles) {
            SCOPED_TRACE(testing::Message()
                         << "angle " << static_cast<int>(a.First) << "-"
                         << static_cast<int>(a.Middle) << "-" << static_cast<int>(a.Last));
            EXPECT_NEAR(lvx::geom::angleDeg(d[a.First], d[a.Middle], d[a.Last]), a.Degrees, 1e-7);
        }
        const double phi = lvx::geom::torsionDeg(d[A::AcetylC], d[A::N], d[A::CA], d[A::C]);
        const double psi = lvx::geom::torsionDeg(d[A::N], d[A::CA], d[A::C], d[A::AmideN]);
        EXPECT_NEAR(angleDifference(phi, c[0]), 0.0, 1e-7);
        EXPECT_NEAR(angleDifference(psi, c[1]), 0.0, 1e-7);
        // Both peptides trans and planar, the amide hydrogens trans to the oxygens.
        const double omega1 =
            lvx::geom::torsionDeg(d[A::AcetylMethyl], d[A::AcetylC], d[A::N], d[A::CA]);
        const double omega2 =
            lvx::geom::torsionDeg(d[A::CA], d[A::C], d[A::AmideN], d[A::AmideMethyl]);
        EXPECT_NEAR(angleDifference(omega1, 180.0), 0.0, 1e-7);
        EXPECT_NEAR(angleDifference(omega2, 180.0), 0.0, 1e-7);
        EXPECT_NEAR(
            angleDifference(lvx::geom::torsionDeg(d[A::AcetylO], d[A::AcetylC], d[A::N], d[A::H]),
                            180.0),
            0.0, 1e-7);
        EXPECT_NEAR(angleDifference(
                        lvx::geom::torsionDeg(d[A::O], d[A::C], d[A::AmideN], d[A::AmideH]), 180.0),
                    0.0, 1e-7);
        // L configuration: seen from HA, CO, CB and N run clockwise.
        const lvx::Point3 ca = d[A::CA];
        const double handedness =
            lvx::geom::dot(lvx::geom::cross(d[A::C] - ca, d[A::CB] - ca), d[A::N] - ca);
        EXPECT_GT(handedness, 0.0);
        // HA completes the tetrahedron: equal angles to the other three neighbours.
        const double haN = lvx::geom::angleDeg(d[A::HA], ca, d[A::N]);
        const double haC = lvx::geom::angleDeg(d[A::HA], ca, d[A::C]);
        const double haCB = lvx::geom::angleDeg(d[A::HA], ca, d[A::CB]);
        EXPECT_GT(haN, 105.0);
        EXPECT_LT(haN, 112.0);
        EXPECT_NEAR(haC, haN, 1.0);
        EXPECT_NEAR(haCB, haN, 1.0);
    }
}

} // namespace
