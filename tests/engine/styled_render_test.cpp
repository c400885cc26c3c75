/*
 * Tests the styled drawing path. Each test builds a model from generated atom records through
 * LoadMolecule and pairs it with a StyledMolecule: one colour and radius per atom, plus bonds,
 * arrows and labels. It then draws onto a recording canvas whose logged calls are checked for
 * order, colour, width and position. zoomAndTurn moves the view with the engine's own zoom and
 * turn calls and reapplies TransformStyledPoints after each one, then projects last so the screen
 * coordinates match the final view. Model atoms are numbered from 1, while style atom and bond
 * indices count from 0, so style atom 0 is drawn at screenOf(m, 1).
 */
#include "lorvane/styled_render.h"

#include "lorvane/parse.h"
#include "lorvane/transform.h"
#include "lorvane/view_control.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using lvx::kBlack;
using lvx::kWhite;
using lvx::LineStyle;
using lvx::OleColour;
using lvx::Point3;
using lvx::rgbColour;
using lvx::StyledMolecule;
using lvx::test::CallKind;
using lvx::test::DrawCall;
using lvx::test::RecordingCanvas;
using lvx::test::RecordingHost;

// Full-brightness ball colour; the faded colours expected below are mixes of it with the back
// colour.
constexpr OleColour kOrange = rgbColour(240, 160, 80);

// A canvas that measures every text as one box, so that centring shows.
class MeasuringCanvas : public RecordingCanvas {
public:
    // With a fixed 40 by 10 extent, a label centred on a point starts 20 to the left and 5 above
    // it, as the arrow test checks.
    lvx::TextExtent TextSize(const std::string&) const override { return {40.0, 10.0}; }
};

// Atoms at model points, one carbon each, loaded and fitted by the engine.
std::unique_ptr<lvx::MoleculeModel> loaded(const std::vector<Point3>& atoms) {
    // Each point becomes one CA GLY record whose serial and residue number are its index plus one,
    // so model atom k stands at atoms[k - 1].
    std::string text;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
        const int serial = static_cast<int>(i) + 1;
        lvx::test::appendRecord(text, lvx::test::atomRecord(serial, "CA", "GLY", serial, atoms[i].X,
                                                            atoms[i].Y, atoms[i].Z));
    }
    auto m = lvx::test::newModel();
    m->Text.MolText = text;
    // The host only absorbs the callbacks the load makes; nothing is read back from it.
    RecordingHost host;
    lvx::LoadMolecule(*m, host);
    return m;
}

// Gives every style atom the same colour and radius; count may exceed the model's atoms, which the
// leave-out test relies on.
StyledMolecule balls(std::size_t count, OleColour colour, double radiusAngstrom) {
    StyledMolecule style;
    style.Atoms.assign(count, {colour, radiusAngstrom});
    return style;
}

Point3 screenOf(const lvx::MoleculeModel& m, int atom) {
    // Depth is set to zero because the checks compare only screen x and y.
    return {m.Atoms.ScreenX[atom], m.Atoms.ScreenY[atom], 0.0};
}

bool startsAt(const DrawCall& c, Point3 p) {
    // Compares only the start point, with a 1e-9 tolerance; end points are checked separately
    // where needed.
    return std::fabs(c.X1 - p.X) < 1e-9 && std::fabs(c.Y1 - p.Y) < 1e-9;
}

enum class Axis { Y, Z };

// The size bar's steps (up for a positive count, down for a negative one),
// then a turn about one axis, the style's points going with the atoms through
// each of them as the viewer moves them; then the projection drawn from.
void zoomAndTurn(lvx::MoleculeModel& m, StyledMolecule& style, int zoomSteps, Axis axis,
                 double degrees) {
    RecordingHost host;
    // The sign of zoomSteps picks the direction, and its absolute value is how many unit steps
    // ZoomMolecule applies.
    const double step = zoomSteps < 0 ? -1.0 : 1.0;
    for (int k = 0; k < std::abs(zoomSteps); ++k) {
        m.View.SizeValue = step;
        m.View.SizePrev = step;
        lvx::ZoomMolecule(m, host);
        // Transforming the style's points right after each view change keeps arrows and labels
        // from lagging behind the atoms.
        lvx::TransformStyledPoints(m, style);
    }
    // The turn axis is a unit vector on Y or Z; a turn about Z stays in the screen's plane, which
    // the size test needs.
    m.View.AxisX = 0;
    m.View.AxisY = axis == Axis::Y ? 1 : 0;
    m.View.AxisZ = axis == Axis::Z ? 1 : 0;
    m.View.RotAngle = degrees;
    lvx::TurnView(m);
    lvx::TransformStyledPoints(m, style);
    // Projection comes last so ScreenX and ScreenY, read through screenOf, hold the final view.
    lvx::ProjectView(m);
}

// Far (z = 2), middle (z = 0) and near (z = -2), apart on the screen.
const std::vector<Point3> kThreeDepths{{-2, 0, 2}, {0, 3, 0}, {2, 0, -2}};

TEST(DrawStyledMolecule, ClearsThenDrawsFarToNear) {
    auto m = loaded(kThreeDepths);
    StyledMolecule style = balls(3, kOrange, 0.5);
    // Joins style atoms 0 and 2, that is model atoms 1 and 3, at width 3; it is drawn as two half
    // lines.
    style.Bonds.push_back({0, 2, 3, LineStyle::Solid});
    RecordingCanvas canvas;
    lvx::DrawStyledMolecule(*m, style, canvas);

    // Six calls: the picture reset, three circles and the two half bonds.
    ASSERT_EQ(canvas.Calls.size(), 6u);
    EXPECT_EQ(canvas.Calls[0].Kind, CallKind::ResetPicture);
    // The reset asks for the model's background picture index.
    EXPECT_EQ(canvas.Calls[0].RequestedPicture, m->Display.BgrIndex);
    // The bond runs from far to near: its far half lies over the far ball,
    // the middle ball between the halves, the near ball over the near half.
    struct Step {
        CallKind Kind;
        int Atom;
    };
    const Step kOrder[] = {{CallKind::Circle, 1},
                           {CallKind::Line, 1},
                           {CallKind::Circle, 2},
                           {CallKind::Line, 3},
                           {CallKind::Circle, 3}};
    for (std::size_t k = 0; k < std::size(kOrder); ++k) {
        SCOPED_TRACE(k);
        // The index is offset by one to skip the reset call.
        const DrawCall& c = canvas.Calls[k + 1];
        EXPECT_EQ(c.Kind, kOrder[k].Kind);
        EXPECT_TRUE(startsAt(c, screenOf(*m, kOrder[k].Atom)));
    }
}

// On black the far ball is 0.6 of orange (240 × 0.6 = 144) and the middle one 0.8 (240 × 0.8 =
// 192). On white the same weights mix in 255, so the far red is 240 × 0.6 + 255 × 0.4 = 246. The
// near ball keeps its full colour on either back.
TEST(DrawStyledMolecule, FadesWithDepthTowardsTheBackColour) {
    auto m = loaded(kThreeDepths);
    StyledMolecule style = balls(3, kOrange, 0.5);
    style.Bonds.push_back({0, 2, 3, LineStyle::Solid});
    struct Case {
        const char* name;
        OleColour back;
        // The far, middle and near balls, the far and the near half bond.
        OleColour farBall, middleBall, nearBall, farHalf, nearHalf;
    };
    const Case kCases[] = {
        {"black", kBlack, rgbColour(144, 96, 48), rgbColour(192, 128, 64), kOrange,
         rgbColour(141, 94, 47), rgbColour(207, 138, 69)},
        {"white", kWhite, rgbColour(246, 198, 150), rgbColour(243, 179, 115), kOrange,
         rgbColour(246, 199, 152), rgbColour(242, 173, 104)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.SetBackColour(c.back);
        lvx::DrawStyledMolecule(*m, style, canvas);
        const std::vector<DrawCall> circles = canvas.Only(CallKind::Circle);
        const std::vector<DrawCall> lines = canvas.Only(CallKind::Line);
        ASSERT_EQ(circles.size(), 3u);
        ASSERT_EQ(lines.size(), 2u);
        // Circles arrive far to near, so index 0 is the far ball.
        EXPECT_EQ(circles[0].Fill, c.farBall);
        EXPECT_EQ(circles[1].Fill, c.middleBall);
        EXPECT_EQ(circles[2].Fill, c.nearBall);
        EXPECT_EQ(lines[0].Colour, c.farHalf);
        EXPECT_EQ(lines[1].Colour, c.nearHalf);
        // A rim of half the ball's brightness.
        EXPECT_EQ(circles[2].Colour, rgbColour(120, 80, 40));
        EXPECT_EQ(lines[0].Width, 3);
    }
}

// White and 240 grey on white become 110 grey, while 230 grey on white is kept. Black on black
// becomes 170 grey, and white on black stays white.
TEST(DrawStyledMolecule, BondsInTheBackColourTurnGrey) {
    // All atoms at one depth: nothing fades.
    auto m = loaded({{0, 0, 0}, {2, 0, 0}});
    struct Case {
        const char* name;
        OleColour atom;
        OleColour back;
        OleColour line;
    };
    const Case kCases[] = {
        {"white on white", kWhite, kWhite, rgbColour(110, 110, 110)},
        {"near white on white", rgbColour(240, 240, 240), kWhite, rgbColour(110, 110, 110)},
        {"light grey on white", rgbColour(230, 230, 230), kWhite, rgbColour(230, 230, 230)},
        {"black on black", kBlack, kBlack, rgbColour(170, 170, 170)},
        {"white on black", kWhite, kBlack, kWhite},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A radius of 0 draws no ball, so only the bond's two halves are logged.
        StyledMolecule style = balls(2, c.atom, 0.0);
        style.Bonds.push_back({0, 1, 2, LineStyle::Solid});
        RecordingCanvas canvas;
        canvas.SetBackColour(c.back);
        lvx::DrawStyledMolecule(*m, style, canvas);
        EXPECT_EQ(canvas.Count(CallKind::Circle), 0u);
        for (const DrawCall& line : canvas.Only(CallKind::Line)) {
            EXPECT_EQ(line.Colour, c.line);
        }
    }
}

// Each half starts at its own atom, ends at the x midpoint (the atoms share y) and takes that
// atom's colour, dotted at width 2.
TEST(DrawStyledMolecule, DottedBondHalvesMeetInTheMiddleInTheirAtomsColours) {
    auto m = loaded({{0, 0, 0}, {2, 0, 0}});
    StyledMolecule style;
    style.Atoms = {{rgbColour(240, 0, 0), 0.0}, {rgbColour(60, 60, 240), 0.0}};
    style.Bonds.push_back({0, 1, 2, LineStyle::Dotted});
    RecordingCanvas canvas;
    lvx::DrawStyledMolecule(*m, style, canvas);
    const std::vector<DrawCall> lines = canvas.Only(CallKind::Line);
    ASSERT_EQ(lines.size(), 2u);
    const Point3 a = screenOf(*m, 1);
    const Point3 b = screenOf(*m, 2);
    const double midX = 0.5 * (a.X + b.X);
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(lines[k].Style, LineStyle::Dotted);
        EXPECT_EQ(lines[k].Width, 2);
        EXPECT_TRUE(startsAt(lines[k], k == 0 ? a : b));
        EXPECT_NEAR(lines[k].X2, midX, 1e-9);
        EXPECT_EQ(lines[k].Colour, style.Atoms[k].Colour);
    }
}

// Atoms 1 and 2 stand where the arrow's ends and atom 3 where the label is,
// so the points must stay on those atoms through every zoom and turn.
TEST(DrawStyledMolecule, ArrowsAndLabelsGoWithTheAtomsThroughZoomAndTurn) {
    // The fourth atom, at z = 3, carries neither an arrow end nor the label.
    auto m = loaded({{-3, 1, 0.5}, {4, -2, 1}, {1, 5, -2}, {0, 0, 3}});
    StyledMolecule style = balls(4, kOrange, 0.0);
    style.Arrows.push_back({{-3, 1, 0.5}, {4, -2, 1}, kOrange, 3});
    style.Labels.push_back({{1, 5, -2}, "Glu", rgbColour(200, 200, 200)});
    // Two zoom-in steps, then a 50 degree turn about Y.
    zoomAndTurn(*m, style, 2, Axis::Y, 50.0);

    MeasuringCanvas canvas;
    lvx::DrawStyledMolecule(*m, style, canvas);
    const std::vector<DrawCall> lines = canvas.Only(CallKind::Line);
    // At least the shaft plus three head lines.
    ASSERT_GE(lines.size(), 4u);
    const Point3 tail = screenOf(*m, 1);
    const Point3 tip = screenOf(*m, 2);
    EXPECT_TRUE(startsAt(lines[0], tail));
    // The head: lines from the tip fanning out to a base square to the shaft
    // at the shaft's end.
    const double dx = tip.X - tail.X;
    const double dy = tip.Y - tail.Y;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(startsAt(lines[k], tip));
        // A zero dot product with the shaft direction means every head line ends on the line
        // through the shaft's end, across the shaft.
        EXPECT_NEAR((lines[k].X2 - lines[0].X2) * dx + (lines[k].Y2 - lines[0].Y2) * dy, 0.0, 1e-6);
    }
    const std::vector<DrawCall> texts = canvas.Only(CallKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Label, "Glu");
    // Label centred on model atom 3, shifted by half of the 40 by 10 extent.
    EXPECT_NEAR(texts[0].X1, m->Atoms.ScreenX[3] - 20.0, 1e-9);
    EXPECT_NEAR(texts[0].Y1, m->Atoms.ScreenY[3] - 5.0, 1e-9);
    // Text is the last call, so labels are drawn over everything else.
    EXPECT_EQ(canvas.Calls.back().Kind, CallKind::Text);
}

// Three zoom-out steps and a 30 degree turn in the screen's plane, so the 4 Å separation stays
// fully on screen.
TEST(DrawStyledMolecule, BallsKeepTheirSizeInAngstromThroughZoom) {
    // Two atoms 4 A apart across the screen, turned within the screen's plane.
    auto m = loaded({{-2, 0, 0}, {2, 0, 0}});
    StyledMolecule style;
    style.Atoms = {{kOrange, 0.5}, {kOrange, 0.0001}};
    zoomAndTurn(*m, style, -3, Axis::Z, 30.0);
    RecordingCanvas canvas;
    lvx::DrawStyledMolecule(*m, style, canvas);
    const std::vector<DrawCall> circles = canvas.Only(CallKind::Circle);
    ASSERT_EQ(circles.size(), 2u);
    const Point3 a = screenOf(*m, 1);
    const Point3 b = screenOf(*m, 2);
    // For example, atoms 80 pixels apart give 20 pixels per Å, so the 0.5 Å ball must have radius
    // 10.
    const double pixelsPerAngstrom = std::hypot(a.X - b.X, a.Y - b.Y) / 4.0;
    EXPECT_NEAR(circles[0].Radius, 0.5 * pixelsPerAngstrom, 1e-6);
    // The smallest ball still shows.
    EXPECT_DOUBLE_EQ(circles[1].Radius, 1.5);
}

// Five style atoms meet three model atoms. Bonds {2, 3}, {4, 1} and {-1, 0} each touch an index
// with no model atom, so only bond {0, 1} is drawn, as two halves.
TEST(DrawStyledMolecule, LeavesOutAtomsPastTheTableAndTheirBonds) {
    auto m = loaded(kThreeDepths);
    StyledMolecule style = balls(5, kOrange, 0.5);
    style.Bonds.push_back({0, 1, 2, LineStyle::Solid});
    style.Bonds.push_back({2, 3, 2, LineStyle::Solid});
    style.Bonds.push_back({4, 1, 2, LineStyle::Solid});
    style.Bonds.push_back({-1, 0, 2, LineStyle::Solid});
    RecordingCanvas canvas;
    lvx::DrawStyledMolecule(*m, style, canvas);
    EXPECT_EQ(canvas.Count(CallKind::Circle), 3u);
    EXPECT_EQ(canvas.Count(CallKind::Line), 2u);
}

// Black and dark blue keep the label's own 200 grey, while white and 192 grey switch it to 40
// grey.
TEST(DrawStyledMolecule, LabelsGoOnTopInTheirColourOrDarkOnALightBack) {
    auto m = loaded(kThreeDepths);
    StyledMolecule style = balls(3, kOrange, 0.5);
    style.Labels.push_back({{0, 3, 0}, "+", rgbColour(200, 200, 200)});
    struct Case {
        const char* name;
        OleColour back;
        OleColour label;
    };
    const Case kCases[] = {
        {"black", kBlack, rgbColour(200, 200, 200)},
        {"white", kWhite, rgbColour(40, 40, 40)},
        {"light grey", rgbColour(192, 192, 192), rgbColour(40, 40, 40)},
        {"dark blue", rgbColour(0, 0, 128), rgbColour(200, 200, 200)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas canvas;
        canvas.SetBackColour(c.back);
        lvx::DrawStyledMolecule(*m, style, canvas);
        ASSERT_EQ(canvas.Calls.back().Kind, CallKind::Text);
        EXPECT_EQ(canvas.Calls.back().Colour, c.label);
        // The label is drawn once, not once per ball.
        EXPECT_EQ(canvas.Count(CallKind::Text), 1u);
    }
}

// With no turn, the arrow runs straight along z, and the balls have radius 0, so a drawn shaft or
// head would be the only lines.
TEST(DrawStyledMolecule, ArrowsSeenEndOnAreLeftOut) {
    auto m = loaded(kThreeDepths);
    StyledMolecule style = balls(3, kOrange, 0.0);
    style.Arrows.push_back({{0, 1, -1}, {0, 1, 1}, kOrange, 3});
    RecordingCanvas canvas;
    lvx::DrawStyledMolecule(*m, style, canvas);
    EXPECT_EQ(canvas.Count(CallKind::Line), 0u);
}

} // namespace
