// A bounded run of random user actions over every control of the main
// window: it must end without a crash (and, in the sanitizer build, without
// a report), with the model's invariants kept. LVX_EXERCISER_SEED and
// LVX_EXERCISER_ACTIONS choose another seed and length.
#include "viewer_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

constexpr int kDefaultActions = 1500;
constexpr unsigned long kDefaultSeed = 20261215;

unsigned long fromEnvironment(const char* name, unsigned long fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return fallback;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return *end == '\0' ? value : fallback;
}

TEST(Exerciser, RandomActionsNeverEndTheProgram) {
    const unsigned long seed = fromEnvironment("LVX_EXERCISER_SEED", kDefaultSeed);
    const int actionCount =
        static_cast<int>(fromEnvironment("LVX_EXERCISER_ACTIONS", kDefaultActions));
    // Every failure names the seed, so a run can be repeated with it.
    SCOPED_TRACE("LVX_EXERCISER_SEED=" + std::to_string(seed) +
                 " LVX_EXERCISER_ACTIONS=" + std::to_string(actionCount));
    ViewerFixture f;
    f.EnterMainWindow();
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    std::vector<QWidget*> widgets;
    for (QWidget* w : f.main.Client().findChildren<QWidget*>()) {
        widgets.push_back(w);
    }
    const auto& menu = f.menu;
    const std::vector<QAction*> actions = {menu.D_Wf,  menu.M_Stk, menu.M_Rbn, menu.D_Ca,
                                           menu.D_StB, menu.Cartn, menu.OPB,   menu.PPB_SB,
                                           menu.RCDP,  menu.MlClr, menu.S_Gif, menu.PrImg};
    const auto lists = f.ui.Lists();
    forms::ScrollBar* const bars[] = {f.ui.VScroll1, f.ui.VS_Size, f.ui.X_TRANS, f.ui.Y_TRANS,
                                      f.ui.Rt_speed};
    const Qt::Key keys[] = {Qt::Key_Up,     Qt::Key_Down, Qt::Key_Left,  Qt::Key_Right,
                            Qt::Key_PageUp, Qt::Key_End,  Qt::Key_Space, Qt::Key_Return};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};

    int choices = 0;
    int redraws = 0;
    for (int step = 0; step < actionCount; ++step) {
        SCOPED_TRACE(step);
        QWidget* w = widgets[pick(static_cast<int>(widgets.size()))];
        const QPoint at(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
        switch (pick(9)) {
        case 0:
            QTest::mouseClick(w, buttons[pick(3)], {}, at);
            break;
        case 1: {
            QTest::mousePress(w, buttons[pick(3)], {}, at);
            const QPoint to(pick(400) - 20, pick(400) - 20);
            QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)),
                             Qt::NoButton, pick(2) ? Qt::RightButton : Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(w, &move);
            QTest::mouseRelease(w, Qt::RightButton, {}, to);
            break;
        }
        case 2:
            QTest::mouseDClick(w, Qt::LeftButton, {}, at);
            break;
        case 3: {
            forms::ComboBox* list = lists[static_cast<std::size_t>(pick(4))];
            f.Choose(list, pick(list->count()));
            ++choices;
            break;
        }
        case 4: {
            auto& bar = *bars[pick(5)];
            bar.SetValue(bar.minimum() + pick(bar.maximum() - bar.minimum() + 1));
            break;
        }
        case 5:
            QTest::keyClick(w, keys[pick(8)]);
            break;
        case 6:
            actions[pick(static_cast<int>(actions.size()))]->trigger();
            break;
        case 7:
            f.main.Timer1_Timer();
            ++redraws;
            break;
        default:
            if (pick(20) == 0) {
                f.menu.WatN->trigger();
                f.program.WhatsNew().Get_in_Click();
            } else {
                QTest::mouseMove(w, at);
            }
            break;
        }
        const auto& m = f.Model();
        ASSERT_GE(m.Atoms.AtomCount, 0);
        ASSERT_GE(m.Display.BallSize, 1);
        ASSERT_LE(m.Display.BallSize, 6);
        ASSERT_GE(m.Display.LineWidth, 1);
        ASSERT_LE(m.Display.LineWidth, 6);
        ASSERT_GE(m.Pick.PickCount, 0);
        ASSERT_LE(m.Pick.PickCount, 3);
        ASSERT_EQ(m.View.AxisX + m.View.AxisY + m.View.AxisZ, 1);
    }
    // The run did reach the handlers: molecules were chosen and built.
    EXPECT_GT(choices, actionCount / 20);
    EXPECT_GT(redraws, actionCount / 20);
    EXPECT_GT(f.Model().Atoms.AtomCount, 0);
    EXPECT_EQ(f.quits, 0);
    // The only boxes that ask are the GIF export's name boxes.
    for (const QString& prompt : f.dialogs.prompts) {
        EXPECT_EQ(prompt.toStdString(), kFileNamePrompt);
    }
}

} // namespace
} // namespace lvx::viewer::testing
