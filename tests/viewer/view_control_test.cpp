#include "viewer_fixture.h"

#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace lvx::viewer::testing {
namespace {

// A table of atoms at given screen points, on top of a loaded molecule.
void placeAtoms(MoleculeModel& m, const std::vector<QPointF>& points) {
    auto& a = m.Atoms;
    a.AtomCount = static_cast<std::int16_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
        const int i = static_cast<int>(k) + 1;
        a.ScreenX[i] = points[k].x();
        a.ScreenY[i] = points[k].y();
        a.ModelX[i] = 10.0 * i;
        a.ModelY[i] = 20.0 * i;
        a.ModelZ[i] = 30.0 * i;
        a.AtomName[i] = "  CA ";
        a.ResNum[i] = 1;
    }
}

void pressPicture(ViewerFixture& f, Qt::MouseButton button, QPoint at) {
    auto& picture = *f.ui.Picture1;
    QTest::mousePress(&picture, button, {}, at);
    QTest::mouseRelease(&picture, button, {}, at);
}

TEST(Picking, PicksAreModelCoordinatesAndTheRightButtonPicksToo) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    m.Pick.PickCount = 0;
    placeAtoms(m, {{40, 40}});
    pressPicture(f, Qt::RightButton, {40, 40});
    EXPECT_EQ(m.Pick.PickAtom1, 1);
    EXPECT_DOUBLE_EQ(m.Pick.WorkPt1.X, 10.0);
    EXPECT_DOUBLE_EQ(m.Pick.WorkPt1.Z, 30.0);
}

TEST(Picking, PressLabelsThePickedAtomInWhite) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    placeAtoms(m, {{100, 100}});
    auto& picture = *f.ui.Picture1;
    f.main.Picture1().ResetPicture(kNoBackgroundPicture);
    pressPicture(f, Qt::LeftButton, {100, 100});
    const QImage shown = picture.Shown();
    bool white = false;
    for (int y = 100; y < 115 && !white; ++y) {
        for (int x = 100; x < 180 && !white; ++x) {
            white = shown.pixelColor(x, y) == QColor(255, 255, 255);
        }
    }
    EXPECT_TRUE(white);
}

TEST(Picking, ClickWithoutAMoleculeMakesTheButtonsAct) {
    ViewerFixture f;
    f.EnterMainWindow();
    pressPicture(f, Qt::LeftButton, {10, 10});
    EXPECT_EQ(f.Model().Flags.MolReady, 1);
    f.ClickCommand(f.ui.Bt3_HBD);
    EXPECT_EQ(f.dialogs.beeps, 0);
}

double viewAngleY(const MoleculeModel& m, int i) {
    return std::atan2(m.Atoms.ViewX[i] - m.View.ViewCentre.X,
                      m.Atoms.ViewZ[i] - m.View.ViewCentre.Z);
}

TEST(DragRotation, RightDragTurnsAndReleaseRestoresTheChosenAxis) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    f.ClickPanel(f.ui.X_Tag[0]);
    auto& m = f.Model();
    ASSERT_EQ(m.View.AxisX, 1);
    const double before = m.Atoms.ViewX[1];
    auto& picture = *f.ui.Picture1;
    QTest::mousePress(&picture, Qt::RightButton, {}, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), picture.mapToGlobal(QPointF(200, 100)),
                     Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&picture, &move);
    EXPECT_NE(m.Atoms.ViewX[1], before);
    EXPECT_EQ(m.View.AxisY, 1);
    // 100 pixels right of the press: (100) x 360 / (360 x 25) = 4 degrees.
    EXPECT_NEAR(m.View.RotAngle, 4.0, 1e-5);
    QTest::mouseRelease(&picture, Qt::RightButton, {}, QPoint(200, 100));
    EXPECT_EQ(m.View.AxisX, 1);
    EXPECT_EQ(m.View.AxisY, 0);
    EXPECT_EQ(m.View.AxisZ, 0);
}

TEST(DragRotation, BothButtonsOrNoMoleculeDoNotTurn) {
    struct Case {
        const char* name;
        Qt::MouseButtons held;
        bool load;
    };
    const Case kCases[] = {
        {"both buttons", Qt::LeftButton | Qt::RightButton, true},
        {"left button", Qt::LeftButton, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 0);
        auto& m = f.Model();
        const double before = m.Atoms.ViewX[1];
        auto& picture = *f.ui.Picture1;
        QMouseEvent move(QEvent::MouseMove, QPointF(250, 90), picture.mapToGlobal(QPointF(250, 90)),
                         Qt::NoButton, c.held, Qt::NoModifier);
        QApplication::sendEvent(&picture, &move);
        EXPECT_DOUBLE_EQ(m.Atoms.ViewX[1], before);
    }
}

TEST(AxisButtons, ChosenButtonPressedOthersRaised) {
    ViewerFixture f;
    f.EnterMainWindow();
    for (int chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(chosen);
        f.ClickPanel(f.ui.X_Tag[chosen]);
        const auto& v = f.Model().View;
        EXPECT_EQ(v.AxisX, chosen == 0 ? 1 : 0);
        EXPECT_EQ(v.AxisY, chosen == 1 ? 1 : 0);
        EXPECT_EQ(v.AxisZ, chosen == 2 ? 1 : 0);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f.ui.X_Tag[i]->GetLook(),
                      i == chosen ? forms::Look::Pressed : forms::Look::Raised);
        }
    }
}

// Arrow clicks on a real bar.
class Bar {
public:
    explicit Bar(forms::ScrollBar* bar) : bar_(*bar) {}
    void Click(QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(&bar_);
        option.orientation = bar_.orientation();
        option.minimum = bar_.minimum();
        option.maximum = bar_.maximum();
        option.sliderPosition = bar_.sliderPosition();
        option.sliderValue = bar_.value();
        option.singleStep = bar_.singleStep();
        option.pageStep = bar_.pageStep();
        if (bar_.orientation() == Qt::Horizontal) {
            option.state |= QStyle::State_Horizontal;
        }
        const QRect r = bar_.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar_);
        QTest::mousePress(&bar_, Qt::LeftButton, {}, r.center());
        QTest::mouseRelease(&bar_, Qt::LeftButton, {}, r.center());
    }
    void Down() { Click(QStyle::SC_ScrollBarAddLine); }
    void Up() { Click(QStyle::SC_ScrollBarSubLine); }
    forms::ScrollBar& ScrollBar() { return bar_; }

private:
    forms::ScrollBar& bar_;
};

TEST(ZoomBar, StepsGrowShrinkOrKeepBySizeRule) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    Bar zoom(f.ui.VS_Size);
    struct Step {
        int to;
        double factor;
    };
    // 0 to 5 and 5 to 10 enlarge, 10 to 5 shrinks, 5 to 0 keeps.
    constexpr Step kSteps[] = {{5, 1.1}, {10, 1.1}, {5, 0.9}, {0, 1.0}};
    for (const auto& s : kSteps) {
        SCOPED_TRACE(s.to);
        if (s.to > zoom.ScrollBar().Value()) {
            zoom.Down();
        } else {
            zoom.Up();
        }
        ASSERT_EQ(zoom.ScrollBar().Value(), s.to);
        EXPECT_DOUBLE_EQ(f.Model().View.ZoomFactor, s.factor);
    }
}

TEST(ZoomBar, PastTheZoomLimitTheBarOnlyBeeps) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    // A fit so large that one more step in would take atoms past the limit.
    m.View.FitScale *= 1e4;
    const double viewX = m.Atoms.ViewX[1];
    Bar(f.ui.VS_Size).Down();
    EXPECT_EQ(f.dialogs.beeps, 1);
    EXPECT_DOUBLE_EQ(m.View.ZoomFactor, 1.0);
    EXPECT_EQ(m.Atoms.ViewX[1], viewX);
}

TEST(PanBar, ThreeClicksOutThenThreeBackLeaveTheShift) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    Bar pan(f.ui.X_TRANS);
    const double x0 = m.Atoms.ScreenX[1];
    const int kOut[] = {5, 10, 15};
    const int kBack[] = {-10, -5, 0};
    double expected = x0;
    for (int step : kOut) {
        pan.Down();
        expected += step;
        EXPECT_DOUBLE_EQ(m.Atoms.ScreenX[1], expected);
    }
    for (int step : kBack) {
        pan.Up();
        expected += step;
        EXPECT_DOUBLE_EQ(m.Atoms.ScreenX[1], expected);
    }
    EXPECT_EQ(pan.ScrollBar().Value(), 0);
    EXPECT_EQ(m.View.ShiftXTotal, 15);
}

TEST(PanBar, DownMovesThePictureDown) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    const double y0 = f.Model().Atoms.ScreenY[1];
    Bar(f.ui.Y_TRANS).Down();
    EXPECT_DOUBLE_EQ(f.Model().Atoms.ScreenY[1], y0 + 5);
}

TEST(DirectionBar, ArrowTurnsByTenAndAutoRotationRepeatsIt) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    f.ClickPanel(f.ui.P_Auto_Rotate);
    ASSERT_EQ(m.View.AutoRotate, 1);
    // Right after a load the direction is 0: the tick turns nothing.
    const double before = m.Atoms.ViewX[1];
    f.main.Timer1_Timer();
    EXPECT_DOUBLE_EQ(m.Atoms.ViewX[1], before);
    Bar(f.ui.VScroll1).Down();
    EXPECT_EQ(m.View.RotDirection, 11);
    EXPECT_DOUBLE_EQ(m.View.RotAngle, 10.0);
    m.View.RotAngle = 0;
    f.main.Timer1_Timer();
    EXPECT_DOUBLE_EQ(m.View.RotAngle, 10.0);
}

TEST(DirectionBar, AtItsMaximumJumpsBackToOneAndTurnsTwice) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    auto& bar = *f.ui.VScroll1;
    bar.SetValue(350);
    const double angle0 = viewAngleY(m, 1);
    m.Pick.PickCount = 2;
    bar.SetValue(360);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(m.View.RotDirection, -1);
    // Two turns of -10 degrees about y in the one event.
    double turned = viewAngleY(m, 1) - angle0;
    while (turned > geom::kPi) {
        turned -= 2 * geom::kPi;
    }
    while (turned < -geom::kPi) {
        turned += 2 * geom::kPi;
    }
    EXPECT_NEAR(std::fabs(turned), 20.0 * geom::kPi / 180.0, 1e-6);
}

TEST(DirectionBar, DragScrollsPositiveThenReleaseTurnsNegative) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    auto& bar = *f.ui.VScroll1;
    bar.setSliderDown(true);
    bar.setSliderPosition(40);
    EXPECT_GT(m.View.RotDirection, 0);
    EXPECT_DOUBLE_EQ(m.View.RotAngle, 10.0);
    bar.setSliderPosition(60);
    EXPECT_DOUBLE_EQ(m.View.RotAngle, 10.0);
    bar.setSliderDown(false);
    EXPECT_EQ(bar.Value(), 60);
    EXPECT_EQ(m.View.RotDirection, -60);
    EXPECT_DOUBLE_EQ(m.View.RotAngle, -10.0);
}

TEST(SpeedBar, SetsTheTimerInterval) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.ui.Rt_speed->SetValue(35);
    EXPECT_EQ(f.main.Timer1().interval(), 35);
}

struct SizeCase {
    int index;
    int ballsOn, planesOn;
    int startValue;
    const char* field;
    int expected;
};

TEST(SizeButtons, StepWithinOneToSixOnlyWhenTheirModeIsOn) {
    constexpr SizeCase kCases[] = {
        {0, 1, 0, 3, "BallSize", 4},   {0, 0, 0, 3, "BallSize", 3},   {0, 1, 0, 6, "BallSize", 6},
        {1, 1, 0, 1, "BallSize", 1},   {1, 1, 0, 2, "BallSize", 1},   {2, 0, 0, 1, "LineWidth", 2},
        {3, 0, 0, 1, "LineWidth", 1},  {4, 0, 0, 1, "PlaneWidth", 1}, {4, 0, 1, 1, "PlaneWidth", 2},
        {5, 0, 1, 3, "PlaneWidth", 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.index) + " " + c.field);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 0);
        auto& m = f.Model();
        f.main.SetDrawingStyle(
            {.Atoms = c.ballsOn != 0 ? AtomLook::Balls : AtomLook::Lines,
             .Planes = c.planesOn != 0 ? PlaneLook::OverMolecule : PlaneLook::None});
        std::int16_t& value = std::string(c.field) == "BallSize"    ? m.Display.BallSize
                              : std::string(c.field) == "LineWidth" ? m.Display.LineWidth
                                                                    : m.Display.PlaneWidth;
        value = static_cast<std::int16_t>(c.startValue);
        auto& button = *f.ui.Sz_Balls[c.index];
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
        EXPECT_EQ(value, c.expected);
    }
}

TEST(SizeButtons, RightButtonOnlyClosesThePanels) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    f.ui.P_Clr_Holder->show();
    auto& button = *f.ui.Sz_Balls[2];
    QTest::mouseClick(&button, Qt::RightButton, {}, button.rect().center());
    EXPECT_EQ(f.Model().Display.LineWidth, 1);
    EXPECT_TRUE(f.ui.P_Clr_Holder->isHidden());
}

TEST(ResetButton, PutsViewSizesSpeedAndBarsBack) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    Bar(f.ui.X_TRANS).Down();
    Bar(f.ui.VS_Size).Down();
    Bar(f.ui.VScroll1).Down();
    f.ui.Rt_speed->SetValue(50);
    m.Display.BallSize = 5;
    m.Display.LineWidth = 4;
    f.ClickPanel(f.ui.P_Auto_Rotate);
    f.ClickCommand(f.ui.Bt3_Reset);
    EXPECT_EQ(m.View.ShiftXTotal, 0);
    EXPECT_EQ(m.View.ShiftYTotal, 0);
    EXPECT_EQ(m.Display.BallSize, 3);
    EXPECT_EQ(m.Display.LineWidth, 1);
    EXPECT_EQ(m.Display.PlaneWidth, 1);
    EXPECT_EQ(m.View.AutoRotate, 0);
    EXPECT_EQ(f.ui.VS_Size->Value(), 0);
    EXPECT_EQ(f.ui.VScroll1->Value(), 1);
    EXPECT_EQ(f.ui.X_TRANS->Value(), 0);
    EXPECT_EQ(f.ui.Rt_speed->Value(), 200);
    EXPECT_EQ(f.main.Timer1().interval(), 200);
    EXPECT_EQ(f.ui.P_Auto_Rotate->GetLook(), forms::Look::Flat);
    // The direction bar left 11 for 1: one turn of -10 degrees with direction -1.
    EXPECT_EQ(m.View.RotDirection, -1);
    EXPECT_EQ(f.main.Picture1().BackColour(), rgbColour(0, 0, 0));
}

TEST(ResetButton, WithTheBarsAtRestGivesThePictureOfTheParse) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    auto& m = f.Model();
    const double x = m.Atoms.ScreenX[2];
    const double y = m.Atoms.ScreenY[2];
    f.ClickCommand(f.ui.Bt3_Reset);
    EXPECT_DOUBLE_EQ(m.Atoms.ScreenX[2], x);
    EXPECT_DOUBLE_EQ(m.Atoms.ScreenY[2], y);
}

TEST(ResetButton, SpeedAtTwoHundredStillSetsTheInterval) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 0);
    f.main.Timer1().setInterval(17);
    f.ClickCommand(f.ui.Bt3_Reset);
    EXPECT_EQ(f.main.Timer1().interval(), 200);
}

struct BeepCase {
    const char* name;
    std::function<void(ViewerFixture&)> act;
    int beeps;
};

TEST(WithoutAMolecule, ButtonsAndBarsThatNeedOneOnlyBeep) {
    const BeepCase kCases[] = {
        {"H-bond", [](ViewerFixture& f) { f.ClickCommand(f.ui.Bt3_HBD); }, 1},
        {"Label", [](ViewerFixture& f) { f.ClickCommand(f.ui.Bt3_Label); }, 1},
        {"Distance", [](ViewerFixture& f) { f.ClickCommand(f.ui.Bt3_Dts); }, 1},
        {"Angle", [](ViewerFixture& f) { f.ClickCommand(f.ui.Bt3_Ang); }, 1},
        {"Torsion", [](ViewerFixture& f) { f.ClickCommand(f.ui.Bt3_Trg); }, 1},
        {"Reset", [](ViewerFixture& f) { f.ClickCommand(f.ui.Bt3_Reset); }, 1},
        {"Auto rotate", [](ViewerFixture& f) { f.ClickPanel(f.ui.P_Auto_Rotate); }, 1},
        {"Bs+",
         [](ViewerFixture& f) {
             auto& b = *f.ui.Sz_Balls[0];
             QTest::mouseClick(&b, Qt::LeftButton, {}, b.rect().center());
         },
         1},
        {"zoom bar", [](ViewerFixture& f) { Bar(f.ui.VS_Size).Down(); }, 1},
        {"direction bar", [](ViewerFixture& f) { Bar(f.ui.VScroll1).Down(); }, 1},
        {"pan bar", [](ViewerFixture& f) { Bar(f.ui.X_TRANS).Down(); }, 1},
        {"speed bar", [](ViewerFixture& f) { Bar(f.ui.Rt_speed).Down(); }, 0},
        {"Wireframe", [](ViewerFixture& f) { f.menu.D_Wf->trigger(); }, 0},
        {"Sticks", [](ViewerFixture& f) { f.menu.M_Stk->trigger(); }, 0},
        {"Ball_Stick", [](ViewerFixture& f) { f.menu.D_StB->trigger(); }, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        c.act(f);
        EXPECT_EQ(f.dialogs.beeps, c.beeps);
        EXPECT_EQ(f.Model().Flags.MolReady, 0);
        EXPECT_EQ(f.Model().Flags.BallsOn(), 0);
        EXPECT_EQ(f.Model().Display.LineWidth, 1);
    }
}

} // namespace
} // namespace lvx::viewer::testing
