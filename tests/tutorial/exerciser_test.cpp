// A bounded run of random user actions over the visible controls of every
// tutorial window: pages, page arrows and list, hover panels, notes, links,
// cards, viewer buttons, Back and the contents entries. After each action the
// program must still run (unless Exit was clicked: then it has ended once and
// is started again), the animation state must stay in range and the main
// window must keep its controls.
// LVX_EXERCISER_SEED and LVX_EXERCISER_ACTIONS choose another seed and length.
#include "../support/recording_dialogs.h"
#include "tutorial/windows.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tutorial;

constexpr int kDefaultActions = 500;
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

// Whether w is one of the exits or lies inside one.
bool IsExit(const QWidget* w, std::initializer_list<const QWidget*> exits) {
    for (; w != nullptr; w = w->parentWidget()) {
        if (std::find(exits.begin(), exits.end(), w) != exits.end()) {
            return true;
        }
    }
    return false;
}

// Views that have no pictures.
bool IsUnusedView(int id) {
    for (const int unused : {19, 23, 29, 31, 37, 39}) {
        if (id == unused) {
            return true;
        }
    }
    return false;
}

struct Windows {
    lvx::testing::RecordingDialogs dialogs;
    int ends = 0;
    Quarvel quarvel{dialogs, [this] { ++ends; }};
    // A print button the actions reach prints to a file of the test's own,
    // never to the machine's printer or the folder its queue writes to.
    QTemporaryDir prints;
    Windows() {
        quarvel.PrintTo.pdfPath = prints.filePath("print.pdf");
        quarvel.Start();
    }
    QV_main& main() { return quarvel.Main(); }
    std::vector<lvx::forms::FormWindow*> all() {
        return {&quarvel.Main(), quarvel.Front.get(), &quarvel.Contents(), &quarvel.Author()};
    }
    // The controls a user can reach now: visible, enabled, not Exit.
    std::vector<QWidget*> reachable(std::vector<QWidget*>& exits) {
        std::vector<QWidget*> widgets;
        exits.clear();
        for (lvx::forms::FormWindow* window : all()) {
            if (!window->isVisible()) {
                continue;
            }
            for (QWidget* w : window->Client().findChildren<QWidget*>()) {
                if (!w->isVisible() || !w->isEnabled()) {
                    continue;
                }
                const bool exit =
                    IsExit(w, {main().Controls().P_Exit, quarvel.Contents().Controls().C_Exit});
                (exit ? exits : widgets).push_back(w);
            }
        }
        return widgets;
    }
    int visiblePages() {
        int shown = 0;
        for (int k = 0; k < kPageCount; ++k) {
            shown += main().Controls().Frame1[k].isVisible() ? 1 : 0;
        }
        return shown;
    }
};

int ControlCount(lvx::forms::FormWindow& window) {
    return static_cast<int>(window.Client().findChildren<QWidget*>().size());
}

TEST(Exerciser, RandomActionsKeepTheTutorialWhole) {
    const unsigned long seed = fromEnvironment("LVX_EXERCISER_SEED", kDefaultSeed);
    const int actionCount =
        static_cast<int>(fromEnvironment("LVX_EXERCISER_ACTIONS", kDefaultActions));
    // Every failure names the seed, so a run can be repeated with it.
    SCOPED_TRACE("LVX_EXERCISER_SEED=" + std::to_string(seed) +
                 " LVX_EXERCISER_ACTIONS=" + std::to_string(actionCount));
    auto program = std::make_unique<Windows>();
    QTest::mouseClick(program->quarvel.Front->Controls().Get_in, Qt::LeftButton);
    std::mt19937 random(static_cast<std::mt19937::result_type>(seed));
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };

    std::vector<int> controlCounts;
    for (lvx::forms::FormWindow* window : program->all()) {
        controlCounts.push_back(ControlCount(*window));
    }
    const Qt::Key keys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Left, Qt::Key_Right,
                            Qt::Key_Space, Qt::Key_Return, Qt::Key_Tab,  Qt::Key_A};
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton};

    std::vector<std::string> history;
    int ends = 0;
    int acted = 0;
    for (int step = 0; step < actionCount; ++step) {
        SCOPED_TRACE(step);
        Windows& t = *program;
        std::vector<QWidget*> exits;
        std::vector<QWidget*> widgets = t.reachable(exits);
        if (widgets.empty()) {
            // Every window hidden: the user can only start again.
            t.quarvel.Contents().show();
            continue;
        }
        ++acted;
        QWidget* w = widgets[static_cast<std::size_t>(pick(static_cast<int>(widgets.size())))];
        const QPoint at(pick(std::max(1, w->width())), pick(std::max(1, w->height())));
        const int kind = pick(8);
        // The last actions, so a failure says how the program got there.
        history.push_back(std::to_string(kind) + " on " + w->objectName().toStdString());
        if (history.size() > 6) {
            history.erase(history.begin());
        }
        std::string recent;
        for (const std::string& action : history) {
            recent += action + "; ";
        }
        const ::testing::ScopedTrace trace(__FILE__, __LINE__, recent);
        switch (kind) {
        case 0:
        case 1:
            QTest::mouseClick(w, buttons[pick(3)], {}, at);
            break;
        case 2:
            QTest::mouseDClick(w, Qt::LeftButton, {}, at);
            break;
        case 3:
        case 4:
            QTest::mouseMove(w, at);
            break;
        case 5:
            QTest::keyClick(w, keys[pick(8)]);
            break;
        case 6:
            if (!exits.empty() && pick(40) == 0) {
                QTest::mouseClick(
                    exits[static_cast<std::size_t>(pick(static_cast<int>(exits.size())))],
                    Qt::LeftButton);
                // The program has ended once, with every window hidden; the
                // user starts it again.
                ASSERT_EQ(t.ends, 1) << "ended by " << w->objectName().toStdString();
                for (lvx::forms::FormWindow* window : t.all()) {
                    ASSERT_FALSE(window->isVisible());
                }
                ASSERT_FALSE(t.main().AnimationRunning());
                ++ends;
                program = std::make_unique<Windows>();
                QTest::mouseClick(program->quarvel.Front->Controls().Get_in, Qt::LeftButton);
                continue;
            } else {
                t.main().Engine().Timer1_Timer();
            }
            break;
        default:
            t.main().Engine().Timer1_Timer();
            break;
        }
        ASSERT_EQ(t.ends, 0) << "ended by " << w->objectName().toStdString();
        const AnimationState& s = t.main().Animation();
        ASSERT_GE(s.FrameNo, 0);
        ASSERT_LE(s.FrameNo, 9);
        ASSERT_GE(s.ViewId, 0);
        ASSERT_LE(s.ViewId, 44);
        ASSERT_FALSE(IsUnusedView(s.ViewId)) << s.ViewId;
        ASSERT_GE(t.main().Timer1Interval(), 50);
        const bool viewerOpen = t.main().Pages().ViewerOpen == 1;
        if (!viewerOpen && !t.main().Viewer().ViewerShown()) {
            ASSERT_EQ(t.main().Timer1Interval(), 200);
        }
        if (t.main().isVisible()) {
            // A photograph takes the page's place without the covering flag.
            const bool photograph = !viewerOpen && t.main().Viewer().ViewerShown();
            if (photograph) {
                ASSERT_TRUE(t.main().Controls().P_Pf_Mf->isVisible());
            }
            ASSERT_EQ(t.visiblePages(), viewerOpen || photograph ? 0 : 1);
            for (auto* box : t.main().Client().findChildren<lvx::forms::ImageBox*>()) {
                // The peptide view opens blank and blinks in at the next tick.
                if (box->isVisible() && box->objectName() != "IMG_PEPTIDE") {
                    ASSERT_FALSE(box->Picture().isNull())
                        << box->objectName().toStdString() << " in "
                        << box->parentWidget()->objectName().toStdString() << ", page "
                        << t.quarvel.State.CurrentPage << ", amino-acid page "
                        << t.quarvel.State.CurrentAAPage;
                }
            }
        }
        for (std::size_t i = 0; i < controlCounts.size(); ++i) {
            ASSERT_EQ(ControlCount(*t.all()[i]), controlCounts[i]);
        }
    }
    EXPECT_GT(acted, actionCount / 2);
    EXPECT_EQ(program->ends, 0);
    std::printf("%d ends in %d actions\n", ends, acted);
}

} // namespace
