// The view arithmetic stays finite and consistent at its edges: the fit of a
// molecule too small to divide by, the zoom limits and a saturated pan.
#include "lorvane/parse.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lorvane/view_control.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using lvx::test::newModel;
using lvx::test::RecordingHost;

std::unique_ptr<lvx::MoleculeModel> loadedHelix(RecordingHost& host) {
    auto m = newModel();
    lvx::StoreTemplates(m->Templates);
    m->Text.MolText = m->Templates.TplAlfa;
    lvx::LoadMolecule(*m, host);
    m->Flags.MolReady = 1;
    return m;
}

// An ATOM record with the x field written as given (eight columns).
std::string recordWithX(int serial, const std::string& x) {
    std::string r = lvx::test::atomRecord(serial, "C", "ALA", 1, 0.0, 0.0, 0.0);
    r.replace(30, 8, lvx::test::rightAligned(x, 8));
    return r;
}

void expectFiniteScreen(const lvx::MoleculeModel& m) {
    for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
        ASSERT_TRUE(std::isfinite(m.Atoms.ScreenX[i])) << "atom " << i;
        ASSERT_TRUE(std::isfinite(m.Atoms.ScreenY[i])) << "atom " << i;
    }
}

TEST(FitMolecule, ExtentTooSmallToDivideByUsesScaleOne) {
    RecordingHost host;
    std::string text;
    lvx::test::appendRecord(text, recordWithX(1, "4.9e-324"));
    lvx::test::appendRecord(text, recordWithX(2, "0"));
    auto m = newModel();
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    ASSERT_EQ(m->Atoms.AtomCount, 2);
    ASSERT_GT(m->Atoms.ModelX[1], 0.0);
    EXPECT_EQ(m->View.FitScale, 1.0);
    expectFiniteScreen(*m);
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[1], m->View.HalfWidth);
}

TEST(FitMolecule, OnlyANormalLargestExtentIsDividedBy) {
    const double kDenormal = std::numeric_limits<double>::denorm_min();
    const double kInfinity = std::numeric_limits<double>::infinity();
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double maxX;
        double scale;
    };
    const Case kCases[] = {
        {"zero", 0.0, 1.0},
        {"smallest subnormal", kDenormal, 1.0},
        {"largest subnormal", std::numeric_limits<double>::min() / 2, 1.0},
        {"infinite", kInfinity, 1.0},
        {"not a number", kNan, 1.0},
        {"smallest normal", std::numeric_limits<double>::min(),
         1.0 / std::numeric_limits<double>::min()},
        {"four", 4.0, 0.25},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto m = newModel();
        m->Ext = {c.maxX, 0.0, 0.0, 0.0, 0.0, 0.0};
        lvx::FitMolecule(*m);
        EXPECT_EQ(m->View.FitScale, c.scale);
        EXPECT_TRUE(std::isfinite(m->View.FitScale));
    }
}

// The zoom bar moved 0, 5, 10, 5, 0 as its arrows move it: two steps in, one
// out, one keep.
void zoomCycle(lvx::MoleculeModel& m, RecordingHost& host) {
    for (int value : {5, 10, 5, 0}) {
        m.View.SizeValue = -value;
        lvx::ZoomMolecule(m, host);
        host.Picture.Calls.clear();
    }
}

double farthestOffset(const lvx::MoleculeModel& m) {
    double farthest = 0.0;
    for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
        farthest = std::max(farthest, std::fabs(m.Atoms.ScreenX[i] - m.View.HalfWidth));
        farthest = std::max(farthest, std::fabs(m.Atoms.ScreenY[i] - m.View.HalfHeight));
    }
    return farthest;
}

TEST(ZoomMolecule, ZoomingInStopsWhereThePictureStaysDrawable) {
    RecordingHost host;
    auto m = loadedHelix(host);
    const double fitted = farthestOffset(*m);
    for (int cycle = 0; cycle < 8000; ++cycle) {
        zoomCycle(*m, host);
    }
    expectFiniteScreen(*m);
    EXPECT_LE(farthestOffset(*m), lvx::kZoomLimitPixels);
    EXPECT_GT(farthestOffset(*m), 30 * fitted);
    EXPECT_GT(host.BeepCalls, 0);
    // Every view coordinate is still finite, so a turn draws finite points too.
    m->View.RotAngle = 30.0;
    m->View.AxisX = 1;
    m->View.AxisY = 0;
    lvx::RotateMolecule(*m, host);
    expectFiniteScreen(*m);
    EXPECT_LE(farthestOffset(*m), lvx::kZoomLimitPixels);
}

TEST(ZoomMolecule, AStepPastTheLimitBeepsAndChangesNothing) {
    RecordingHost host;
    auto m = loadedHelix(host);
    // The bar moved from 0 to 5, each time enlarging by 1.1.
    auto zoomIn = [&] {
        m->View.SizePrev = 0;
        m->View.SizeValue = -5;
        lvx::ZoomMolecule(*m, host);
        host.Picture.Calls.clear();
    };
    int steps = 0;
    while (host.BeepCalls == 0 && steps < 1000) {
        zoomIn();
        ++steps;
    }
    ASSERT_EQ(host.BeepCalls, 1);
    const double viewX = m->Atoms.ViewX[3];
    const double screenX = m->Atoms.ScreenX[3];
    zoomIn();
    EXPECT_EQ(host.BeepCalls, 2);
    EXPECT_DOUBLE_EQ(m->View.ZoomFactor, 1.0);
    EXPECT_DOUBLE_EQ(m->View.SizePrev, 5.0);
    EXPECT_EQ(m->Atoms.ViewX[3], viewX);
    EXPECT_EQ(m->Atoms.ScreenX[3], screenX);
    // Zooming out still works from there.
    m->View.SizePrev = 10;
    m->View.SizeValue = -5;
    lvx::ZoomMolecule(*m, host);
    EXPECT_DOUBLE_EQ(m->View.ZoomFactor, 0.9);
    EXPECT_EQ(host.BeepCalls, 2);
    EXPECT_NE(m->Atoms.ViewX[3], viewX);
}

TEST(ZoomMolecule, ZoomingOutStopsBeforeTheShapeCollapses) {
    RecordingHost host;
    auto m = loadedHelix(host);
    const double ratio =
        (m->Atoms.ViewX[1] - m->View.ViewCentre.X) / (m->Atoms.ViewX[7] - m->View.ViewCentre.X);
    for (int step = 0; step < 10000; ++step) {
        // The bar moved up from 0 to -5 and back, over and over: out, keep.
        m->View.SizeValue = 5;
        lvx::ZoomMolecule(*m, host);
        m->View.SizeValue = 0;
        lvx::ZoomMolecule(*m, host);
        host.Picture.Calls.clear();
    }
    EXPECT_GT(host.BeepCalls, 0);
    EXPECT_NE(m->Atoms.ViewX[7], m->View.ViewCentre.X);
    EXPECT_NEAR((m->Atoms.ViewX[1] - m->View.ViewCentre.X) /
                    (m->Atoms.ViewX[7] - m->View.ViewCentre.X),
                ratio, 1e-6);
}

TEST(ZoomMolecule, ASingleAtomZoomsWithoutBeeping) {
    RecordingHost host;
    std::string text;
    lvx::test::appendRecord(text, lvx::test::atomRecord(1, "C", "ALA", 1, 1.0, 2.0, 3.0));
    auto m = newModel();
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    for (int value : {5, 10, 5, 0, -5, -10}) {
        m->View.SizeValue = -value;
        lvx::ZoomMolecule(*m, host);
    }
    EXPECT_EQ(host.BeepCalls, 0);
    expectFiniteScreen(*m);
}

TEST(TranslateX, ASaturatedTotalMovesThePointsOnlyByWhatItMoved) {
    struct Case {
        const char* name;
        std::int16_t total;
        int barValue;
        std::int16_t totalAfter;
        int moved;
    };
    constexpr Case kCases[] = {
        {"room for the whole step", 100, 80, 180, 80},
        {"cut at the top", 32760, 80, 32767, 7},
        {"already at the top", 32767, 80, 32767, 0},
        {"cut at the bottom", -32760, -80, -32768, -8},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loadedHelix(host);
        m->View.ShiftXTotal = m->View.ShiftYTotal = c.total;
        lvx::ProjectAndDraw(*m, host);
        const double x0 = m->Atoms.ScreenX[4];
        const double y0 = m->Atoms.ScreenY[4];
        lvx::TranslateX(*m, host, c.barValue);
        lvx::TranslateY(*m, host, c.barValue);
        EXPECT_EQ(m->View.ShiftXTotal, c.totalAfter);
        EXPECT_EQ(m->View.ShiftYTotal, c.totalAfter);
        EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[4], x0 + c.moved);
        EXPECT_DOUBLE_EQ(m->Atoms.ScreenY[4], y0 + c.moved);
        // The bar's own step is kept for the next comparison.
        EXPECT_EQ(m->View.ShiftXPrev, c.barValue);
        // A projection now draws the points where the pan left them.
        lvx::ProjectAndDraw(*m, host);
        EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[4], x0 + c.moved);
        EXPECT_DOUBLE_EQ(m->Atoms.ScreenY[4], y0 + c.moved);
    }
}

} // namespace
