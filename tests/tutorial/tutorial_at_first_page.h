// The tutorial as a student reaches its first page: through the front window
// and the first entry of the contents. Dialogs are recorded, and every end of
// the program is counted.
#pragma once

#include "../support/recording_dialogs.h"
#include "tutorial/windows.h"

#include <QTest>

#include <cstdint>

namespace tutorial::checks {

struct TutorialAtFirstPage {
    lvx::testing::RecordingDialogs beeps;
    int ended = 0;
    Quarvel quarvel{beeps, [this] { ++ended; }};

    TutorialAtFirstPage() {
        quarvel.Start();
        QTest::mouseClick(quarvel.Front->Controls().Get_in, Qt::LeftButton);
        QTest::mouseClick(quarvel.Contents().Controls().Panel3D3.caption, Qt::LeftButton);
    }
    QV_main& main() { return quarvel.Main(); }
    const MainControls& c() { return main().Controls(); }
    const AnimationState& animation() { return main().Animation(); }
    static bool shown(const QWidget& control) { return !control.isHidden(); }
    static void click(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
    }
    void goToPage(int page) {
        quarvel.State.CurrentPage = static_cast<std::int16_t>(page - 1);
        main().Show_Page();
    }
    void back() { click(*c().Go_Back); }
};

} // namespace tutorial::checks
