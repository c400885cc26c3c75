#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using lvx::kBlack;
using lvx::kWhite;
using lvx::LineStyle;
using lvx::OleColour;
using lvx::rgbColour;
using lvx::test::CallKind;
using lvx::test::DrawCall;
using lvx::test::RecordingHost;

constexpr OleColour kGrey = rgbColour(192, 192, 192);
constexpr OleColour kCarbon = rgbColour(0, 240, 80);
constexpr OleColour kNitrogen = rgbColour(60, 60, 240);
constexpr OleColour kOxygen = rgbColour(240, 0, 0);
constexpr OleColour kSulphur = rgbColour(218, 165, 32);
constexpr OleColour kPhosphorus = rgbColour(160, 32, 240);
constexpr OleColour kPlaceholder = rgbColour(255, 20, 147);
constexpr OleColour kRed = rgbColour(255, 0, 0);
constexpr OleColour kGreen = rgbColour(0, 255, 0);
constexpr double kTolerance = 1e-9;

// A molecule set up by hand: names, model (= view) coordinates, bonds. Screen
// points come from the real fit and projection, or are set directly.
struct HandMolecule {
    std::unique_ptr<lvx::MoleculeModel> m = lvx::test::newModel();

    int Atom(const char* name, double x, double y, double z = 0.0) {
        lvx::AtomTable& at = m->Atoms;
        const int i = ++at.AtomCount;
        at.AtomName[i] = name;
        at.ModelX[i] = at.ViewX[i] = x;
        at.ModelY[i] = at.ViewY[i] = y;
        at.ModelZ[i] = at.ViewZ[i] = z;
        at.ScreenX[i] = x;
        at.ScreenY[i] = y;
        return i;
    }
    void Bond(int a, int b) {
        const int k = ++m->Bonds.BondCount;
        m->Bonds.BondA[k] = static_cast<std::int16_t>(a);
        m->Bonds.BondB[k] = static_cast<std::int16_t>(b);
    }
    void HBond(int a, int b) {
        const int k = ++m->HBonds.HBondCount;
        m->HBonds.HBondA[k] = static_cast<std::int16_t>(a);
        m->HBonds.HBondB[k] = static_cast<std::int16_t>(b);
    }
};

std::unique_ptr<lvx::MoleculeModel> Loaded(std::string_view text, RecordingHost& host) {
    auto m = lvx::test::newModel();
    m->Text.MolText = std::string(text);
    lvx::LoadMolecule(*m, host);
    return m;
}

std::vector<DrawCall> Of(const std::vector<DrawCall>& calls, CallKind kind) {
    std::vector<DrawCall> out;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                 [kind](const DrawCall& c) { return c.Kind == kind; });
    return out;
}

bool Near(double a, double b) {
    return std::fabs(a - b) < kTolerance;
}

bool IsLine(const DrawCall& c, double x1, double y1, double x2, double y2) {
    return c.Kind == CallKind::Line && Near(c.X1, x1) && Near(c.Y1, y1) && Near(c.X2, x2) &&
           Near(c.Y2, y2);
}

// Lines from atom a to atom b, either way round, in the calls.
int LinesJoining(const std::vector<DrawCall>& calls, const lvx::MoleculeModel& m, int a, int b) {
    const auto& at = m.Atoms;
    int n = 0;
    for (const DrawCall& c : calls) {
        if (IsLine(c, at.ScreenX[a], at.ScreenY[a], at.ScreenX[b], at.ScreenY[b]) ||
            IsLine(c, at.ScreenX[b], at.ScreenY[b], at.ScreenX[a], at.ScreenY[a])) {
            ++n;
        }
    }
    return n;
}

struct HalfBond {
    int LinesAtoA;
    int ShiftedAtoA;
    int LinesToB;
    int ShiftedToB;
};

// The two halves of bond (a, b) as DrawMolecule draws them, with the carbonyl
// copies shifted by (+2, +2).
HalfBond HalvesOf(const std::vector<DrawCall>& calls, const lvx::MoleculeModel& m, int a, int b) {
    const auto& at = m.Atoms;
    const double ax = at.ScreenX[a], ay = at.ScreenY[a];
    const double bx = at.ScreenX[b], by = at.ScreenY[b];
    const double mx = (ax + bx) / 2, my = (ay + by) / 2;
    HalfBond h{0, 0, 0, 0};
    for (const DrawCall& c : calls) {
        h.LinesAtoA += IsLine(c, ax, ay, mx, my) ? 1 : 0;
        h.ShiftedAtoA += IsLine(c, ax + 2, ay + 2, mx + 2, my + 2) ? 1 : 0;
        h.LinesToB += IsLine(c, mx, my, bx, by) ? 1 : 0;
        h.ShiftedToB += IsLine(c, mx + 2, my + 2, bx + 2, by + 2) ? 1 : 0;
    }
    return h;
}

int FindAtom(const lvx::MoleculeModel& m, const char* name, int from = 1) {
    for (int i = from; i <= m.Atoms.AtomCount; ++i) {
        if (m.Atoms.AtomName[i] == name) {
            return i;
        }
    }
    return 0;
}

// A canvas with no background holder, as tools and frame renderers use.
class PlainCanvas : public lvx::Canvas {
public:
    int Width() const override { return 10; }
    int Height() const override { return 10; }
    void Clear() override { ++Clears; }
    OleColour BackColour() const override { return 0; }
    void SetBackColour(OleColour) override {}
    void Line(double, double, double, double, OleColour, int, LineStyle) override {}
    void Circle(double, double, double, OleColour, int, std::optional<OleColour>) override {}
    void Text(double, double, const std::string&, OleColour) override {}
    int Clears = 0;
};

TEST(Canvas, WithoutABackgroundHolderResetShowsTheBackColour) {
    PlainCanvas canvas;
    canvas.ResetPicture(2);
    EXPECT_EQ(canvas.PictureIndex(), lvx::kNoBackgroundPicture);
    EXPECT_EQ(canvas.Clears, 1);
}

TEST(Canvas, FillColourStartsBlackAndLasts) {
    PlainCanvas canvas;
    EXPECT_EQ(canvas.FillColour(), kBlack);
    canvas.SetFillColour(kOxygen);
    canvas.ResetPicture(lvx::kNoBackgroundPicture);
    EXPECT_EQ(canvas.FillColour(), kOxygen);
}

// ---------------------------------------------------------------- DrawMolecule

TEST(DrawMolecule, EmptyTableDrawsOnlyTheBackground) {
    RecordingHost host;
    auto m = lvx::test::newModel();
    lvx::SetStyleFlags(m->Flags, {.BallsOn = 1});
    m->Flags.LabelsOn = 1;
    lvx::DrawMolecule(*m, host);
    ASSERT_EQ(host.Picture.Calls.size(), 1u);
    EXPECT_EQ(host.Picture.Calls[0].Kind, CallKind::ResetPicture);
    EXPECT_EQ(host.Picture.Calls[0].RequestedPicture, lvx::kNoBackgroundPicture);
}

TEST(DrawMolecule, ResetsToTheBackgroundPictureOfBgrIndex) {
    RecordingHost host;
    auto m = lvx::test::newModel();
    m->Display.BgrIndex = 3;
    lvx::DrawMolecule(*m, host);
    ASSERT_EQ(host.Picture.Calls.size(), 1u);
    EXPECT_EQ(host.Picture.Calls[0].RequestedPicture, 3);
    EXPECT_EQ(host.Picture.PictureIndex(), 3);
}

TEST(DrawMolecule, RedGreenPassKeepsThePreviousImage) {
    RecordingHost host;
    HandMolecule mol;
    const int c = mol.Atom("  C  ", 10, 10);
    const int n = mol.Atom("  N  ", 50, 10);
    mol.Bond(n, c);
    mol.m->Flags.RedGreenPass = 1;
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 0u);
    EXPECT_EQ(host.Picture.Count(CallKind::Clear), 0u);
    EXPECT_EQ(host.Picture.Count(CallKind::Line), 2u);
}

TEST(DrawMolecule, EachHalfOfABondTakesItsOwnAtomColour) {
    struct Case {
        const char* nameA;
        const char* nameB;
        OleColour colourA;
        OleColour colourB;
    };
    constexpr Case kCases[] = {
        {"  N  ", "  CA ", kNitrogen, kCarbon},    {"  S  ", "  P  ", kSulphur, kPhosphorus},
        {"  R  ", "  CA ", kPlaceholder, kCarbon}, {"  O1P", "  P  ", kOxygen, kPhosphorus},
        {"  C5*", "  N9 ", kCarbon, kNitrogen},    {"  H1 ", "  N  ", kWhite, kNitrogen},
    };
    for (const Case& cs : kCases) {
        SCOPED_TRACE(std::string(cs.nameA) + "-" + cs.nameB);
        RecordingHost host;
        HandMolecule mol;
        mol.Atom(cs.nameB, 10, 10);
        mol.Atom(cs.nameA, 50, 30);
        mol.Bond(2, 1);
        lvx::DrawMolecule(*mol.m, host);
        const auto lines = Of(host.Picture.Calls, CallKind::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(IsLine(lines[0], 50, 30, 30, 20));
        EXPECT_EQ(lines[0].Colour, cs.colourA);
        EXPECT_TRUE(IsLine(lines[1], 30, 20, 10, 10));
        EXPECT_EQ(lines[1].Colour, cs.colourB);
    }
}

TEST(DrawMolecule, WithoutColourByElementEverythingTakesMolColour) {
    RecordingHost host;
    HandMolecule mol;
    mol.Atom("  C  ", 10, 10);
    mol.Atom("  H1 ", 50, 10);
    mol.Atom("  X  ", 90, 10);
    mol.Bond(2, 1);
    mol.Bond(3, 2);
    mol.m->Colours.ByElement = 0;
    mol.m->Colours.MolColour = rgbColour(12, 34, 56);
    lvx::SetStyleFlags(mol.m->Flags, {.BallsOn = 1});
    lvx::DrawMolecule(*mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    for (const DrawCall& c : lines) {
        EXPECT_EQ(c.Colour, rgbColour(12, 34, 56));
    }
    const auto balls = Of(host.Picture.Calls, CallKind::Circle);
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(balls[0].Fill, rgbColour(12, 34, 56));
    EXPECT_EQ(balls[1].Fill, rgbColour(12, 34, 56));
    // The sizes still follow the elements; X keeps the hydrogen's.
    EXPECT_FLOAT_EQ(static_cast<float>(balls[0].Radius), 4.85f);
    EXPECT_FLOAT_EQ(static_cast<float>(balls[1].Radius), 4.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(balls[2].Radius), 4.2f);
}

TEST(DrawMolecule, HydrogenLinesFollowTheBackColourButBallsStayWhite) {
    struct Case {
        OleColour back;
        OleColour hydrogenLine;
    };
    constexpr Case kCases[] = {
        {kWhite, kBlack}, {kBlack, kWhite}, {rgbColour(255, 255, 254), kWhite}};
    for (const Case& cs : kCases) {
        SCOPED_TRACE(cs.back);
        RecordingHost host;
        host.Picture.SetBackColour(cs.back);
        HandMolecule mol;
        mol.Atom("  N  ", 10, 10);
        mol.Atom("  H  ", 50, 10);
        mol.Bond(2, 1);
        lvx::SetStyleFlags(mol.m->Flags, {.BallsOn = 1});
        lvx::DrawMolecule(*mol.m, host);
        const auto lines = Of(host.Picture.Calls, CallKind::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].Colour, cs.hydrogenLine);
        const auto balls = Of(host.Picture.Calls, CallKind::Circle);
        ASSERT_EQ(balls.size(), 2u);
        EXPECT_EQ(balls[1].Fill, kWhite);
        EXPECT_EQ(balls[1].Colour, kBlack);
    }
}

TEST(DrawMolecule, UnknownLetterKeepsThePreviousColours) {
    RecordingHost host;
    HandMolecule mol;
    mol.Atom("  O  ", 10, 10);
    mol.Atom("  X  ", 50, 10);
    mol.Atom("  C  ", 90, 10);
    mol.Bond(3, 1);
    mol.Bond(2, 3);
    lvx::SetStyleFlags(mol.m->Flags, {.BallsOn = 1});
    lvx::DrawMolecule(*mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Pass 2 starts after the oxygen's ball, which leaves grey behind.
    EXPECT_EQ(lines[2].Colour, kGrey);
    EXPECT_EQ(lines[3].Colour, kCarbon);
    const auto balls = Of(host.Picture.Calls, CallKind::Circle);
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(balls[1].Fill, kOxygen);
    EXPECT_FLOAT_EQ(static_cast<float>(balls[1].Radius), 4.4f);
}

TEST(DrawMolecule, ShortNameFieldMatchesNoElement) {
    RecordingHost host;
    HandMolecule mol;
    mol.Atom("C", 10, 10);
    mol.Atom("", 50, 10);
    mol.Bond(2, 1);
    mol.m->Colours.LineColour = rgbColour(1, 2, 3);
    lvx::DrawMolecule(*mol.m, host);
    for (const DrawCall& c : Of(host.Picture.Calls, CallKind::Line)) {
        EXPECT_EQ(c.Colour, rgbColour(1, 2, 3));
    }
}

TEST(DrawMolecule, SkipRulesLeaveOutTheListedPairs) {
    struct Case {
        const char* first;
        const char* second;
        bool drawn;
    };
    constexpr Case kCases[] = {
        {"  H1 ", "  H2 ", false}, {"  H4 ", "  HB ", false}, {"  H4 ", "  CB ", false},
        {"  H4 ", "  C! ", false}, {"  C  ", "  H4 ", false}, {"  H4 ", "  C  ", false},
        {"  CB ", "  H4 ", true},  {"  C! ", "  H4 ", true},  {"  H4 ", "  CA ", true},
        {"  H5 ", "  CB ", true},  {"  H4 ", "  N  ", true},  {"  H  ", "  C  ", true},
    };
    for (const Case& cs : kCases) {
        SCOPED_TRACE(std::string(cs.first) + "-" + cs.second);
        RecordingHost host;
        HandMolecule mol;
        mol.Atom(cs.second, 10, 10);
        mol.Atom(cs.first, 50, 10);
        mol.Bond(2, 1);
        lvx::DrawMolecule(*mol.m, host);
        EXPECT_EQ(host.Picture.Count(CallKind::Line), cs.drawn ? 2u : 0u);
    }
}

TEST(DrawMolecule, BackboneCarbonylIsDrawnTwiceShiftedRightAndDown) {
    struct Case {
        const char* first;
        const char* second;
        int shiftedOnFirstHalf;
        int shiftedOnSecondHalf;
    };
    constexpr Case kCases[] = {
        {"  O  ", "  C  ", 1, 1}, {"  O  ", "  CA ", 1, 1}, {"  O  ", "  N  ", 1, 0},
        {"  O2 ", "  C  ", 0, 0}, {"  O! ", "  C! ", 0, 0}, {"  C  ", "  O  ", 0, 0},
        {"  OXT", "  C  ", 0, 0},
    };
    for (const Case& cs : kCases) {
        SCOPED_TRACE(std::string(cs.first) + "-" + cs.second);
        RecordingHost host;
        HandMolecule mol;
        const int b = mol.Atom(cs.second, 10, 40);
        const int a = mol.Atom(cs.first, 60, 20);
        mol.Bond(a, b);
        mol.m->Display.LineWidth = 3;
        lvx::DrawMolecule(*mol.m, host);
        const HalfBond h = HalvesOf(host.Picture.Calls, *mol.m, a, b);
        EXPECT_EQ(h.LinesAtoA, 1);
        EXPECT_EQ(h.LinesToB, 1);
        EXPECT_EQ(h.ShiftedAtoA, cs.shiftedOnFirstHalf);
        EXPECT_EQ(h.ShiftedToB, cs.shiftedOnSecondHalf);
        const auto lines = Of(host.Picture.Calls, CallKind::Line);
        EXPECT_EQ(lines.size(), 2u + cs.shiftedOnFirstHalf + cs.shiftedOnSecondHalf);
        for (const DrawCall& c : lines) {
            EXPECT_EQ(c.Width, 3);
            EXPECT_EQ(c.Style, LineStyle::Solid);
        }
    }
}

TEST(DrawMolecule, CarbonylMarkLastsOneBond) {
    RecordingHost host;
    HandMolecule mol;
    const int c = mol.Atom("  C  ", 10, 10);
    const int o = mol.Atom("  O  ", 50, 10);
    const int n = mol.Atom("  N  ", 90, 50);
    mol.Bond(o, n);
    mol.Bond(n, c);
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(HalvesOf(host.Picture.Calls, *mol.m, o, n).ShiftedAtoA, 1);
    const HalfBond second = HalvesOf(host.Picture.Calls, *mol.m, n, c);
    EXPECT_EQ(second.ShiftedAtoA + second.ShiftedToB, 0);
}

TEST(DrawMolecule, DipeptideFirstCarbonylIsSingleAndSecondDouble) {
    RecordingHost host;
    auto m = Loaded(lvx::TplDipeptide, host);
    host.Picture.Calls.clear();
    lvx::DrawMolecule(*m, host);
    const int cFirst = FindAtom(*m, "  C! ");
    const int oFirst = FindAtom(*m, "  O! ");
    const int cSecond = FindAtom(*m, "  C  ");
    const int oSecond = FindAtom(*m, "  O  ");
    ASSERT_GT(oFirst, cFirst);
    ASSERT_GT(oSecond, cSecond);
    const HalfBond first = HalvesOf(host.Picture.Calls, *m, oFirst, cFirst);
    EXPECT_EQ(first.LinesAtoA + first.LinesToB, 2);
    EXPECT_EQ(first.ShiftedAtoA + first.ShiftedToB, 0);
    const HalfBond second = HalvesOf(host.Picture.Calls, *m, oSecond, cSecond);
    EXPECT_EQ(second.LinesAtoA + second.LinesToB, 2);
    EXPECT_EQ(second.ShiftedAtoA + second.ShiftedToB, 2);
}

TEST(DrawMolecule, DipeptideLeavesOutTheMethylHydrogenEntries) {
    RecordingHost host;
    auto m = Loaded(lvx::TplDipeptide, host);
    host.Picture.Calls.clear();
    lvx::DrawMolecule(*m, host);
    int skipped = 0;
    int listed = 0;
    for (int k = 1; k <= m->Bonds.BondCount; ++k) {
        const int a = m->Bonds.BondA[k];
        const int b = m->Bonds.BondB[k];
        const HalfBond h = HalvesOf(host.Picture.Calls, *m, a, b);
        const std::string& na = m->Atoms.AtomName[a];
        const std::string& nb = m->Atoms.AtomName[b];
        const bool hh = na[2] == 'H' && nb[2] == 'H';
        const bool h4 = (na == "  H4 " && (nb == "  C! " || nb == "  C  " || nb == "  CB ")) ||
                        (na == "  C  " && nb == "  H4 ");
        SCOPED_TRACE(na + "-" + nb);
        if (hh || h4) {
            ++skipped;
            EXPECT_EQ(h.LinesAtoA + h.LinesToB, 0);
        } else {
            ++listed;
            EXPECT_EQ(h.LinesAtoA, 1);
            EXPECT_EQ(h.LinesToB, 1);
        }
    }
    EXPECT_GT(skipped, 0);
    EXPECT_EQ(listed + skipped, m->Bonds.BondCount);
    // Two halves a drawn bond, plus the second line of each half of the carbonyl.
    EXPECT_EQ(host.Picture.Count(CallKind::Line), static_cast<std::size_t>(2 * listed + 2));
}

TEST(DrawMolecule, PassesRunToTwiceTheAtomCount) {
    RecordingHost host;
    HandMolecule mol;
    mol.Atom("  C  ", 10, 10);
    mol.Atom("  N  ", 50, 10);
    for (int k = 0; k < 6; ++k) {
        mol.Bond(2, 1);
    }
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(host.Picture.Count(CallKind::Line), 8u);
}

TEST(DrawMolecule, HydrogenBondsAreDottedWidthOneInTheAtomColours) {
    RecordingHost host;
    HandMolecule mol;
    const int o = mol.Atom("  O  ", 10, 10);
    const int n = mol.Atom("  N  ", 50, 30);
    const int c = mol.Atom("  C  ", 90, 30);
    mol.Bond(c, n);
    mol.HBond(o, n);
    mol.m->Flags.HBondsOn = 1;
    mol.m->Display.LineWidth = 5;
    lvx::DrawMolecule(*mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_TRUE(IsLine(lines[2], 10, 10, 30, 20));
    EXPECT_TRUE(IsLine(lines[3], 30, 20, 50, 30));
    EXPECT_EQ(lines[2].Colour, kOxygen);
    EXPECT_EQ(lines[3].Colour, kNitrogen);
    for (int i : {2, 3}) {
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].Style, LineStyle::Dotted);
        EXPECT_EQ(lines[static_cast<std::size_t>(i)].Width, 1);
    }
    EXPECT_EQ(lines[0].Width, 5);
}

TEST(DrawMolecule, HydrogenBondNeedsItsNumberWithinTheBondCount) {
    RecordingHost host;
    HandMolecule mol;
    const int o = mol.Atom("  O  ", 10, 10);
    const int n = mol.Atom("  N  ", 50, 30);
    const int c = mol.Atom("  C  ", 90, 30);
    mol.Bond(c, n);
    mol.HBond(o, n);
    mol.HBond(o, c);
    mol.m->Flags.HBondsOn = 1;
    lvx::DrawMolecule(*mol.m, host);
    int dotted = 0;
    for (const DrawCall& l : Of(host.Picture.Calls, CallKind::Line)) {
        dotted += l.Style == LineStyle::Dotted ? 1 : 0;
    }
    EXPECT_EQ(dotted, 2);

    mol.m->Flags.HBondsOn = 0;
    host.Picture.Calls.clear();
    lvx::DrawMolecule(*mol.m, host);
    EXPECT_EQ(host.Picture.Count(CallKind::Line), 2u);
}

TEST(DrawMolecule, HydrogenBondOfASkippedBondPassIsStillDrawn) {
    RecordingHost host;
    HandMolecule mol;
    const int h1 = mol.Atom("  H1 ", 10, 10);
    const int h2 = mol.Atom("  H2 ", 50, 30);
    const int o = mol.Atom("  O  ", 90, 30);
    mol.Bond(h2, h1);
    mol.HBond(o, h1);
    mol.m->Flags.HBondsOn = 1;
    lvx::DrawMolecule(*mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].Style, LineStyle::Dotted);
}

TEST(DrawMolecule, LabelsPrintTheWholeNameFieldInLabelColour) {
    RecordingHost host;
    HandMolecule mol;
    mol.Atom("  CA ", 12.5, 40.25);
    mol.Atom("  O! ", 60, 20);
    mol.m->Flags.LabelsOn = 1;
    mol.m->Colours.LabelColour = rgbColour(255, 255, 0);
    lvx::DrawMolecule(*mol.m, host);
    const auto texts = Of(host.Picture.Calls, CallKind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Label, "  CA ");
    EXPECT_DOUBLE_EQ(texts[0].X1, 12.5);
    EXPECT_DOUBLE_EQ(texts[0].Y1, 40.25);
    EXPECT_EQ(texts[0].Colour, rgbColour(255, 255, 0));
    EXPECT_EQ(texts[1].Label, "  O! ");
}

TEST(DrawMolecule, BallRadiusIsBallSizePlusElementRadius) {
    struct Case {
        const char* name;
        int ballSize;
        float radius;
        OleColour fill;
    };
    constexpr Case kCases[] = {
        {"  CA ", 3, 4.85f, kCarbon},      {"  H1 ", 3, 4.2f, kWhite},
        {"  N  ", 3, 4.54f, kNitrogen},    {"  O  ", 3, 4.4f, kOxygen},
        {"  SG ", 1, 2.85f, kSulphur},     {"  P  ", 6, 7.9f, kPhosphorus},
        {"  R  ", 2, 3.85f, kPlaceholder},
    };
    for (const Case& cs : kCases) {
        SCOPED_TRACE(cs.name);
        RecordingHost host;
        HandMolecule mol;
        mol.Atom(cs.name, 30, 40);
        lvx::SetStyleFlags(mol.m->Flags, {.BallsOn = 1});
        mol.m->Display.BallSize = static_cast<std::int16_t>(cs.ballSize);
        mol.m->Display.LineWidth = 6;
        lvx::DrawMolecule(*mol.m, host);
        const auto balls = Of(host.Picture.Calls, CallKind::Circle);
        ASSERT_EQ(balls.size(), 1u);
        EXPECT_FLOAT_EQ(static_cast<float>(balls[0].Radius), cs.radius);
        EXPECT_DOUBLE_EQ(balls[0].X1, 30);
        EXPECT_DOUBLE_EQ(balls[0].Y1, 40);
        EXPECT_EQ(balls[0].Colour, kBlack);
        EXPECT_EQ(balls[0].Width, 1);
        EXPECT_EQ(balls[0].Fill, cs.fill);
        EXPECT_EQ(mol.m->Colours.LineColour, kGrey);
    }
}

TEST(DrawMolecule, EachPassDrawsBondHydrogenBondLabelThenBall) {
    RecordingHost host;
    HandMolecule mol;
    const int c = mol.Atom("  C  ", 10, 10);
    const int n = mol.Atom("  N  ", 50, 10);
    mol.Bond(n, c);
    mol.Bond(n, c);
    mol.HBond(c, n);
    mol.m->Flags.HBondsOn = 1;
    mol.m->Flags.LabelsOn = 1;
    lvx::SetStyleFlags(mol.m->Flags, {.BallsOn = 1});
    lvx::DrawMolecule(*mol.m, host);
    std::vector<CallKind> kinds;
    for (const DrawCall& call : host.Picture.Calls) {
        kinds.push_back(call.Kind);
    }
    const std::vector<CallKind> expected{
        CallKind::ResetPicture, CallKind::Line, CallKind::Line,   CallKind::Line,
        CallKind::Line,         CallKind::Text, CallKind::Circle, CallKind::Line,
        CallKind::Line,         CallKind::Text, CallKind::Circle,
    };
    EXPECT_EQ(kinds, expected);
}

// ----------------------------------------------------------------- DrawCaTrace

// Bond 1 is (CA, N) of one residue and bond 7 is (C, CA) of the next, as bond
// perception stores a chain; bonds 2 to 6 are filler.
struct TracePair {
    HandMolecule mol;
    int caA = 0;
    int caB = 0;

    explicit TracePair(double distanceAngstrom, const char* nameA = "  CA ",
                       const char* nameB = "  CA ") {
        const int n = mol.Atom("  N  ", 0, 1);
        caA = mol.Atom(nameA, 0, 0);
        const int c = mol.Atom("  C  ", 1, 0);
        caB = mol.Atom(nameB, distanceAngstrom, 0);
        mol.Bond(caA, n);
        for (int k = 0; k < 5; ++k) {
            mol.Bond(c, caA);
        }
        mol.Bond(c, caB);
        mol.m->Atoms.ScreenX[caA] = 100;
        mol.m->Atoms.ScreenY[caA] = 150;
        mol.m->Atoms.ScreenX[caB] = 200;
        mol.m->Atoms.ScreenY[caB] = 170;
    }
};

TEST(DrawCaTrace, JoinsCAlphaPairsStrictlyCloserThanFourAngstrom) {
    struct Case {
        double distance;
        const char* nameA;
        const char* nameB;
        int segments;
    };
    constexpr Case kCases[] = {
        {3.8, "  CA ", "  CA ", 1}, {3.999, "  CA ", "  CA ", 1}, {4.0, "  CA ", "  CA ", 0},
        {4.2, "  CA ", "  CA ", 0}, {3.8, "  CA1", "  CA2", 1},   {3.8, "  C  ", "  CA ", 0},
        {3.8, "  CA ", "  CB ", 0},
    };
    for (const Case& cs : kCases) {
        SCOPED_TRACE(cs.distance);
        SCOPED_TRACE(std::string(cs.nameA) + "-" + cs.nameB);
        RecordingHost host;
        TracePair pair(cs.distance, cs.nameA, cs.nameB);
        lvx::DrawCaTrace(*pair.mol.m, host);
        const auto lines = Of(host.Picture.Calls, CallKind::Line);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(cs.segments));
        if (cs.segments == 1) {
            EXPECT_TRUE(IsLine(lines[0], 100, 150, 200, 170));
            EXPECT_EQ(lines[0].Width, 2);
        }
    }
}

TEST(DrawCaTrace, IsAlwaysInMolColour) {
    RecordingHost host;
    TracePair pair(3.8);
    pair.mol.m->Colours.ByElement = 1;
    pair.mol.m->Colours.MolColour = rgbColour(7, 8, 9);
    lvx::DrawCaTrace(*pair.mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Colour, rgbColour(7, 8, 9));
}

TEST(DrawCaTrace, RibbonIsFiveDiagonalCopiesThenTheCentreLine) {
    RecordingHost host;
    TracePair pair(3.8);
    lvx::SetStyleFlags(pair.mol.m->Flags, {.RibbonOn = 1});
    lvx::DrawCaTrace(*pair.mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 6u);
    const double offsets[] = {-4, -2, 0, 2, 4, 0};
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const double d = offsets[i];
        EXPECT_TRUE(IsLine(lines[i], 100 + d, 150 + d, 200 + d, 170 + d));
        EXPECT_EQ(lines[i].Width, 2);
    }
}

TEST(DrawCaTrace, CartoonIsThreeThickDiagonalCopies) {
    for (int ribbon : {0, 1}) {
        SCOPED_TRACE(ribbon);
        RecordingHost host;
        TracePair pair(3.8);
        lvx::SetStyleFlags(pair.mol.m->Flags,
                           {.RibbonOn = static_cast<std::int16_t>(ribbon), .CartoonOn = 1});
        lvx::DrawCaTrace(*pair.mol.m, host);
        const auto lines = Of(host.Picture.Calls, CallKind::Line);
        ASSERT_EQ(lines.size(), ribbon == 1 ? 8u : 3u);
        const std::size_t first = ribbon == 1 ? 5 : 0;
        const double offsets[] = {-4, 0, 4};
        for (std::size_t i = 0; i < 3; ++i) {
            const double d = offsets[i];
            EXPECT_TRUE(IsLine(lines[first + i], 100 + d, 150 + d, 200 + d, 170 + d));
            EXPECT_EQ(lines[first + i].Width, 10);
        }
    }
}

TEST(DrawCaTrace, ResetsTheBackgroundUnlessInARedGreenPass) {
    for (int pass : {0, 1}) {
        SCOPED_TRACE(pass);
        RecordingHost host;
        TracePair pair(3.8);
        pair.mol.m->Display.BgrIndex = 1;
        pair.mol.m->Flags.RedGreenPass = static_cast<std::int16_t>(pass);
        lvx::DrawCaTrace(*pair.mol.m, host);
        const auto resets = Of(host.Picture.Calls, CallKind::ResetPicture);
        ASSERT_EQ(resets.size(), pass == 1 ? 0u : 1u);
        if (pass == 0) {
            EXPECT_EQ(resets[0].RequestedPicture, 1);
            EXPECT_EQ(host.Picture.Calls[0].Kind, CallKind::ResetPicture);
        }
    }
}

TEST(DrawCaTrace, HydrogenBondsComeBeforeTheSegmentOfTheirPass) {
    RecordingHost host;
    TracePair pair(3.8);
    pair.mol.HBond(pair.caA, pair.caB);
    pair.mol.m->Flags.HBondsOn = 1;
    lvx::DrawCaTrace(*pair.mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Style, LineStyle::Dotted);
    EXPECT_EQ(lines[1].Style, LineStyle::Dotted);
    EXPECT_EQ(lines[2].Style, LineStyle::Solid);
}

TEST(DrawCaTrace, AminoAcidsAndTheDipeptideShowAnEmptyTrace) {
    for (std::string_view text : {lvx::TplGeneric, lvx::TplBackbone, lvx::TplDipeptide}) {
        RecordingHost host;
        auto m = Loaded(text, host);
        host.Picture.Calls.clear();
        lvx::SetStyleFlags(m->Flags, {.RibbonOn = 1});
        lvx::DrawCaTrace(*m, host);
        EXPECT_EQ(host.Picture.Count(CallKind::Line), 0u);
        EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 1u);
    }
}

// ----------------------------------------------------------- DrawPeptidePlanes

TEST(DrawPeptidePlanes, DipeptideHasThePeptideBondAndTheOutline) {
    RecordingHost host;
    auto m = Loaded(lvx::TplDipeptide, host);
    host.Picture.Calls.clear();
    m->Display.PlaneWidth = 4;
    m->Colours.PlaneColour = rgbColour(0, 128, 128);
    lvx::DrawPeptidePlanes(*m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 0u);
    const auto& at = m->Atoms;
    auto is = [&](const DrawCall& c, const char* a, const char* b) {
        const int i = FindAtom(*m, a);
        const int j = FindAtom(*m, b);
        return IsLine(c, at.ScreenX[i], at.ScreenY[i], at.ScreenX[j], at.ScreenY[j]);
    };
    EXPECT_TRUE(is(lines[0], "  C! ", "  N! "));
    EXPECT_TRUE(is(lines[1], "  H! ", "  CA2"));
    EXPECT_TRUE(is(lines[2], "  CA2", "  O! "));
    EXPECT_TRUE(is(lines[3], "  O! ", "  CA1"));
    EXPECT_TRUE(is(lines[4], "  CA1", "  H! "));
    for (const DrawCall& c : lines) {
        EXPECT_EQ(c.Width, 4);
        EXPECT_EQ(c.Colour, rgbColour(0, 128, 128));
    }
}

TEST(DrawPeptidePlanes, PlanesOnlyResetsThePictureFirst) {
    RecordingHost host;
    auto m = Loaded(lvx::TplDipeptide, host);
    host.Picture.Calls.clear();
    lvx::SetStyleFlags(m->Flags, {.PlanesOnly = 1});
    m->Flags.RedGreenPass = 1;
    m->Display.BgrIndex = 4;
    lvx::DrawPeptidePlanes(*m, host);
    ASSERT_FALSE(host.Picture.Calls.empty());
    EXPECT_EQ(host.Picture.Calls[0].Kind, CallKind::ResetPicture);
    EXPECT_EQ(host.Picture.Calls[0].RequestedPicture, 4);
    EXPECT_EQ(host.Picture.Image().size(), 5u);
}

TEST(DrawPeptidePlanes, MoleculesWithoutPlaneAtomsGetNone) {
    for (std::string_view text : {lvx::TplGeneric, lvx::TplBackbone}) {
        RecordingHost host;
        auto m = Loaded(text, host);
        host.Picture.Calls.clear();
        lvx::SetStyleFlags(m->Flags, {.PlanesOnly = 1});
        lvx::DrawPeptidePlanes(*m, host);
        EXPECT_EQ(host.Picture.Count(CallKind::Line), 0u);
        EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 1u);
    }
}

TEST(DrawPeptidePlanes, ChainRulesFollowTheBondOffsets) {
    // Residue r: N, CA, C, O, H1 and filler, laid out so that bond k + 13
    // and atom k + 14 reach the next residue as the polyalanine texts do.
    RecordingHost host;
    HandMolecule mol;
    for (int i = 1; i <= 16; ++i) {
        mol.Atom("  X  ", i * 10.0, i * 5.0);
    }
    auto& names = mol.m->Atoms.AtomName;
    names[1] = "  CA ";
    names[15] = "  H1 ";
    names[2] = "  C  ";
    names[3] = "  N  ";
    names[4] = "  O  ";
    names[5] = "  CA ";
    names[6] = "  H1 ";
    names[7] = "  CA ";
    for (int k = 1; k <= 20; ++k) {
        mol.Bond(8, 9);
    }
    auto& bonds = mol.m->Bonds;
    bonds.BondA[1] = 2; // rule 1 with bond 14
    bonds.BondB[14] = 3;
    bonds.BondA[2] = 4; // rule 2 with bond 3, rule 3 with bond 15
    bonds.BondB[3] = 5;
    bonds.BondB[15] = 7;
    bonds.BondA[5] = 6; // rule 4 with bond 6
    bonds.BondB[6] = 7;
    mol.m->Flags.PlaneChain = 1;
    lvx::DrawPeptidePlanes(*mol.m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    const auto& m = *mol.m;
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(LinesJoining(lines, m, 2, 3), 1);
    EXPECT_EQ(LinesJoining(lines, m, 4, 5), 1);
    EXPECT_EQ(LinesJoining(lines, m, 4, 7), 1);
    EXPECT_EQ(LinesJoining(lines, m, 6, 7), 1);
    EXPECT_EQ(LinesJoining(lines, m, 1, 15), 1);

    mol.m->Flags.PlaneChain = 0;
    host.Picture.Calls.clear();
    lvx::DrawPeptidePlanes(*mol.m, host);
    EXPECT_EQ(host.Picture.Count(CallKind::Line), 0u);
}

// ------------------------------------------------------------------ pair views

struct Orientation {
    std::vector<double> X, Y, Z;
    explicit Orientation(const lvx::MoleculeModel& m) {
        for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
            X.push_back(m.Atoms.ViewX[i]);
            Y.push_back(m.Atoms.ViewY[i]);
            Z.push_back(m.Atoms.ViewZ[i]);
        }
    }
};

void ExpectSameOrientation(const Orientation& a, const Orientation& b) {
    ASSERT_EQ(a.X.size(), b.X.size());
    for (std::size_t i = 0; i < a.X.size(); ++i) {
        EXPECT_NEAR(a.X[i], b.X[i], kTolerance);
        EXPECT_NEAR(a.Y[i], b.Y[i], kTolerance);
        EXPECT_NEAR(a.Z[i], b.Z[i], kTolerance);
    }
}

void ExpectSameImage(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Kind, b[i].Kind);
        EXPECT_NEAR(a[i].X1, b[i].X1, kTolerance);
        EXPECT_NEAR(a[i].Y1, b[i].Y1, kTolerance);
        EXPECT_NEAR(a[i].X2, b[i].X2, kTolerance);
        EXPECT_NEAR(a[i].Y2, b[i].Y2, kTolerance);
        EXPECT_EQ(a[i].Colour, b[i].Colour);
    }
}

// The dipeptide turned a little so that no view is symmetric by chance.
std::unique_ptr<lvx::MoleculeModel> TurnedDipeptide(RecordingHost& host) {
    auto m = Loaded(lvx::TplDipeptide, host);
    lvx::SetStyleFlags(m->Flags, {.BallsOn = 1});
    m->Flags.LabelsOn = 1;
    m->View.AxisX = 1;
    m->View.AxisY = 0;
    m->View.RotAngle = 25;
    lvx::RotateMolecule(*m, host);
    m->View.AxisX = 0;
    m->View.AxisZ = 1;
    host.Picture.Calls.clear();
    return m;
}

TEST(DrawStereoPair, CopiesThePlainAndTheTurnedPictureAndTurnsBack) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    const Orientation before(*m);
    lvx::DrawStereoPair(*m, host);
    EXPECT_EQ(host.LeftImageCopies, 1);
    EXPECT_EQ(host.RightImageCopies, 1);
    ExpectSameOrientation(before, Orientation(*m));
    EXPECT_EQ(m->View.AxisX, 0);
    EXPECT_EQ(m->View.AxisY, 0);
    EXPECT_EQ(m->View.AxisZ, 1);
    // The picture ends as the plain picture, the one in the left image.
    ExpectSameImage(host.Picture.Image(), host.LeftImage);
    ASSERT_EQ(host.LeftImage.size(), host.RightImage.size());
    const auto leftBalls = Of(host.LeftImage, CallKind::Circle);
    const auto rightBalls = Of(host.RightImage, CallKind::Circle);
    double moved = 0;
    for (std::size_t i = 0; i < leftBalls.size(); ++i) {
        // A turn about the vertical axis moves points sideways only.
        EXPECT_NEAR(leftBalls[i].Y1, rightBalls[i].Y1, kTolerance);
        moved = std::max(moved, std::fabs(leftBalls[i].X1 - rightBalls[i].X1));
    }
    EXPECT_GT(moved, 1.0);
}

TEST(DrawStereoPair, RightImageIsTheViewTurnedByNineDegrees) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    lvx::DrawStereoPair(*m, host);
    auto turned = TurnedDipeptide(host);
    turned->View.AxisZ = 0;
    turned->View.AxisY = 1;
    turned->View.RotAngle = 9;
    lvx::RotateMolecule(*turned, host);
    ExpectSameImage(host.RightImage, host.Picture.Image());
}

TEST(DrawDLPair, RightImageIsTheLeftMirroredAboutTheViewCentre) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    m->View.ShiftXTotal = 12;
    m->View.ShiftYTotal = -7;
    const Orientation before(*m);
    lvx::DrawDLPair(*m, host);
    ExpectSameOrientation(before, Orientation(*m));
    EXPECT_EQ(m->View.AxisZ, 1);
    EXPECT_EQ(m->View.AxisY, 0);
    ASSERT_EQ(host.LeftImageCopies, 1);
    ASSERT_EQ(host.RightImageCopies, 1);
    const auto& left = host.LeftImage;
    const auto& right = host.RightImage;
    ASSERT_EQ(left.size(), right.size());
    const double twiceCentre = 2.0 * (m->View.HalfWidth + m->View.ShiftXTotal);
    int shiftedCopies = 0;
    for (std::size_t i = 0; i < left.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(left[i].Kind, right[i].Kind);
        EXPECT_EQ(left[i].Colour, right[i].Colour);
        EXPECT_NEAR(right[i].Y1, left[i].Y1, kTolerance);
        if (left[i].Kind != CallKind::Line) {
            // Balls and labels move to the mirrored point; labels read as before.
            EXPECT_NEAR(right[i].X1, twiceCentre - left[i].X1, kTolerance);
            EXPECT_EQ(right[i].Label, left[i].Label);
            continue;
        }
        EXPECT_NEAR(right[i].Y2, left[i].Y2, kTolerance);
        const double sum1 = right[i].X1 + left[i].X1;
        const double sum2 = right[i].X2 + left[i].X2;
        if (Near(sum1, twiceCentre + 4) && Near(sum2, twiceCentre + 4)) {
            // The carbonyl's second line keeps its shift to the right.
            ++shiftedCopies;
        } else {
            EXPECT_NEAR(sum1, twiceCentre, kTolerance);
            EXPECT_NEAR(sum2, twiceCentre, kTolerance);
        }
    }
    EXPECT_EQ(shiftedCopies, 2);
}

TEST(DrawDLPair, StereoArrangementCopiesNoImage) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    lvx::SetPairMode(*m, lvx::PairMode::DLStereoPair);
    const Orientation before(*m);
    lvx::DrawDLPair(*m, host);
    EXPECT_EQ(host.LeftImageCopies, 0);
    EXPECT_EQ(host.RightImageCopies, 0);
    ExpectSameOrientation(before, Orientation(*m));
    EXPECT_GT(host.Picture.Count(CallKind::Circle), 0u);
}

TEST(DrawDLPair, WithRedGreenOnBothHalvesAreRedGreenImages) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    m->Flags.RedGreenOn = 1;
    m->Colours.ByElement = 0;
    const Orientation before(*m);
    lvx::DrawDLPair(*m, host);
    ExpectSameOrientation(before, Orientation(*m));
    for (const auto* image : {&host.LeftImage, &host.RightImage}) {
        const auto balls = Of(*image, CallKind::Circle);
        ASSERT_EQ(balls.size(), 3u * static_cast<std::size_t>(m->Atoms.AtomCount));
        const auto n = static_cast<std::size_t>(m->Atoms.AtomCount);
        // The plain picture, then the red turned copy, then green in place.
        EXPECT_EQ(balls[n].Fill, kRed);
        EXPECT_EQ(balls[2 * n].Fill, kGreen);
        EXPECT_EQ(balls[3 * n - 1].Fill, kGreen);
    }
    EXPECT_EQ(m->Colours.MolColour, kGreen);
    EXPECT_EQ(m->Flags.RedGreenPass, 0);
}

TEST(DrawRedGreenStereo, DrawsRedTurnedThenGreenInPlaceOverThePicture) {
    RecordingHost host;
    host.RedSwatch = rgbColour(250, 1, 2);
    host.GreenSwatch = rgbColour(3, 251, 4);
    auto m = TurnedDipeptide(host);
    m->Colours.ByElement = 0;
    lvx::ProjectAndDraw(*m, host);
    const auto plain = host.Picture.Image();
    const Orientation before(*m);
    host.Picture.Calls.clear();
    lvx::DrawRedGreenStereo(*m, host);
    EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 0u);
    EXPECT_EQ(host.Picture.Count(CallKind::Clear), 0u);
    ExpectSameOrientation(before, Orientation(*m));
    EXPECT_EQ(m->View.AxisZ, 1);
    EXPECT_EQ(m->View.AxisY, 0);
    EXPECT_EQ(m->Flags.RedGreenPass, 0);
    EXPECT_EQ(m->Colours.MolColour, rgbColour(3, 251, 4));

    const auto balls = Of(host.Picture.Calls, CallKind::Circle);
    const auto n = static_cast<std::size_t>(m->Atoms.AtomCount);
    ASSERT_EQ(balls.size(), 2 * n);
    const auto plainBalls = Of(plain, CallKind::Circle);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(balls[i].Fill, rgbColour(250, 1, 2));
        EXPECT_EQ(balls[n + i].Fill, rgbColour(3, 251, 4));
        EXPECT_NEAR(balls[n + i].X1, plainBalls[i].X1, kTolerance);
    }
    // Labels keep their colour in both passes.
    for (const DrawCall& t : Of(host.Picture.Calls, CallKind::Text)) {
        EXPECT_EQ(t.Colour, m->Colours.LabelColour);
    }
}

TEST(DrawRedGreenStereo, CAlphaStyleDrawsTheTraceInEachPass) {
    RecordingHost host;
    TracePair pair(3.8);
    auto& m = *pair.mol.m;
    m.Ext = {3.8, 1.0, 0.0, 0.0, 0.0, 0.0};
    lvx::FitMolecule(m);
    lvx::SetStyleFlags(m.Flags, {.CaTraceOn = 1});
    m.Colours.MolColour = rgbColour(1, 1, 1);
    lvx::ProjectAndDraw(m, host);
    host.Picture.Calls.clear();
    lvx::DrawRedGreenStereo(m, host);
    const auto lines = Of(host.Picture.Calls, CallKind::Line);
    // Present colour, red turned (by the turn and once more), green in place.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].Colour, rgbColour(1, 1, 1));
    EXPECT_EQ(lines[1].Colour, kRed);
    EXPECT_EQ(lines[2].Colour, kRed);
    EXPECT_TRUE(IsLine(lines[2], lines[1].X1, lines[1].Y1, lines[1].X2, lines[1].Y2));
    EXPECT_EQ(lines[3].Colour, kGreen);
    EXPECT_TRUE(IsLine(lines[3], lines[0].X1, lines[0].Y1, lines[0].X2, lines[0].Y2));
    EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 0u);
}

TEST(RedGreenStereoClick, SwitchingOnAndOffGivesTheColoursBack) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    m->Colours.MolColour = rgbColour(20, 30, 40);
    m->Colours.ByElement = 1;
    OleColour kept = 0;
    lvx::RedGreenStereoClick(*m, host, kept);
    EXPECT_EQ(m->Flags.RedGreenOn, 1);
    EXPECT_EQ(m->Flags.RedGreenPass, 0);
    EXPECT_EQ(m->Colours.ByElement, 0);
    EXPECT_EQ(m->Colours.SavedByElement, 1);
    EXPECT_EQ(kept, rgbColour(20, 30, 40));
    EXPECT_EQ(m->Colours.MolColour, kGreen);
    EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 0u);
    for (const DrawCall& l : Of(host.Picture.Calls, CallKind::Line)) {
        EXPECT_TRUE(l.Colour == kRed || l.Colour == kGreen);
    }
    EXPECT_EQ(host.LeftImageCopies, 0);

    host.Picture.Calls.clear();
    lvx::RedGreenStereoClick(*m, host, kept);
    EXPECT_EQ(m->Flags.RedGreenOn, 0);
    EXPECT_EQ(m->Colours.ByElement, 1);
    EXPECT_EQ(m->Colours.MolColour, rgbColour(20, 30, 40));
    ASSERT_FALSE(host.Picture.Calls.empty());
    EXPECT_EQ(host.Picture.Calls[0].Kind, CallKind::ResetPicture);
    bool carbon = false;
    for (const DrawCall& l : Of(host.Picture.Calls, CallKind::Line)) {
        carbon = carbon || l.Colour == kCarbon;
    }
    EXPECT_TRUE(carbon);
}

TEST(RedGreenStereoClick, SwitchingOffDrawsTheAllAtomPictureEvenInTheTraceStyle) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    OleColour kept = 0;
    lvx::RedGreenStereoClick(*m, host, kept);
    lvx::SetStyleFlags(m->Flags, {.BallsOn = 1, .CaTraceOn = 1});
    host.Picture.Calls.clear();
    lvx::RedGreenStereoClick(*m, host, kept);
    EXPECT_EQ(host.Picture.Count(CallKind::Circle), static_cast<std::size_t>(m->Atoms.AtomCount));
}

TEST(RedGreenStereoClick, RedrawsTheDLPairWhenItIsShown) {
    RecordingHost host;
    auto m = TurnedDipeptide(host);
    const Orientation before(*m);
    OleColour kept = 0;
    lvx::SetPairMode(*m, lvx::PairMode::DLPair);
    lvx::RedGreenStereoClick(*m, host, kept);
    EXPECT_EQ(host.LeftImageCopies, 1);
    EXPECT_EQ(host.RightImageCopies, 1);
    ExpectSameOrientation(before, Orientation(*m));
}

TEST(RedGreenStereoClick, NeedsNoMolecule) {
    RecordingHost host;
    auto m = lvx::test::newModel();
    OleColour kept = 0;
    lvx::RedGreenStereoClick(*m, host, kept);
    lvx::RedGreenStereoClick(*m, host, kept);
    EXPECT_EQ(host.Picture.Count(CallKind::Line), 0u);
    EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), 1u);
    EXPECT_EQ(m->Flags.RedGreenOn, 0);
}

} // namespace
