#include "lorvane/parse.h"
#include "lorvane/placement.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using lvx::CoordAxis;
using lvx::PlaceFrame;
using lvx::Point3;

constexpr Point3 kN{11.140, 8.020, 1.544};
constexpr Point3 kCA{10.466, 6.872, 2.145};
constexpr Point3 kC{9.242, 7.306, 2.915};
constexpr Point3 kO{9.355, 7.987, 3.944};

Point3 sub(const Point3& a, const Point3& b) {
    return {a.X - b.X, a.Y - b.Y, a.Z - b.Z};
}
double dot(const Point3& a, const Point3& b) {
    return a.X * b.X + a.Y * b.Y + a.Z * b.Z;
}
Point3 cross(const Point3& a, const Point3& b) {
    return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
double norm(const Point3& a) {
    return std::sqrt(dot(a, a));
}
double distance(const Point3& a, const Point3& b) {
    return norm(sub(a, b));
}
double cosAngle(const Point3& a, const Point3& vertex, const Point3& b) {
    const Point3 u = sub(a, vertex);
    const Point3 v = sub(b, vertex);
    return dot(u, v) / (norm(u) * norm(v));
}
// Dihedral A-B-C-D in degrees, positive clockwise seen from B towards C.
double torsionDegrees(const Point3& a, const Point3& b, const Point3& c, const Point3& d) {
    const Point3 b1 = sub(b, a);
    const Point3 b2 = sub(c, b);
    const Point3 b3 = sub(d, c);
    const double y = norm(b2) * dot(b1, cross(b2, b3));
    const double x = dot(cross(b1, b2), cross(b2, b3));
    return std::atan2(y, x) * 180.0 / lvx::geom::kPi;
}
// Difference of two angles in degrees, folded into 0 to 180.
double angleGap(double a, double b) {
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

PlaceFrame frameOf(const Point3& a, const Point3& b, const Point3& c) {
    PlaceFrame f;
    f.RefAtomA = a;
    f.RefAtomB = b;
    f.RefAtomC = c;
    return f;
}

struct WorkedCase {
    const char* name;
    Point3 a, b, c;
    double p1, p2, p3;
    Point3 expected;
};

TEST(PlaceAtomPosition, WorkedExamplesOnTheBackboneTemplate) {
    const WorkedCase cases[] = {
        {"H2", kC, kCA, kN, -179.98, 289.0, 1.0, {11.944083, 7.699873, 1.043032}},
        {"H1", kC, kCA, kN, 300.0, 289.0, 1.0, {11.418669, 8.650069, 2.268815}},
        {"H4", kO, kC, kCA, 180.0, 71.0, 1.0, {10.178281, 6.335413, 1.351720}},
        {"CB", kO, kC, kCA, 295.04, 69.98, 1.5, {11.291974, 5.937176, 2.977989}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlaceFrame f = frameOf(c.a, c.b, c.c);
        const Point3 d = lvx::PlaceAtomPosition(f, c.p1, c.p2, c.p3);
        // The expected values are single-precision roundings.
        EXPECT_NEAR(lvx::toSingle(d.X), c.expected.X, 1e-6);
        EXPECT_NEAR(lvx::toSingle(d.Y), c.expected.Y, 1e-6);
        EXPECT_NEAR(lvx::toSingle(d.Z), c.expected.Z, 1e-6);
        EXPECT_EQ(f.PlacedAtom.X, d.X);
        EXPECT_EQ(f.PlacedAtom.Y, d.Y);
        EXPECT_EQ(f.PlacedAtom.Z, d.Z);
    }
}

TEST(PlaceAtomPosition, LeavesTheTurnedReferencesWithBAtTheOriginAndCOnTheZAxis) {
    PlaceFrame f = frameOf(kC, kCA, kN);
    lvx::PlaceAtomPosition(f, 60.0, 289.0, 1.0);
    EXPECT_EQ(f.RefAtomB.X, 0.0);
    EXPECT_EQ(f.RefAtomB.Y, 0.0);
    EXPECT_EQ(f.RefAtomB.Z, 0.0);
    EXPECT_NEAR(f.RefAtomC.X, 0.0, 1e-12);
    EXPECT_NEAR(f.RefAtomC.Y, 0.0, 1e-12);
    // N lies below CA, so C ends on the negative z axis at the N-CA distance.
    EXPECT_NEAR(f.RefAtomC.Z, -distance(kN, kCA), 1e-12);
}

// The geometry a placement produces, for any frame with C off B's height.
TEST(PlaceAtomPosition, GivesLengthAngleAndTorsionBySignRules) {
    std::mt19937 rng(20261215);
    std::uniform_real_distribution<double> coord(-3.0, 3.0);
    std::uniform_real_distribution<double> torsion(-400.0, 400.0);
    std::uniform_real_distribution<double> angle(-200.0, 400.0);
    std::uniform_real_distribution<double> length(0.1, 2.5);
    const double degToRad = lvx::geom::kPlaceRadPerDeg;
    int checked = 0;
    for (int i = 0; i < 500; ++i) {
        const Point3 a{coord(rng), coord(rng), coord(rng)};
        const Point3 b{coord(rng), coord(rng), coord(rng)};
        const Point3 c{coord(rng), coord(rng), coord(rng)};
        const double p1 = torsion(rng);
        const double p2 = angle(rng);
        const double p3 = length(rng);
        if (std::fabs(c.Z - b.Z) < 1e-3 || std::fabs(std::cos(p2 * degToRad)) > 0.999) {
            continue;
        }
        SCOPED_TRACE(i);
        PlaceFrame f = frameOf(a, b, c);
        const Point3 d = lvx::PlaceAtomPosition(f, p1, p2, p3);
        const double eps = c.Z > b.Z ? 1.0 : -1.0;
        EXPECT_NEAR(distance(c, d), p3, 1e-9);
        EXPECT_NEAR(cosAngle(b, c, d), eps * std::cos(p2 * degToRad), 1e-9);
        const int turns =
            (std::cos((p2 - 90.0) * degToRad) < 0.0 ? 1 : 0) + (f.RefAtomA.X < 0.0 ? 1 : 0);
        const double expectedTorsion = eps * (p1 + 180.0 * turns);
        EXPECT_LT(angleGap(torsionDegrees(a, b, c, d), expectedTorsion), 1e-6);
        ++checked;
    }
    EXPECT_GT(checked, 400);
}

TEST(PlaceAtomPosition, AngleAbove180WithCBelowBGivesTheTetrahedralSide) {
    // N-terminal hydrogens: N below CA, so 289 reads as 109 degrees at N.
    PlaceFrame below = frameOf(kC, kCA, kN);
    const Point3 h = lvx::PlaceAtomPosition(below, 300.0, 289.0, 1.0);
    EXPECT_NEAR(std::acos(cosAngle(kCA, kN, h)) / lvx::geom::kPlaceRadPerDeg, 109.0, 1e-6);

    // The same angle with C above B gives 71 degrees.
    const Point3 lifted{kN.X, kN.Y, kCA.Z + 0.6};
    PlaceFrame above = frameOf(kC, kCA, lifted);
    const Point3 g = lvx::PlaceAtomPosition(above, 300.0, 289.0, 1.0);
    EXPECT_NEAR(std::acos(cosAngle(kCA, lifted, g)) / lvx::geom::kPlaceRadPerDeg, 71.0, 1e-6);
}

TEST(PlaceAtomPosition, NegativeLengthPlacesOnTheOppositeSideOfC) {
    PlaceFrame plus = frameOf(kO, kC, kCA);
    PlaceFrame minus = frameOf(kO, kC, kCA);
    const Point3 d = lvx::PlaceAtomPosition(plus, 295.04, 69.98, 1.5);
    const Point3 e = lvx::PlaceAtomPosition(minus, 295.04, 69.98, -1.5);
    EXPECT_NEAR(distance(kCA, e), 1.5, 1e-12);
    EXPECT_NEAR(e.X - kCA.X, -(d.X - kCA.X), 1e-12);
    EXPECT_NEAR(e.Y - kCA.Y, -(d.Y - kCA.Y), 1e-12);
    EXPECT_NEAR(e.Z - kCA.Z, -(d.Z - kCA.Z), 1e-12);
}

TEST(PlaceAtomPosition, SkipsTheFirstTurnWhenCIsLevelWithB) {
    const Point3 b{1.0, 2.0, 3.0};
    for (double dz : {0.0, 5e-11, -9e-11}) {
        SCOPED_TRACE(dz);
        const Point3 c{b.X + 0.5, b.Y + 1.2, b.Z + dz};
        PlaceFrame f = frameOf({0.0, 0.0, 0.0}, b, c);
        const Point3 d = lvx::PlaceAtomPosition(f, 30.0, 100.0, 1.0);
        // No turn about x: C keeps its y, so it is not brought into the XZ plane.
        EXPECT_NEAR(f.RefAtomC.Y, 1.2, 1e-15);
        EXPECT_TRUE(std::isfinite(d.X) && std::isfinite(d.Y) && std::isfinite(d.Z));
    }
}

TEST(PlaceAtomPosition, SkipsTheSecondTurnWhenCIsAboveB) {
    const Point3 b{1.0, 2.0, 3.0};
    for (double dx : {0.0, 5e-11}) {
        SCOPED_TRACE(dx);
        const Point3 c{b.X + dx, b.Y, b.Z + 1.4};
        PlaceFrame f = frameOf({2.0, 3.0, 2.0}, b, c);
        const Point3 d = lvx::PlaceAtomPosition(f, 30.0, 110.0, 1.0);
        EXPECT_NEAR(f.RefAtomC.X, dx, 1e-15);
        EXPECT_NEAR(distance(c, d), 1.0, 1e-9);
        EXPECT_NEAR(cosAngle(b, c, d), std::cos(110.0 * lvx::geom::kPlaceRadPerDeg), 1e-9);
    }
}

TEST(PlaceAtomPosition, ZeroDivisorsStillGiveAFinitePositionAtTheLength) {
    const Point3 b{0.0, 0.0, 0.0};
    struct Case {
        const char* what;
        Point3 a, c;
    };
    const Case cases[] = {
        {"C level with B along x", {0.0, 1.0, 1.0}, {1.3, 0.0, 0.0}},
        {"A on the yz plane", {0.0, 1.0, 0.5}, {0.0, 0.0, 1.4}},
        {"A on the axis", {0.0, 0.0, 2.5}, {0.0, 0.0, 1.4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlaceFrame f = frameOf(c.a, b, c.c);
        const Point3 d = lvx::PlaceAtomPosition(f, 60.0, 109.0, 1.1);
        ASSERT_TRUE(std::isfinite(d.X) && std::isfinite(d.Y) && std::isfinite(d.Z));
        EXPECT_NEAR(distance(c.c, d), 1.1, 1e-9);
    }
}

struct TurnCase {
    const char* what;
    void (*turn)(double, Point3&);
    Point3 in, out;
};

TEST(AxisTurns, QuarterTurnsFollowTheRightHandRule) {
    const double quarter = lvx::geom::kPi / 2.0;
    const TurnCase cases[] = {
        {"x turns y to z", lvx::RotateX, {0, 1, 0}, {0, 0, 1}},
        {"x turns z to -y", lvx::RotateX, {0, 0, 1}, {0, -1, 0}},
        {"x keeps x", lvx::RotateX, {2, 0, 0}, {2, 0, 0}},
        {"y turns z to x", lvx::RotateY, {0, 0, 1}, {1, 0, 0}},
        {"y turns x to -z", lvx::RotateY, {1, 0, 0}, {0, 0, -1}},
        {"y keeps y", lvx::RotateY, {0, 3, 0}, {0, 3, 0}},
        {"z turns x to y", lvx::RotateZ, {1, 0, 0}, {0, 1, 0}},
        {"z turns y to -x", lvx::RotateZ, {0, 1, 0}, {-1, 0, 0}},
        {"z keeps z", lvx::RotateZ, {0, 0, 4}, {0, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Point3 p = c.in;
        c.turn(quarter, p);
        EXPECT_NEAR(p.X, c.out.X, 1e-15);
        EXPECT_NEAR(p.Y, c.out.Y, 1e-15);
        EXPECT_NEAR(p.Z, c.out.Z, 1e-15);
    }
}

TEST(AxisTurns, TurningBackRestoresThePoint) {
    for (auto turn : {lvx::RotateX, lvx::RotateY, lvx::RotateZ}) {
        Point3 p{1.25, -2.5, 3.75};
        turn(0.7, p);
        EXPECT_NEAR(norm(p), norm({1.25, -2.5, 3.75}), 1e-12);
        turn(-0.7, p);
        EXPECT_NEAR(p.X, 1.25, 1e-12);
        EXPECT_NEAR(p.Y, -2.5, 1e-12);
        EXPECT_NEAR(p.Z, 3.75, 1e-12);
    }
}

TEST(Com2Pnt, ReplacesEveryCommaByAPoint) {
    EXPECT_EQ(lvx::Com2Pnt("11,944083"), "11.944083");
    EXPECT_EQ(lvx::Com2Pnt("-0,5"), "-0.5");
    EXPECT_EQ(lvx::Com2Pnt("1,2,3"), "1.2.3");
    EXPECT_EQ(lvx::Com2Pnt("7.699873"), "7.699873");
    EXPECT_EQ(lvx::Com2Pnt(""), "");
}

struct TextCase {
    double value;
    const char* expected;
};

TEST(SingleText, SevenSignificantDigitsWithoutTrailingZeros) {
    const TextCase cases[] = {
        {11.944083, "11.94408"},
        {7.699873, "7.699873"},
        {1.043032, "1.043032"},
        {-1.2345678, "-1.234568"},
        {2.5, "2.5"},
        {3.0, "3"},
        {-12.0, "-12"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {1.1, "1.1"},
        {0.1, "0.1"},
        {0.0, "0"},
        {-0.0, "0"},
        {123.456789, "123.4568"},
        {0.000123456789, "0.0001234568"},
        {0.00001234568, "0.00001234568"},
        {-0.00002, "-0.00002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(lvx::SingleText(c.value), c.expected);
    }
}

// A stream locale with a decimal comma, as some users have.
struct CommaPunct : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SingleText, WritesAPointWhateverTheLocale) {
    const std::locale saved =
        std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    const bool haveCommaCLocale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(lvx::SingleText(11.944083), "11.94408");
    EXPECT_EQ(lvx::PlacedCoordinateText(-1.2345678, CoordAxis::Z), "-1.234");
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(saved);
    if (!haveCommaCLocale) {
        GTEST_LOG_(INFO) << "no de_DE locale here; checked with a comma stream locale only";
    }
}

struct CutCase {
    double value;
    CoordAxis axis;
    const char* expected;
};

TEST(PlacedCoordinateText, CutsToSixOrFiveCharactersWithoutRounding) {
    const CutCase cases[] = {
        {11.944083, CoordAxis::X, "11.944"},  {7.699873, CoordAxis::Y, "7.6998"},
        {1.043032, CoordAxis::Z, "1.043"},    {-1.2345678, CoordAxis::Z, "-1.234"},
        {-1.2345678, CoordAxis::X, "-1.234"}, {7.699999, CoordAxis::X, "7.6999"},
        {2.5, CoordAxis::Z, "2.5"},           {2.5, CoordAxis::X, "2.5"},
        {12.3456, CoordAxis::Z, "12.34"},     {-12.3456, CoordAxis::Z, "-12.34"},
        {0.9185382, CoordAxis::Z, "0.918"},   {0.9185382, CoordAxis::Y, "0.9185"},
        {123.456789, CoordAxis::Y, "123.45"}, {0.0, CoordAxis::Z, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(lvx::PlacedCoordinateText(c.value, c.axis), c.expected);
    }
}

TEST(PlacedAtomRecord, WritesTheH2RecordColumnByColumn) {
    const std::string r = lvx::PlacedAtomRecord("H2 ", {11.944083, 7.699873, 1.043032});
    EXPECT_EQ(r, "ATOM     13  H2  GLY     1      11.944  7.6998   1.043");
    ASSERT_EQ(r.size(), 54u);
    // Record columns are 1-based: column n is r[n - 1].
    EXPECT_EQ(r.substr(0, 4), "ATOM");
    EXPECT_EQ(r.substr(6, 5), "   13");
    EXPECT_EQ(r.substr(11, 5), "  H2 "); // the atom name field, columns 12-16
    EXPECT_EQ(r.substr(17, 3), "GLY");
    EXPECT_EQ(r.substr(22, 4), "   1");
    EXPECT_EQ(r.substr(32, 6), "11.944"); // ends in column 38
    EXPECT_EQ(r.substr(40, 6), "7.6998"); // ends in column 46
    EXPECT_EQ(r.substr(49, 5), "1.043");  // ends in column 54
    EXPECT_DOUBLE_EQ(lvx::ReadCoordinate(r.substr(30, 8)), 11.944);
    EXPECT_DOUBLE_EQ(lvx::ReadCoordinate(r.substr(38, 8)), 7.6998);
    EXPECT_DOUBLE_EQ(lvx::ReadCoordinate(r.substr(46, 8)), 1.043);
}

TEST(PlacedAtomRecord, NegativeAndShortCoordinatesStayRightAlignedIn54Columns) {
    const std::string r = lvx::PlacedAtomRecord("OG1", {2.5, -0.25, -1.2345678});
    ASSERT_EQ(r.size(), 54u);
    EXPECT_EQ(r.substr(13, 3), "OG1");
    EXPECT_EQ(r.substr(30, 8), "     2.5");
    EXPECT_EQ(r.substr(38, 8), "   -0.25");
    EXPECT_EQ(r.substr(46, 8), "  -1.234"); // two blanks, then columns 49-54
}

TEST(AppendRecord, AddsOneBlankAfterA54ColumnLastRecord) {
    const std::string record = lvx::PlacedAtomRecord("H1 ", {1.0, 2.0, 3.0});
    std::string text = record;
    lvx::AppendRecord(text, record);
    EXPECT_EQ(text.size(), 54u + 55u);
    EXPECT_EQ(text[54], ' ');
    EXPECT_EQ(text.substr(55, 4), "ATOM");
    lvx::AppendRecord(text, record);
    EXPECT_EQ(text.size(), 54u + 2 * 55u);
    EXPECT_EQ(text.substr(110, 4), "ATOM");
}

TEST(AppendRecord, KeepsTheStrideAfterA55ColumnLastRecordAndOnAnEmptyText) {
    const std::string record = lvx::PlacedAtomRecord("H1 ", {1.0, 2.0, 3.0});
    std::string text = record + " ";
    lvx::AppendRecord(text, record);
    EXPECT_EQ(text.substr(55, 4), "ATOM");
    std::string empty;
    lvx::AppendRecord(empty, record);
    EXPECT_EQ(empty, record);
}

// Records the window calls a placement makes, in order.
class CallLogHost : public lvx::CanvasHost {
public:
    explicit CallLogHost(lvx::Canvas& canvas) : CanvasHost(canvas) {}
    void ResetButton() override { calls.push_back("reset"); }
    void RefreshPicture() override { calls.push_back("refresh"); }
    std::vector<std::string> calls;
};

struct BackboneFixture {
    std::unique_ptr<lvx::MoleculeModel> m = std::make_unique<lvx::MoleculeModel>();
    lvx::test::RecordingCanvas canvas;
    CallLogHost host{canvas};

    BackboneFixture() {
        m->Text.MolText = std::string(lvx::TplBackbone);
        lvx::LoadMolecule(*m, host);
        host.calls.clear();
    }
    Point3 atom(int k) const {
        return {m->Atoms.ModelX[k], m->Atoms.ModelY[k], m->Atoms.ModelZ[k]};
    }
};

TEST(PlaceAtom, AppendsOneRecordReloadsThenResetsAndShowsThePicture) {
    BackboneFixture f;
    const std::string before = f.m->Text.MolText;
    f.m->Place.RefAtomA = f.atom(3);
    f.m->Place.RefAtomB = f.atom(2);
    f.m->Place.RefAtomC = f.atom(1);
    lvx::PlaceAtom(*f.m, f.host, -179.98, 289.0, 1.0, "H2 ");

    const std::string record = "ATOM     13  H2  GLY     1      11.944  7.6998   1.043";
    EXPECT_EQ(f.m->Text.MolText, before + " " + record);
    EXPECT_EQ(f.m->Text.NewRecord, record);
    EXPECT_EQ(f.m->Flags.MolReady, 1);
    ASSERT_EQ(f.m->Atoms.AtomCount, 6);
    EXPECT_EQ(f.m->Atoms.AtomName[6], "  H2 ");
    EXPECT_DOUBLE_EQ(f.m->Atoms.ModelX[6], 11.944);
    EXPECT_DOUBLE_EQ(f.m->Atoms.ModelY[6], 7.6998);
    EXPECT_DOUBLE_EQ(f.m->Atoms.ModelZ[6], 1.043);
    // PlacedAtom keeps the computed value, not the text read back.
    EXPECT_NEAR(f.m->Place.PlacedAtom.X, 11.944083, 1e-6);
    EXPECT_NEAR(f.m->Place.PlacedAtom.Y, 7.699873, 1e-6);
    const std::vector<std::string> calls = {"reset", "refresh"};
    EXPECT_EQ(f.host.calls, calls);
}

TEST(PlaceAtom, EachPlacementKeepsTheStrideOfTheWholeText) {
    BackboneFixture f;
    for (int i = 0; i < 3; ++i) {
        f.m->Place.RefAtomA = f.atom(3);
        f.m->Place.RefAtomB = f.atom(2);
        f.m->Place.RefAtomC = f.atom(1);
        lvx::PlaceAtom(*f.m, f.host, 60.0 * i, 289.0, 1.0, "H1 ");
    }
    EXPECT_EQ(f.m->Atoms.AtomCount, 8);
    EXPECT_EQ(f.m->Text.MolText.size(), 5u * 55 - 1 + 3 * 55);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(f.m->Text.MolText.substr(55 * (k - 1), 4), "ATOM");
    }
    EXPECT_EQ(f.host.calls.size(), 6u);
}

TEST(PlaceAtom, AtomBelowZeroGetsTheLongerZText) {
    BackboneFixture f;
    // The N-terminal frame lowered by 2.5 angstrom puts H2 at z = -1.456968,
    // written cut, not rounded.
    Point3 a = f.atom(3), b = f.atom(2), c = f.atom(1);
    for (Point3* p : {&a, &b, &c}) {
        p->Z -= 2.5;
    }
    f.m->Place.RefAtomA = a;
    f.m->Place.RefAtomB = b;
    f.m->Place.RefAtomC = c;
    lvx::PlaceAtom(*f.m, f.host, -179.98, 289.0, 1.0, "H2 ");
    ASSERT_LT(f.m->Place.PlacedAtom.Z, 0.0);
    EXPECT_EQ(f.m->Text.NewRecord.size(), 54u);
    EXPECT_EQ(f.m->Text.NewRecord.substr(46, 8), "  -1.456");
    EXPECT_DOUBLE_EQ(f.m->Atoms.ModelZ[6], -1.456);
}

} // namespace
