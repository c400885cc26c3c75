#include "lorvane/parse.h"
#include "lorvane/templates.h"
#include "lorvane/transform.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using lvx::test::appendRecord;
using lvx::test::atomRecord;
using lvx::test::newModel;
using lvx::test::RecordingHost;

std::unique_ptr<lvx::MoleculeModel> loaded(std::string_view text, RecordingHost& host) {
    auto m = newModel();
    m->Text.MolText = std::string(text);
    lvx::LoadMolecule(*m, host);
    return m;
}

TEST(FitMolecule, LongestExtentAlongXSpansTheMiddleHalf) {
    RecordingHost host;
    std::string text;
    appendRecord(text, atomRecord(1, "C", "ALA", 1, -4.0, 0.0, 0.0));
    appendRecord(text, atomRecord(2, "C", "ALA", 1, 0.0, 1.0, 0.5));
    appendRecord(text, atomRecord(3, "C", "ALA", 1, 6.0, 2.0, 1.0));
    auto m = loaded(text, host);
    EXPECT_DOUBLE_EQ(m->View.FitScale, 0.1);
    EXPECT_DOUBLE_EQ(m->View.ViewCentre.X, 1.0);
    EXPECT_DOUBLE_EQ(m->View.ViewCentre.Y, 1.0);
    EXPECT_DOUBLE_EQ(m->View.ViewCentre.Z, 0.5);
    EXPECT_DOUBLE_EQ(m->Ext.MinX, 1.0);
    const double half = m->View.HalfWidth;
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[1], half / 2);
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[3], 3 * half / 2);
}

TEST(FitMolecule, LargestOfEqualExtentsWins) {
    auto m = newModel();
    m->Ext = {2.0, 2.0, 2.0, 0.0, 0.0, 0.0};
    lvx::FitMolecule(*m);
    EXPECT_DOUBLE_EQ(m->View.FitScale, 0.5);
    m->Ext = {1.0, 5.0, 3.0, 0.0, 1.0, 0.0};
    lvx::FitMolecule(*m);
    EXPECT_DOUBLE_EQ(m->View.FitScale, 0.25);
    EXPECT_DOUBLE_EQ(m->Ext.MinY, 3.0);
}

TEST(FitMolecule, ZeroLargestExtentUsesScaleOne) {
    RecordingHost host;
    std::string one;
    appendRecord(one, atomRecord(1, "C", "ALA", 1, 2.0, 3.0, 4.0));
    std::string same = one;
    appendRecord(same, atomRecord(2, "C", "ALA", 1, 2.0, 3.0, 4.0));
    for (const std::string& text : {one, same, std::string()}) {
        SCOPED_TRACE(text.size());
        auto m = loaded(text, host);
        EXPECT_EQ(m->View.FitScale, 1.0);
        for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
            EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[k], m->View.HalfWidth);
            EXPECT_DOUBLE_EQ(m->Atoms.ScreenY[k], m->View.HalfHeight);
        }
    }
}

TEST(ProjectAndDraw, GrowingModelYIsDrawnFurtherDown) {
    RecordingHost host;
    std::string text;
    appendRecord(text, atomRecord(1, "C", "ALA", 1, 0.0, 0.0, 0.0));
    appendRecord(text, atomRecord(2, "C", "ALA", 1, 0.0, 2.0, -7.0));
    auto m = loaded(text, host);
    EXPECT_GT(m->Atoms.ScreenY[2], m->Atoms.ScreenY[1]);
    EXPECT_DOUBLE_EQ(m->Atoms.ScreenX[1], m->Atoms.ScreenX[2]);
}

TEST(ProjectAndDraw, ViewZDoesNotMoveTheScreenPoint) {
    RecordingHost host;
    auto m = loaded(lvx::TplGeneric, host);
    const double x = m->Atoms.ScreenX[3], y = m->Atoms.ScreenY[3];
    m->Atoms.ViewZ[3] += 50.0;
    lvx::ProjectAndDraw(*m, host);
    EXPECT_EQ(m->Atoms.ScreenX[3], x);
    EXPECT_EQ(m->Atoms.ScreenY[3], y);
}

TEST(ProjectAndDraw, FollowsTheFormulaWithShifts) {
    RecordingHost host;
    auto m = loaded(lvx::TplDipeptide, host);
    m->View.ShiftXTotal = 15;
    m->View.ShiftYTotal = -5;
    lvx::ProjectAndDraw(*m, host);
    const auto& v = m->View;
    for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->Atoms.ScreenX[k],
                  (((m->Atoms.ViewX[k] - m->Ext.MinX) * v.FitScale) * v.HalfWidth) + v.HalfWidth +
                      15);
        EXPECT_EQ(m->Atoms.ScreenY[k],
                  (((m->Atoms.ViewY[k] - m->Ext.MinY) * v.FitScale) * v.HalfHeight) + v.HalfHeight -
                      5);
    }
}

struct AxisCase {
    std::int16_t ax, ay, az;
    lvx::Point3 in, out; // a quarter turn
};

TEST(SetRotationMatrix, PositiveAngleTurnsCounterClockwiseAboutEachAxis) {
    const AxisCase cases[] = {
        {1, 0, 0, {0, 1, 0}, {0, 0, 1}},
        {0, 1, 0, {0, 0, 1}, {1, 0, 0}},
        {0, 0, 1, {1, 0, 0}, {0, 1, 0}},
    };
    for (const AxisCase& c : cases) {
        SCOPED_TRACE(c.ax * 100 + c.ay * 10 + c.az);
        auto m = newModel();
        m->View.AxisX = c.ax;
        m->View.AxisY = c.ay;
        m->View.AxisZ = c.az;
        m->View.RotAngle = 90.0;
        lvx::SetRotationMatrix(*m);
        m->Pick.WorkPt1 = c.in;
        lvx::TransformPoint(*m);
        EXPECT_NEAR(m->Pick.WorkPt1.X, c.out.X, 1e-12);
        EXPECT_NEAR(m->Pick.WorkPt1.Y, c.out.Y, 1e-12);
        EXPECT_NEAR(m->Pick.WorkPt1.Z, c.out.Z, 1e-12);
    }
}

TEST(SetRotationMatrix, AboutYHasTheGivenRows) {
    auto m = newModel();
    m->View.AxisX = 0;
    m->View.AxisY = 1;
    m->View.AxisZ = 0;
    m->View.RotAngle = 30.0;
    lvx::SetRotationMatrix(*m);
    const double th = 30.0 / (180.0 / lvx::geom::kPi);
    const double c = std::cos(th), s = std::sin(th);
    const auto& r = m->View.TransformMatrix;
    const double expected[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_DOUBLE_EQ(r[i][j] + 1.0, expected[i][j] + 1.0) << i << "," << j;
        }
    }
}

TEST(TransformPoint, TurnsAndScalesAboutTheViewCentre) {
    auto m = newModel();
    m->View.ViewCentre = {1.0, 2.0, 3.0};
    m->View.ZoomFactor = 1.1;
    lvx::SetScaleMatrix(*m);
    m->Pick.WorkPt1 = {2.0, 2.0, 1.0};
    lvx::TransformPoint(*m);
    EXPECT_DOUBLE_EQ(m->Pick.WorkPt1.X, 1.0 + 1.1);
    EXPECT_DOUBLE_EQ(m->Pick.WorkPt1.Y, 2.0);
    EXPECT_DOUBLE_EQ(m->Pick.WorkPt1.Z, 3.0 - 2.2);
    const auto& r = m->View.TransformMatrix;
    EXPECT_EQ(r[0][1], 0.0);
    EXPECT_EQ(r[2][2], 1.1);
}

TEST(RotateMolecule, PlusThenMinusGivesBackTheView) {
    RecordingHost host;
    auto m = loaded(lvx::TplDipeptide, host);
    const auto before = std::make_unique<lvx::AtomTable>(m->Atoms);
    for (std::int16_t axis = 0; axis < 3; ++axis) {
        SCOPED_TRACE(axis);
        m->View.AxisX = axis == 0;
        m->View.AxisY = axis == 1;
        m->View.AxisZ = axis == 2;
        m->View.RotAngle = 37.5;
        lvx::RotateMolecule(*m, host);
        m->View.RotAngle = -37.5;
        lvx::RotateMolecule(*m, host);
    }
    for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(m->Atoms.ViewX[k], before->ViewX[k], 1e-12);
        EXPECT_NEAR(m->Atoms.ViewY[k], before->ViewY[k], 1e-12);
        EXPECT_NEAR(m->Atoms.ViewZ[k], before->ViewZ[k], 1e-12);
        EXPECT_NEAR(m->Atoms.ScreenX[k], before->ScreenX[k], 1e-9);
    }
}

TEST(RotateMolecule, ZeroAngleKeepsTheViewButResetsThePickCount) {
    RecordingHost host;
    auto m = loaded(lvx::TplGeneric, host);
    const auto before = std::make_unique<lvx::AtomTable>(m->Atoms);
    m->Pick.PickCount = 3;
    m->View.RotAngle = 0.0;
    lvx::RotateMolecule(*m, host);
    EXPECT_EQ(m->Pick.PickCount, 0);
    for (int k = 1; k <= 10; ++k) {
        EXPECT_EQ(m->Atoms.ViewX[k], before->ViewX[k]);
        EXPECT_EQ(m->Atoms.ScreenY[k], before->ScreenY[k]);
    }
    EXPECT_EQ(m->Pick.WorkPt1.X, m->Atoms.ViewX[10]);
}

TEST(RotateMolecule, TurnsAboutTheCentreAndLeavesTheLastAtomInWorkPt1) {
    RecordingHost host;
    auto m = loaded(lvx::TplGeneric, host);
    m->View.AxisX = 0;
    m->View.AxisY = 0;
    m->View.AxisZ = 1;
    m->View.RotAngle = 180.0;
    lvx::RotateMolecule(*m, host);
    const auto& c = m->View.ViewCentre;
    EXPECT_NEAR(m->Atoms.ViewX[1], 2 * c.X - m->Atoms.ModelX[1], 1e-12);
    EXPECT_NEAR(m->Atoms.ViewY[1], 2 * c.Y - m->Atoms.ModelY[1], 1e-12);
    EXPECT_EQ(m->Atoms.ViewZ[1], m->Atoms.ModelZ[1]);
    EXPECT_EQ(m->Pick.WorkPt1.X, m->Atoms.ViewX[10]);
}

TEST(RotateMolecule, APanSurvivesARotation) {
    RecordingHost host;
    auto m = loaded(lvx::TplGeneric, host);
    m->View.RotAngle = 25.0;
    lvx::RotateMolecule(*m, host);
    const double x = m->Atoms.ScreenX[4], y = m->Atoms.ScreenY[4];
    m->View.RotAngle = -25.0;
    lvx::RotateMolecule(*m, host);
    m->View.ShiftXTotal = 15;
    m->View.ShiftYTotal = 7;
    m->View.RotAngle = 25.0;
    lvx::RotateMolecule(*m, host);
    EXPECT_NEAR(m->Atoms.ScreenX[4], x + 15, 1e-9);
    EXPECT_NEAR(m->Atoms.ScreenY[4], y + 7, 1e-9);
}

TEST(ResetView, PutsTheModelCoordinatesBackAndRunsTheBars) {
    RecordingHost host;
    auto m = loaded(lvx::TplDipeptide, host);
    const auto parsed = std::make_unique<lvx::AtomTable>(m->Atoms);
    m->View.RotAngle = 33.0;
    lvx::RotateMolecule(*m, host);
    m->View.ZoomFactor = 1.1;
    lvx::SetScaleMatrix(*m);
    for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
        m->Pick.WorkPt1 = {m->Atoms.ViewX[k], m->Atoms.ViewY[k], m->Atoms.ViewZ[k]};
        lvx::TransformPoint(*m);
        m->Atoms.ViewX[k] = m->Pick.WorkPt1.X;
    }
    lvx::ResetView(*m, host);
    EXPECT_EQ(host.ResetViewBarsCalls, 1);
    for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->Atoms.ViewX[k], m->Atoms.ModelX[k]);
        EXPECT_EQ(m->Atoms.ViewY[k], m->Atoms.ModelY[k]);
        EXPECT_EQ(m->Atoms.ViewZ[k], m->Atoms.ModelZ[k]);
        EXPECT_EQ(m->Atoms.ScreenX[k], parsed->ScreenX[k]);
        EXPECT_EQ(m->Atoms.ScreenY[k], parsed->ScreenY[k]);
    }
}

// Bars that turn the view, as the window's direction bar does, act on the
// freshly reset view before the final projection.
class TurningBarsHost : public RecordingHost {
public:
    explicit TurningBarsHost(lvx::MoleculeModel& model) : model_(model) {}
    void ResetViewBars() override {
        RecordingHost::ResetViewBars();
        model_.View.RotAngle = 10.0;
        lvx::RotateMolecule(model_, *this);
    }

private:
    lvx::MoleculeModel& model_;
};

TEST(ResetView, BarHandlersRunBetweenTheResetAndTheProjection) {
    auto m = newModel();
    TurningBarsHost host(*m);
    m->Text.MolText = std::string(lvx::TplGeneric);
    lvx::LoadMolecule(*m, host);
    m->View.RotAngle = 70.0;
    lvx::RotateMolecule(*m, host);
    lvx::ResetView(*m, host);

    auto ref = newModel();
    RecordingHost plain;
    ref->Text.MolText = std::string(lvx::TplGeneric);
    lvx::LoadMolecule(*ref, plain);
    ref->View.RotAngle = 10.0;
    lvx::RotateMolecule(*ref, plain);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->Atoms.ViewX[k], ref->Atoms.ViewX[k]);
        EXPECT_EQ(m->Atoms.ScreenX[k], ref->Atoms.ScreenX[k]);
    }
}

} // namespace
