// The start: the front window comes first, the main window is built after it.
#include "../support/recording_dialogs.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/program.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace lvx::viewer::testing {
namespace {

// A main window whose load has run: its lists are filled and its model set.
void ExpectLoaded(ViewerProgram& program) {
    Lorvane& main = program.Main();
    EXPECT_GT(main.Ui().AA_Lst->count(), 0);
    EXPECT_EQ(main.Model().Display.BallSize, 3);
    EXPECT_EQ(main.windowIcon().cacheKey(), program.Icon().cacheKey());
}

TEST(ProgramStart, TheFrontWindowShowsBeforeTheMainWindowIsBuilt) {
    lvx::testing::RecordingDialogs dialogs;
    ViewerProgram program(dialogs, [] {});
    program.Start();
    EXPECT_TRUE(program.Front().isVisible());
    EXPECT_TRUE(program.Front().Timer1().isActive());
    EXPECT_FALSE(program.MainBuilt());
    EXPECT_FALSE(program.WhatsNewBuilt());
    EXPECT_FALSE(program.AuthorBuilt());
    EXPECT_TRUE(program.Front().windowIcon().isNull());
    // Once the front window is on screen it takes its icon and the main
    // window is built, unseen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.MainBuilt(); }));
    EXPECT_EQ(program.Front().windowIcon().cacheKey(), program.Icon().cacheKey());
    EXPECT_TRUE(program.WhatsNewBuilt());
    EXPECT_TRUE(program.AuthorBuilt());
    ExpectLoaded(program);
    Lorvane& main = program.Main();
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(program.Front().isVisible());
    EXPECT_FALSE(program.WhatsNew().isVisible());
}

TEST(ProgramStart, AClickOnTheWayInStraightAfterTheStartReachesABuiltMainWindow) {
    lvx::testing::RecordingDialogs dialogs;
    ViewerProgram program(dialogs, [] {});
    program.Start();
    auto& getIn = *program.Front().Ui().Get_in;
    QTest::mouseClick(&getIn, Qt::LeftButton, {}, getIn.rect().center());
    EXPECT_TRUE(program.WhatsNew().isVisible());
    auto& next = *program.WhatsNew().Ui().Get_in;
    QTest::mouseClick(&next, Qt::LeftButton, {}, next.rect().center());
    ASSERT_TRUE(program.MainBuilt());
    Lorvane& main = program.Main();
    EXPECT_TRUE(main.isVisible());
    ExpectLoaded(program);
    // The build queued at the start finds the window built and keeps it.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(&program.Main(), &main);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(program.Front().isVisible());
}

TEST(ProgramStart, EndingBeforeTheMainWindowIsBuiltEndsAtOnce) {
    lvx::testing::RecordingDialogs dialogs;
    int quits = 0;
    ViewerProgram program(dialogs, [&] { ++quits; });
    program.Start();
    program.End();
    EXPECT_EQ(quits, 1);
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_FALSE(program.MainBuilt());
    EXPECT_FALSE(program.Front().isVisible());
    EXPECT_FALSE(program.Front().Timer1().isActive());
}

} // namespace
} // namespace lvx::viewer::testing
