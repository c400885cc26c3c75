#include "lorvane/parse.h"
#include "lorvane/render.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"
#include "lorvane/view_control.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using lvx::test::CallKind;
using lvx::test::DrawCall;
using lvx::test::newModel;
using lvx::test::RecordingHost;

// The helix template, loaded and fitted as the molecule lists load it.
std::unique_ptr<lvx::MoleculeModel> loadedHelix(RecordingHost& host) {
    auto m = newModel();
    lvx::StoreTemplates(m->Templates);
    m->Text.MolText = m->Templates.TplAlfa;
    lvx::LoadMolecule(*m, host);
    m->Flags.MolReady = 1;
    return m;
}

struct ScreenPoint {
    double x, y;
};

// A table of atoms at given screen points; model coordinates tell them apart.
void placeAtoms(lvx::MoleculeModel& m, const std::vector<ScreenPoint>& points) {
    auto& a = m.Atoms;
    a.AtomCount = static_cast<std::int16_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        a.ScreenX[i] = points[k].x;
        a.ScreenY[i] = points[k].y;
        a.ModelX[i] = 10.0 * i;
        a.ModelY[i] = 20.0 * i;
        a.ModelZ[i] = 30.0 * i;
        a.AtomName[i] = "  CA ";
        a.ResNum[i] = 1;
    }
}

bool sameCalls(const std::vector<DrawCall>& a, const std::vector<DrawCall>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        const DrawCall& p = a[k];
        const DrawCall& q = b[k];
        if (p.Kind != q.Kind || p.X1 != q.X1 || p.Y1 != q.Y1 || p.X2 != q.X2 || p.Y2 != q.Y2 ||
            p.Colour != q.Colour || p.Width != q.Width || p.Radius != q.Radius) {
            return false;
        }
    }
    return true;
}

TEST(DrawCurrentStyle, MoleculeOrTraceThenPlanesByTheFlags) {
    struct Case {
        const char* name;
        std::int16_t caTrace, planes;
        bool molecule, trace, drawsPlanes;
    };
    constexpr Case kCases[] = {
        {"molecule", 0, 0, true, false, false},
        {"molecule and planes", 0, 1, true, false, true},
        {"trace", 1, 0, false, true, false},
        {"trace and planes", 1, 1, false, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loadedHelix(host);
        lvx::SetStyleFlags(m->Flags, {.CaTraceOn = c.caTrace, .PlanesOn = c.planes});
        RecordingHost expectedHost;
        auto copy = std::make_unique<lvx::MoleculeModel>(*m);
        if (c.molecule) {
            lvx::DrawMolecule(*copy, expectedHost);
        }
        if (c.trace) {
            lvx::DrawCaTrace(*copy, expectedHost);
        }
        if (c.drawsPlanes) {
            lvx::DrawPeptidePlanes(*copy, expectedHost);
        }
        host.Picture.Calls.clear();
        lvx::DrawCurrentStyle(*m, host);
        EXPECT_FALSE(host.Picture.Calls.empty());
        EXPECT_TRUE(sameCalls(host.Picture.Calls, expectedHost.Picture.Calls));
    }
}

TEST(DrawCurrentStyle, ProjectAndDrawEndsWithIt) {
    RecordingHost host;
    auto m = loadedHelix(host);
    lvx::SetStyleFlags(m->Flags, {.PlanesOn = 1});
    RecordingHost expectedHost;
    auto copy = std::make_unique<lvx::MoleculeModel>(*m);
    lvx::DrawCurrentStyle(*copy, expectedHost);
    host.Picture.Calls.clear();
    lvx::ProjectAndDraw(*m, host);
    EXPECT_TRUE(sameCalls(host.Picture.Calls, expectedHost.Picture.Calls));
}

struct PickCase {
    const char* name;
    std::vector<ScreenPoint> atoms;
    float pressX, pressY;
    std::vector<int> picked; // PickAtom1.. in order
    int pickCount;
    std::size_t labels;
};

TEST(PickAtomsAt, AtomsWithinThreePixelsArePickedInAtomOrder) {
    const PickCase kCases[] = {
        {"one atom on the press point", {{50, 50}}, 50, 50, {1}, 1, 1},
        {"rounded down then within three", {{102.9, 50.2}}, 99, 50, {1}, 1, 1},
        {"rounded down then four away", {{102.9, 50.2}}, 106, 50, {}, 0, 0},
        {"box edge included", {{53, 47}}, 50, 50, {1}, 1, 1},
        {"just outside the box", {{54, 50}}, 50, 50, {}, 0, 0},
        {"rounded down below the box", {{46.9, 50}}, 50, 50, {}, 0, 0},
        {"two atoms from one press", {{100, 100}, {300, 300}, {101, 102}}, 100, 100, {1, 3}, 2, 2},
        {"five atoms wrap to pick 1",
         {{60, 60}, {60, 61}, {61, 60}, {61, 61}, {62, 62}},
         61,
         61,
         {5, 2, 3, 4},
         1,
         5},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = newModel();
        placeAtoms(*m, c.atoms);
        lvx::PickAtomsAt(*m, host, c.pressX, c.pressY);
        const auto& p = m->Pick;
        const std::int16_t picks[] = {p.PickAtom1, p.PickAtom2, p.PickAtom3, p.PickAtom4};
        for (std::size_t k = 0; k < c.picked.size(); ++k) {
            EXPECT_EQ(picks[k], c.picked[k]) << "pick " << k + 1;
        }
        EXPECT_EQ(p.PickCount, c.pickCount);
        EXPECT_EQ(host.Picture.Count(CallKind::Text), c.labels);
        EXPECT_FLOAT_EQ(p.PressX, c.pressX);
        EXPECT_FLOAT_EQ(p.PressY, c.pressY);
    }
}

TEST(PickAtomsAt, PicksAreModelCoordinates) {
    RecordingHost host;
    auto m = newModel();
    placeAtoms(*m, {{300, 300}, {40, 40}});
    m->Pick.PickCount = 2;
    lvx::PickAtomsAt(*m, host, 40, 40);
    EXPECT_EQ(m->Pick.PickAtom3, 2);
    EXPECT_EQ(m->Pick.PickCount, 3);
    EXPECT_DOUBLE_EQ(m->Pick.WorkPt3.X, 20.0);
    EXPECT_DOUBLE_EQ(m->Pick.WorkPt3.Y, 40.0);
    EXPECT_DOUBLE_EQ(m->Pick.WorkPt3.Z, 60.0);
}

TEST(PickAtomsAt, LabelIsNameResidueAndNumberInWhiteAtTheScreenPoint) {
    RecordingHost host;
    auto m = newModel();
    placeAtoms(*m, {{10, 10}, {100.5, 120.25}});
    lvx::PickAtomsAt(*m, host, 100, 120);
    const auto texts = host.Picture.Only(CallKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Label, "  CA  1  2 ");
    EXPECT_EQ(texts[0].Colour, lvx::rgbColour(255, 255, 255));
    EXPECT_DOUBLE_EQ(texts[0].X1, 100.5);
    EXPECT_DOUBLE_EQ(texts[0].Y1, 120.25);
}

TEST(PickAtomsAt, NegativeNumbersPrintWithTheirSign) {
    RecordingHost host;
    auto m = newModel();
    placeAtoms(*m, {{10, 10}});
    m->Atoms.ResNum[1] = -3;
    lvx::PickAtomsAt(*m, host, 10, 10);
    const auto texts = host.Picture.Only(CallKind::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Label, "  CA -3  1 ");
}

TEST(PickAtomsAt, SavesTheChosenAxis) {
    struct Case {
        std::int16_t x, y, z;
    };
    constexpr Case kCases[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.x) + std::to_string(c.y) + std::to_string(c.z));
        RecordingHost host;
        auto m = newModel();
        m->Pick.SavedAxisX = m->Pick.SavedAxisY = m->Pick.SavedAxisZ = 1;
        m->View.AxisX = c.x;
        m->View.AxisY = c.y;
        m->View.AxisZ = c.z;
        lvx::PickAtomsAt(*m, host, 5, 5);
        EXPECT_EQ(m->Pick.SavedAxisX, c.x);
        EXPECT_EQ(m->Pick.SavedAxisY, c.y);
        EXPECT_EQ(m->Pick.SavedAxisZ, c.z);
        EXPECT_TRUE(host.Picture.Calls.empty());
    }
}

TEST(AutoRotateStep, DirectionAgainstThePreviousGivesTheTurn) {
    struct Case {
        const char* name;
        std::int16_t direction, previous;
        std::int16_t directionAfter;
        double angle;
    };
    constexpr Case kCases[] = {
        {"bar down from 1 to 11", -11, 1, 11, 10.0},
        {"timer repeats a positive direction", 11, 11, 11, 10.0},
        {"bar up from 60 to 50", -50, -60, -50, -10.0},
        {"timer repeats a negative direction", -50, -50, -50, -10.0},
        {"direction 0 turns nothing", 0, 0, 0, 0.0},
        {"bar back to 0", 0, 10, 0, 0.0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loadedHelix(host);
        m->View.RotDirection = c.direction;
        m->View.RotDirectionPrev = c.previous;
        m->Pick.PickCount = 2;
        lvx::AutoRotateStep(*m, host);
        EXPECT_EQ(m->View.RotDirection, c.directionAfter);
        EXPECT_EQ(m->View.RotDirectionPrev, c.directionAfter);
        EXPECT_DOUBLE_EQ(m->View.RotAngle, c.angle);
        EXPECT_EQ(m->Pick.PickCount, 0);
        EXPECT_TRUE(host.DirectionBarValues.empty());
    }
}

double viewAngleY(const lvx::MoleculeModel& m, int i) {
    return std::atan2(m.Atoms.ViewX[i] - m.View.ViewCentre.X,
                      m.Atoms.ViewZ[i] - m.View.ViewCentre.Z);
}

TEST(AutoRotateStep, AtMinus360SendsTheBarToOneAndTurnsTwice) {
    RecordingHost host;
    auto m = loadedHelix(host);
    m->View.RotDirection = 350;
    m->View.RotDirectionPrev = 350;
    // The bar's change handler: the direction from the bar, one nested step.
    host.OnDirectionBar = [&](int value) {
        m->View.RotDirection = static_cast<std::int16_t>(-value);
        lvx::AutoRotateStep(*m, host);
    };
    const double angle0 = viewAngleY(*m, 1);
    m->View.RotDirection = -360;
    lvx::AutoRotateStep(*m, host);
    EXPECT_EQ(host.DirectionBarValues, std::vector<int>{1});
    EXPECT_EQ(m->View.RotDirection, -1);
    EXPECT_DOUBLE_EQ(m->View.RotAngle, -10.0);
    double turned = viewAngleY(*m, 1) - angle0;
    while (turned > lvx::geom::kPi) {
        turned -= 2 * lvx::geom::kPi;
    }
    while (turned < -lvx::geom::kPi) {
        turned += 2 * lvx::geom::kPi;
    }
    EXPECT_NEAR(std::fabs(turned), 20.0 * lvx::geom::kPi / 180.0, 1e-9);
}

TEST(ZoomMolecule, StepsGrowShrinkOrKeepBySizeRule) {
    RecordingHost host;
    auto m = loadedHelix(host);
    struct Step {
        int barValue;
        double factor;
    };
    // 0 to 5 and 5 to 10 enlarge, 10 to 5 shrinks, 5 to 0 keeps.
    constexpr Step kSteps[] = {{5, 1.1}, {10, 1.1}, {5, 0.9}, {0, 1.0}};
    const auto& c = m->View.ViewCentre;
    double scale = 1.0;
    const double dx0 = m->Atoms.ViewX[1] - c.X;
    const double dz0 = m->Atoms.ViewZ[1] - c.Z;
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.barValue);
        m->View.SizeValue = -s.barValue;
        const std::size_t before = host.Picture.Calls.size();
        lvx::ZoomMolecule(*m, host);
        scale *= s.factor;
        EXPECT_DOUBLE_EQ(m->View.ZoomFactor, s.factor);
        EXPECT_DOUBLE_EQ(m->View.SizePrev, m->View.SizeValue);
        EXPECT_NEAR(m->Atoms.ViewX[1] - c.X, dx0 * scale, 1e-9);
        EXPECT_NEAR(m->Atoms.ViewZ[1] - c.Z, dz0 * scale, 1e-9);
        // Projected and drawn again.
        const double expectedX =
            (m->Atoms.ViewX[1] - m->Ext.MinX) * m->View.FitScale * m->View.HalfWidth +
            m->View.HalfWidth + m->View.ShiftXTotal;
        EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[1], expectedX);
        EXPECT_GT(host.Picture.Calls.size(), before);
    }
}

TEST(TranslateX, ThreeStepsOutThenThreeBackLeaveTheShift) {
    RecordingHost host;
    auto m = loadedHelix(host);
    const double x0 = m->Atoms.ScreenX[1];
    const double y0 = m->Atoms.ScreenY[1];
    const double view0 = m->Atoms.ViewX[1];
    struct Step {
        int barValue;
        int moved;
    };
    constexpr Step kSteps[] = {{5, 5}, {10, 10}, {15, 15}, {10, -10}, {5, -5}, {0, 0}};
    double expected = x0;
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.barValue);
        const std::size_t resets = host.Picture.Count(CallKind::ResetPicture);
        lvx::TranslateX(*m, host, s.barValue);
        expected += s.moved;
        EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[1], expected);
        EXPECT_EQ(m->View.ShiftX, s.moved);
        EXPECT_EQ(m->View.ShiftXPrev, s.moved);
        EXPECT_EQ(host.Picture.Count(CallKind::ResetPicture), resets + 1);
    }
    EXPECT_EQ(m->View.ShiftXTotal, 15);
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenY[1], y0);
    EXPECT_DOUBLE_EQ(m->Atoms.ViewX[1], view0);
}

TEST(TranslateY, MovesScreenYAndItsTotal) {
    RecordingHost host;
    auto m = loadedHelix(host);
    const double x0 = m->Atoms.ScreenX[2];
    const double y0 = m->Atoms.ScreenY[2];
    lvx::TranslateY(*m, host, 5);
    lvx::TranslateY(*m, host, 10);
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenY[2], y0 + 15);
    EXPECT_EQ(m->View.ShiftYTotal, 15);
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[2], x0);
    // A later projection keeps the shift.
    lvx::ProjectAndDraw(*m, host);
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenY[2], y0 + 15);
}

TEST(TranslateX, ShiftTotalSaturatesInsteadOfWrapping) {
    RecordingHost host;
    auto m = loadedHelix(host);
    m->View.ShiftXTotal = 32760;
    lvx::TranslateX(*m, host, 80);
    EXPECT_EQ(m->View.ShiftXTotal, 32767);
    m->View.ShiftYTotal = -32760;
    lvx::TranslateY(*m, host, -80);
    EXPECT_EQ(m->View.ShiftYTotal, -32768);
}

} // namespace
