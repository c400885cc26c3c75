// The staged start: windows built after the front window, one step a turn of
// the event loop, at once when asked for, never after the end.
#include "lvxplatform/program_start.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace lvx::forms {
namespace {

constexpr WindowSpec kFront{
    .caption = "Front", .clientWidthTwips = 3000, .clientHeightTwips = 2000};

struct Built : QWidget {
    explicit Built(std::vector<std::string>& log, std::string name) : log_(log), name_(name) {
        log_.push_back(name_ + " made");
    }
    std::vector<std::string>& log_;
    std::string name_;
};

// Two windows of three steps each (made, then two loads), logged in the order
// they ran.
struct Start {
    std::vector<std::string> log;
    int quits = 0;
    StagedWindow<Built> first{[this] { return std::make_unique<Built>(log, "first"); }};
    StagedWindow<Built> second{[this] { return std::make_unique<Built>(log, "second"); }};
    FormWindow front{kFront};
    ProgramStart start{{&first, &second}, [this] { ++quits; }};

    Start() {
        for (auto* window : {&first, &second}) {
            for (const char* part : {" load 1", " load 2"}) {
                window->Then([this, part](Built& w) { log.push_back(w.name_ + part); });
            }
        }
    }
};

const std::vector<std::string> kAllSteps{"first made",  "first load 1",  "first load 2",
                                         "second made", "second load 1", "second load 2"};

TEST(StagedStart, BuildsNothingBeforeTheFrontWindowIsDrawnThenEveryStepInOrder) {
    Start s;
    s.start.Start(s.front);
    EXPECT_TRUE(s.front.isVisible());
    EXPECT_TRUE(s.log.empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.second.Built(); }));
    EXPECT_EQ(s.log, kAllSteps);
    EXPECT_FALSE(s.first.Get().isVisible());
}

TEST(StagedStart, WhatComesInBetweenStepsIsHandledAfterOneStepAtMost) {
    Start s;
    std::vector<std::size_t> stepsSeen;
    // Every turn of the event loop posts a "click"; each is handled after
    // at most one more step of the build.
    QTimer clicks;
    clicks.setInterval(0);
    QObject::connect(&clicks, &QTimer::timeout, [&] { stepsSeen.push_back(s.log.size()); });
    clicks.start();
    s.start.Start(s.front);
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.second.Built(); }));
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
    clicks.stop();
    ASSERT_FALSE(stepsSeen.empty());
    for (std::size_t i = 1; i < stepsSeen.size(); ++i) {
        EXPECT_LE(stepsSeen[i] - stepsSeen[i - 1], 1u)
            << "between clicks " << i - 1 << " and " << i;
    }
    EXPECT_EQ(s.log, kAllSteps);
}

TEST(StagedStart, AWindowAskedForBeforeItsTurnIsFinishedAtOnceAndNotBuiltAgain) {
    Start s;
    s.start.Start(s.front);
    Built& second = s.second.Get();
    EXPECT_EQ(s.log, (std::vector<std::string>{"second made", "second load 1", "second load 2"}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.first.Built(); }));
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
    }
    EXPECT_EQ(&s.second.Get(), &second);
    EXPECT_EQ(s.log.size(), kAllSteps.size());
}

TEST(StagedStart, AStepThatAsksForItsOwnWindowGetsItAsItStands) {
    std::vector<std::string> log;
    StagedWindow<Built> window{[&] { return std::make_unique<Built>(log, "w"); }};
    window.Then([&](Built&) {
        log.push_back("load asks");
        window.Get();
    });
    window.Then([&](Built&) { log.push_back("last"); });
    window.Get();
    EXPECT_EQ(log, (std::vector<std::string>{"w made", "load asks", "last"}));
}

TEST(StagedStart, EndingStopsTheBuildHidesWhatWasMadeAndQuitsOnce) {
    Start s;
    int stops = 0;
    s.start.Start(s.front);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.log.empty(); }));
    s.first.Get().show();
    const std::size_t stepsAtEnd = s.log.size();
    s.start.End([&] { ++stops; });
    EXPECT_TRUE(s.start.Ended());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(s.quits, 1);
    EXPECT_FALSE(s.front.isVisible());
    EXPECT_FALSE(s.first.Window()->isVisible());
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
    }
    EXPECT_EQ(s.log.size(), stepsAtEnd);
    EXPECT_FALSE(s.second.Built());
    s.start.End([&] { ++stops; });
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(s.quits, 1);
}

} // namespace
} // namespace lvx::forms
