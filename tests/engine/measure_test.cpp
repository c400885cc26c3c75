#include "lorvane/measure.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <random>
#include <string>

namespace {

using lvx::Point3;
using lvx::geom::kRadPerDeg;
using lvx::test::appendRecord;
using lvx::test::atomRecord;
using lvx::test::newModel;
using lvx::test::RecordingHost;

// The readouts' degrees per radian and quarter turn, typed in here so that the
// tests pin the values the readouts were fixed with.
constexpr double kReadoutScale = 57.29588295131;
constexpr double kReadoutQuarterTurn = 1.5708;

void setAtom(lvx::MoleculeModel& m, int k, const char* name, const char* res, std::int16_t resNum,
             Point3 p) {
    m.Atoms.AtomName[k] = name;
    m.Atoms.ResName[k] = res;
    m.Atoms.ResNum[k] = resNum;
    m.Atoms.ModelX[k] = p.X;
    m.Atoms.ModelY[k] = p.Y;
    m.Atoms.ModelZ[k] = p.Z;
    if (k > m.Atoms.AtomCount) {
        m.Atoms.AtomCount = static_cast<std::int16_t>(k);
    }
}

// The four picks of the measurement buttons, as picking leaves them.
void pick(lvx::MoleculeModel& m, std::initializer_list<int> atoms) {
    Point3* points[] = {&m.Pick.WorkPt1, &m.Pick.WorkPt2, &m.Pick.WorkPt3, &m.Pick.WorkPt4};
    std::int16_t* numbers[] = {&m.Pick.PickAtom1, &m.Pick.PickAtom2, &m.Pick.PickAtom3,
                               &m.Pick.PickAtom4};
    int slot = 0;
    for (int k : atoms) {
        *points[slot] = {m.Atoms.ModelX[k], m.Atoms.ModelY[k], m.Atoms.ModelZ[k]};
        *numbers[slot] = static_cast<std::int16_t>(k);
        ++slot;
    }
}

double torsionIn(lvx::MoleculeModel& m, Point3 p1, Point3 p2, Point3 p3, Point3 p4) {
    RecordingHost host;
    m.Pick.WorkPt1 = p1;
    m.Pick.WorkPt2 = p2;
    m.Pick.WorkPt3 = p3;
    m.Pick.WorkPt4 = p4;
    lvx::MeasureTorsion(m, host);
    return m.Measure.LastTorsion;
}

double torsionOf(Point3 p1, Point3 p2, Point3 p3, Point3 p4) {
    auto m = newModel();
    return torsionIn(*m, p1, p2, p3, p4);
}

double angleOf(Point3 p1, Point3 p2, Point3 p3) {
    auto m = newModel();
    RecordingHost host;
    m->Pick.WorkPt1 = p1;
    m->Pick.WorkPt2 = p2;
    m->Pick.WorkPt3 = p3;
    lvx::MeasureAngle(*m, host);
    return m->Measure.LastAngle;
}

// Signed dihedral in radians by the cross-product formula, for comparison.
double referenceDihedral(Point3 p1, Point3 p2, Point3 p3, Point3 p4) {
    auto sub = [](Point3 a, Point3 b) { return Point3{a.X - b.X, a.Y - b.Y, a.Z - b.Z}; };
    auto cross = [](Point3 a, Point3 b) {
        return Point3{a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
    };
    auto dot = [](Point3 a, Point3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; };
    const Point3 b1 = sub(p2, p1), b2 = sub(p3, p2), b3 = sub(p4, p3);
    const Point3 n1 = cross(b1, b2), n2 = cross(b2, b3);
    const double len2 = std::sqrt(dot(b2, b2));
    return std::atan2(dot(b2, cross(n1, n2)) / len2, dot(n1, n2));
}

TEST(FormatReadoutNumber, TwoDigitsBeforeAndExactlyTwoAfter) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1.458, "01.46"}, {1.46, "01.46"},         {123.4, "123.40"},    {-57.0, "-57.00"},
        {0.0, "00.00"},   {-0.004, "00.00"},       {0.125, "00.13"},     {-0.125, "-00.13"},
        {9.999, "10.00"}, {-1.5, "-01.50"},        {180.0003, "180.00"}, {99.995, "100.00"},
        {1.005, "01.00"}, {12345.678, "12345.68"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(lvx::FormatReadoutNumber(c.value), c.text);
    }
    EXPECT_EQ(lvx::FormatReadoutNumber(1.458, ","), "01,46");
    EXPECT_EQ(lvx::FormatReadoutNumber(-57.0, "\u066B"), "-57\u066B00");
}

TEST(MeasureDistance, ReadoutShowsNamesNumberAndResidues) {
    auto m = newModel();
    RecordingHost host;
    setAtom(*m, 1, "  N  ", "GLY", 1, {0.0, 0.0, 0.0});
    setAtom(*m, 2, "  CA ", "ALA", 47, {0.0, 1.46, 0.0});
    pick(*m, {1, 2});
    m->Measure.ReadoutOn = -1;
    lvx::MeasureDistance(*m, host);
    EXPECT_DOUBLE_EQ(m->Measure.LastDistance, 1.46);
    EXPECT_EQ(host.Readout, "  N   -  CA : 01.46 Angs \n   GLY 1 - ALA 47");
}

TEST(MeasureDistance, ReadoutTakesTheLocalesWholeSeparator) {
    struct LocaleCase {
        const char* locale;
        const char* readout;
    };
    // ps_AF writes its decimal point as U+066B, two bytes in UTF-8.
    constexpr LocaleCase kCases[] = {
        {"ps_AF.UTF-8", "  N   -  CA : 01\u066B46 Angs \n   GLY 1 - ALA 47"},
        {"de_DE.UTF-8", "  N   -  CA : 01,46 Angs \n   GLY 1 - ALA 47"},
        {"C", "  N   -  CA : 01.46 Angs \n   GLY 1 - ALA 47"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.locale);
        if (std::setlocale(LC_ALL, c.locale) == nullptr) {
            ADD_FAILURE() << "locale " << c.locale << " is not installed (package locales-all)";
            continue;
        }
        auto m = newModel();
        RecordingHost host;
        setAtom(*m, 1, "  N  ", "GLY", 1, {0.0, 0.0, 0.0});
        setAtom(*m, 2, "  CA ", "ALA", 47, {0.0, 1.46, 0.0});
        pick(*m, {1, 2});
        m->Measure.ReadoutOn = -1;
        lvx::MeasureDistance(*m, host);
        std::setlocale(LC_ALL, "C");
        EXPECT_EQ(host.Readout, c.readout);
    }
}

TEST(MeasureDistance, SilentCallOnlyEmptiesTheReadout) {
    auto m = newModel();
    RecordingHost host;
    m->Pick.WorkPt1 = {1.0, 2.0, 3.0};
    m->Pick.WorkPt2 = {4.0, 6.0, 3.0};
    lvx::MeasureDistance(*m, host);
    EXPECT_DOUBLE_EQ(m->Measure.LastDistance, 5.0);
    EXPECT_EQ(host.Readout, "");
}

TEST(MeasureDistance, SameAtomTwiceReadsZero) {
    auto m = newModel();
    RecordingHost host;
    setAtom(*m, 1, "  N  ", "GLY", 1, {3.0, 2.0, 1.0});
    pick(*m, {1, 1});
    m->Measure.ReadoutOn = -1;
    lvx::MeasureDistance(*m, host);
    EXPECT_EQ(m->Measure.LastDistance, 0.0);
    EXPECT_EQ(host.Readout, "  N   -  N  : 00.00 Angs \n   GLY 1 - GLY 1");
}

TEST(MeasureAngle, BondAngleAtTheMiddlePick) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = std::string(lvx::TplGeneric);
    lvx::LoadMolecule(*m, host);
    pick(*m, {1, 2, 3});
    m->Measure.ReadoutOn = -1;
    lvx::MeasureAngle(*m, host);
    const auto& p = m->Pick;
    const double ax = p.WorkPt1.X - p.WorkPt2.X, ay = p.WorkPt1.Y - p.WorkPt2.Y,
                 az = p.WorkPt1.Z - p.WorkPt2.Z;
    const double bx = p.WorkPt3.X - p.WorkPt2.X, by = p.WorkPt3.Y - p.WorkPt2.Y,
                 bz = p.WorkPt3.Z - p.WorkPt2.Z;
    const double cosine = (ax * bx + ay * by + az * bz) / (std::sqrt(ax * ax + ay * ay + az * az) *
                                                           std::sqrt(bx * bx + by * by + bz * bz));
    // The readouts' quarter turn and scale differ slightly from exact values.
    EXPECT_NEAR(m->Measure.LastAngle, std::acos(cosine) / kRadPerDeg, 1e-3);
    EXPECT_GT(m->Measure.LastAngle, 100.0);
    EXPECT_LT(m->Measure.LastAngle, 120.0);
    const std::string number = lvx::FormatReadoutNumber(m->Measure.LastAngle);
    EXPECT_EQ(host.Readout, "  N   -  CA  -  C  : " + number + " Deg \n   GLY 1 - GLY 1 - GLY 1");
}

TEST(MeasureAngle, UsesTheGivenConstants) {
    const double c = 0.3;
    const double expected =
        (std::atan(-c / std::sqrt(1 - c * c)) + kReadoutQuarterTurn) * kReadoutScale;
    // Unit arms at the origin with cosine 0.3.
    const double angle = angleOf({1, 0, 0}, {0, 0, 0}, {c, std::sqrt(1 - c * c), 0});
    EXPECT_NEAR(angle, expected, 1e-9);
}

TEST(MeasureAngle, UndefinedAnglesReportDefinedValues) {
    const struct {
        const char* what;
        Point3 p1, p2, p3;
        double expected;
    } cases[] = {
        {"vertex twice", {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0.0},
        {"end on vertex", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 0.0},
        {"all three the same", {2, 2, 2}, {2, 2, 2}, {2, 2, 2}, 0.0},
        {"straight line", {-1, 0, 0}, {0, 0, 0}, {2, 0, 0}, 180.0},
        {"folded back", {1, 0, 0}, {0, 0, 0}, {2, 0, 0}, 0.0},
        {"ends coincide", {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double a = angleOf(c.p1, c.p2, c.p3);
        EXPECT_TRUE(std::isfinite(a));
        EXPECT_NEAR(a, c.expected, 1e-3);
    }
}

TEST(MeasureTorsion, SignFollowsTheUsualConvention) {
    const struct {
        Point3 p4;
        double expected;
    } cases[] = {
        {{1, 0, 1}, 0.0},    {{0, 1, 1}, 90.0}, {{-1, 0, 1}, 180.0},
        {{0, -1, 1}, -90.0}, {{1, 1, 1}, 45.0}, {{-1, -1, 1}, -135.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        const double t = torsionOf({1, 0, 0}, {0, 0, 0}, {0, 0, 1}, c.p4);
        EXPECT_NEAR(t, c.expected * kReadoutScale * kRadPerDeg, 1e-9);
    }
}

TEST(MeasureTorsion, MatchesTheCrossProductFormulaOnRandomPoints) {
    std::mt19937 rng(20261215);
    std::uniform_real_distribution<double> coord(-20.0, 20.0);
    auto m = newModel();
    for (int n = 0; n < 2000; ++n) {
        const Point3 p[4] = {{coord(rng), coord(rng), coord(rng)},
                             {coord(rng), coord(rng), coord(rng)},
                             {coord(rng), coord(rng), coord(rng)},
                             {coord(rng), coord(rng), coord(rng)}};
        const double expected = referenceDihedral(p[0], p[1], p[2], p[3]) * kReadoutScale;
        const double t = torsionIn(*m, p[0], p[1], p[2], p[3]);
        double diff = std::fabs(t - expected);
        diff = std::min(diff, std::fabs(diff - 360.0 * kReadoutScale * kRadPerDeg));
        ASSERT_LT(diff, 1e-7) << n;
        ASSERT_GT(t, -180.001);
        ASSERT_LE(t, 180.001);
    }
}

TEST(MeasureTorsion, UndefinedTorsionsReportZero) {
    const struct {
        const char* what;
        Point3 p1, p2, p3, p4;
    } cases[] = {
        {"central atoms coincide", {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 1}},
        {"first atom on the axis", {0, 0, -1}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}},
        {"last atom on the axis", {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 3}},
        {"first atom on P2", {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {0, 1, 1}},
        {"all four the same", {1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {"tilted line", {-1, -2, -3}, {0, 0, 0}, {1, 2, 3}, {5, 1, 0}},
        {"all in one line", {-1, -1, 0}, {0, 0, 0}, {1, 1, 0}, {2, 2, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(torsionOf(c.p1, c.p2, c.p3, c.p4), 0.0);
    }
}

// A small chain whose four atoms carry the given codes, with a torsion of
// +60 degrees about the middle bond.
std::unique_ptr<lvx::MoleculeModel> chain(const char* n1, const char* n2, const char* n3,
                                          const char* n4) {
    auto m = newModel();
    const double a = 60.0 * kRadPerDeg;
    setAtom(*m, 1, n1, "ALA", 1, {1.0, 0.0, 0.0});
    setAtom(*m, 2, n2, "ALA", 2, {0.0, 0.0, 0.0});
    setAtom(*m, 3, n3, "ALA", 2, {0.0, 0.0, 1.5});
    setAtom(*m, 4, n4, "ALA", 2, {std::cos(a), std::sin(a), 1.5});
    pick(*m, {1, 2, 3, 4});
    m->Text.MolText = "some molecule";
    return m;
}

TEST(MeasureTorsion, LabelsBackboneAngles) {
    const struct {
        const char* names[4];
        const char* label;
    } cases[] = {
        {{"  C  ", "  N  ", "  CA ", "  C  "}, "PHI > "},
        {{"  N  ", "  CA ", "  C  ", "  N  "}, "PSI > "},
        {{"  C  ", "  N  ", "  CA1", "  C  "}, "PHI > "},
        {{"  C! ", "  N! ", "  CA2", "  C  "}, "Tor > "},
        {{"  N  ", "  CA ", "  C  ", "  O  "}, "Tor > "},
        {{"  CB ", "  CA ", "  N  ", "  C  "}, "Tor > "},
        {{"  c  ", "  n  ", "  ca ", "  c  "}, "Tor > "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        auto m = chain(c.names[0], c.names[1], c.names[2], c.names[3]);
        EXPECT_EQ(lvx::TorsionLabel(*m), c.label);
        RecordingHost host;
        m->Measure.ReadoutOn = -1;
        lvx::MeasureTorsion(*m, host);
        EXPECT_EQ(host.Readout.substr(0, 6), c.label);
    }
}

TEST(MeasureTorsion, ReadoutListsTheFourAtomsAndResidues) {
    auto m = chain("  C  ", "  N  ", "  CA ", "  C  ");
    RecordingHost host;
    m->Measure.ReadoutOn = -1;
    lvx::MeasureTorsion(*m, host);
    EXPECT_NEAR(m->Measure.LastTorsion, 60.0 * kReadoutScale * kRadPerDeg, 1e-9);
    EXPECT_EQ(host.Readout, "PHI >   C   -  N   -  CA  -  C  : 60.00 Deg \n"
                            "   ALA 1 - ALA 2 - ALA 2 - ALA 2");
}

TEST(FixPhiPsiSign, ForcesTheSignOfTheBuiltInSecondaryStructures) {
    const struct {
        const char* molecule;
        std::int16_t kind;
        double before, after;
    } cases[] = {
        {"alfa", 0, 57.0, -57.0},   {"alfa", 0, -57.0, -57.0},    {"alfb", 0, 10.0, -10.0},
        {"beta", 0, 119.0, -119.0}, {"pbs", 0, 5.0, -5.0},        {"apbs", 0, 5.0, -5.0},
        {"alfa", 1, 47.0, -47.0},   {"alfb", 1, -47.0, -47.0},    {"beta", 1, -113.0, 113.0},
        {"betb", 1, -1.0, 1.0},     {"pbs", 1, 113.0, 113.0},     {"apbs", 1, -2.0, 2.0},
        {"other", 0, 57.0, 57.0},   {"other", 1, -113.0, -113.0}, {"alfa", 2, 57.0, 57.0},
        {"beta", 0, 0.0, 0.0},      {"alfa", 1, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.molecule) + " kind " + std::to_string(c.kind));
        auto m = newModel();
        m->Templates.TplAlfa = "alfa";
        m->Templates.TplAlfb = "alfb";
        m->Templates.TplBeta = "beta";
        m->Templates.TplBetb = "betb";
        m->Templates.TplPbs = "pbs";
        m->Templates.TplApbs = "apbs";
        m->Text.MolText = c.molecule;
        m->Measure.LastTorsion = c.before;
        lvx::FixPhiPsiSign(*m, c.kind);
        EXPECT_EQ(m->Measure.LastTorsion, c.after);
    }
}

TEST(FixPhiPsiSign, EmptyTextIsNoTemplate) {
    auto m = newModel();
    m->Measure.LastTorsion = 57.0;
    lvx::FixPhiPsiSign(*m, 0);
    EXPECT_EQ(m->Measure.LastTorsion, 57.0);
}

TEST(MeasureTorsion, PhiOfABuiltInHelixIsNeverPositive) {
    auto m = chain("  C  ", "  N  ", "  CA ", "  C  ");
    m->Templates.TplAlfa = m->Text.MolText;
    RecordingHost host;
    lvx::MeasureTorsion(*m, host);
    EXPECT_LT(m->Measure.LastTorsion, 0.0);
    m->Text.MolText += " ";
    lvx::MeasureTorsion(*m, host);
    EXPECT_GT(m->Measure.LastTorsion, 0.0);
}

struct ButtonCase {
    const char* name;
    void (*click)(lvx::MoleculeModel&, lvx::ViewHost&);
    const char* readoutStart;
};

const ButtonCase kButtons[] = {
    {"Distance", lvx::Bt3_Dts_Click, "  N   -  CA : 01.46 Angs "},
    {"Angle", lvx::Bt3_Ang_Click, "  N   -  CA  -  C  : "},
    {"Torsion", lvx::Bt3_Trg_Click, "Tor >   N   -  CA  -  C   -  O  : "},
};

std::unique_ptr<lvx::MoleculeModel> fourAtoms() {
    auto m = newModel();
    setAtom(*m, 1, "  N  ", "GLY", 1, {0.0, 0.0, 0.0});
    setAtom(*m, 2, "  CA ", "GLY", 1, {1.46, 0.0, 0.0});
    setAtom(*m, 3, "  C  ", "GLY", 1, {2.0, 1.4, 0.0});
    setAtom(*m, 4, "  O  ", "GLY", 1, {3.0, 1.4, 1.0});
    pick(*m, {1, 2, 3, 4});
    return m;
}

TEST(MeasurementButtons, WithoutAMoleculeOnlyBeep) {
    for (const ButtonCase& b : kButtons) {
        SCOPED_TRACE(b.name);
        auto m = fourAtoms();
        RecordingHost host;
        m->Pick.PickCount = 2;
        m->Flags.LabelsOn = 1;
        b.click(*m, host);
        EXPECT_EQ(host.ClosePanelsCalls, 1);
        EXPECT_EQ(host.BeepCalls, 1);
        EXPECT_EQ(host.Readout, "previous readout");
        EXPECT_EQ(m->Pick.PickCount, 2);
        EXPECT_EQ(m->Flags.LabelsOn, 1);
    }
}

TEST(MeasurementButtons, MeasureWriteTheReadoutAndStartPickingAgain) {
    for (const ButtonCase& b : kButtons) {
        SCOPED_TRACE(b.name);
        auto m = fourAtoms();
        RecordingHost host;
        m->Flags.MolReady = 1;
        m->Flags.LabelsOn = 1;
        m->Pick.PickCount = 3;
        b.click(*m, host);
        EXPECT_EQ(host.BeepCalls, 0);
        EXPECT_EQ(host.ClosePanelsCalls, 1);
        EXPECT_EQ(host.Readout.rfind(b.readoutStart, 0), 0u) << host.Readout;
        EXPECT_EQ(m->Measure.ReadoutOn, 0);
        EXPECT_EQ(m->Pick.PickCount, 0);
        EXPECT_EQ(m->Flags.LabelsOn, 0);
    }
}

TEST(MeasurementButtons, TorsionRightAfterALoadUsesWhatTheParseLeft) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = std::string(lvx::TplGeneric);
    lvx::LoadMolecule(*m, host);
    m->Flags.MolReady = 1;
    // The parse leaves atoms 10 and 9 in the first two work points, atom 10
    // and 2 as the first two picks; the last two were never set.
    const Point3 o2{m->Atoms.ModelX[10], m->Atoms.ModelY[10], m->Atoms.ModelZ[10]};
    m->Pick.WorkPt3 = {0.0, 1.0, 0.0};
    m->Pick.WorkPt4 = {1.0, 1.0, 1.0};
    lvx::Bt3_Trg_Click(*m, host);
    const double expected =
        referenceDihedral(o2, {m->Atoms.ModelX[9], m->Atoms.ModelY[9], m->Atoms.ModelZ[9]},
                          m->Pick.WorkPt3, m->Pick.WorkPt4) *
        kReadoutScale;
    EXPECT_NEAR(m->Measure.LastTorsion, expected, 1e-9);
    EXPECT_EQ(host.Readout,
              "Tor >   O2  -  CA  - -: " + lvx::FormatReadoutNumber(m->Measure.LastTorsion) +
                  " Deg \n   GLY 1 - GLY 1 -  0 -  0");
}

} // namespace
