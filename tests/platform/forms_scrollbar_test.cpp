#include "lvxplatform/forms.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace lvx::forms {
namespace {

// A bar that can tell where its arrows, page areas and thumb are.
class ProbeBar : public ScrollBar {
public:
    using ScrollBar::ScrollBar;
    QRect Part(QStyle::SubControl part) const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
    }
};

// Records the events of a bar with the value each one saw.
struct EventLog {
    std::vector<std::string> events;
    void Attach(ScrollBar& bar) {
        QObject::connect(&bar, &ScrollBar::Change, [this, &bar] {
            events.push_back("change " + std::to_string(bar.Value()));
        });
        QObject::connect(&bar, &ScrollBar::Scroll, [this, &bar] {
            events.push_back("scroll " + std::to_string(bar.Value()));
        });
    }
};

struct BarFixture {
    explicit BarFixture(Qt::Orientation o, int min, int max, int value, int smallStep,
                        int largeStep)
        : bar(o) {
        bar.SetRange(min, max, smallStep, largeStep);
        bar.SetValue(value);
        if (o == Qt::Vertical) {
            bar.setGeometry(0, 0, 17, 167);
        } else {
            bar.setGeometry(0, 0, 167, 17);
        }
        bar.show();
        log.Attach(bar);
    }
    ProbeBar bar;
    EventLog log;
};

TEST(ScrollBar, SetValueRaisesChangeAtOnceAndNothingWhenUnchanged) {
    BarFixture f(Qt::Vertical, 0, 360, 1, 10, 36);
    f.bar.SetValue(20);
    ASSERT_EQ(f.log.events.size(), 1u);
    EXPECT_EQ(f.log.events[0], "change 20");
    f.bar.SetValue(20);
    EXPECT_EQ(f.log.events.size(), 1u);
}

TEST(ScrollBar, ChangeSetFromInsideAChangeRunsNestedBeforeTheOuterEnds) {
    BarFixture f(Qt::Vertical, 0, 360, 1, 10, 36);
    std::vector<std::string> order;
    QObject::connect(&f.bar, &ScrollBar::Change, [&] {
        order.push_back("enter " + std::to_string(f.bar.Value()));
        if (f.bar.Value() == 360) {
            f.bar.SetValue(1);
        }
        order.push_back("leave " + std::to_string(f.bar.Value()));
    });
    f.bar.SetValue(360);
    const std::vector<std::string> expected{"enter 360", "enter 1", "leave 1", "leave 1"};
    EXPECT_EQ(order, expected);
}

TEST(ScrollBar, ValuesOutsideTheRangeAreClamped) {
    BarFixture f(Qt::Vertical, -100, 100, 0, 5, 5);
    f.bar.SetValue(500);
    EXPECT_EQ(f.bar.Value(), 100);
    f.bar.SetValue(-500);
    EXPECT_EQ(f.bar.Value(), -100);
}

struct ClickCase {
    const char* name;
    QStyle::SubControl part;
    int expected;
};

TEST(ScrollBar, ArrowAndPageClicksChangeByTheirStepsAtOnce) {
    // Start in the middle so the thumb leaves room on both sides.
    const ClickCase kCases[] = {
        {"down arrow", QStyle::SC_ScrollBarAddLine, 190},
        {"up arrow", QStyle::SC_ScrollBarSubLine, 170},
        {"below the thumb", QStyle::SC_ScrollBarAddPage, 216},
        {"above the thumb", QStyle::SC_ScrollBarSubPage, 144},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        BarFixture f(Qt::Vertical, 0, 360, 180, 10, 36);
        const QRect part = f.bar.Part(c.part);
        ASSERT_FALSE(part.isEmpty());
        QTest::mousePress(&f.bar, Qt::LeftButton, {}, part.center());
        ASSERT_EQ(f.log.events.size(), 1u);
        EXPECT_EQ(f.log.events[0], "change " + std::to_string(c.expected));
        QTest::mouseRelease(&f.bar, Qt::LeftButton, {}, part.center());
        EXPECT_EQ(f.bar.Value(), c.expected);
    }
}

TEST(ScrollBar, DraggingTheThumbScrollsThenChangesOnceAtTheRelease) {
    BarFixture f(Qt::Vertical, 0, 360, 1, 10, 36);
    const QPoint start = f.bar.Part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&f.bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(&f.bar, start + QPoint(0, 20));
    QTest::mouseMove(&f.bar, start + QPoint(0, 40));
    ASSERT_EQ(f.log.events.size(), 2u);
    EXPECT_EQ(f.log.events[0].rfind("scroll ", 0), 0u);
    EXPECT_EQ(f.log.events[1].rfind("scroll ", 0), 0u);
    // During the drag the value read is the thumb's place, growing downwards.
    const int first = std::stoi(f.log.events[0].substr(7));
    const int second = std::stoi(f.log.events[1].substr(7));
    EXPECT_GT(first, 1);
    EXPECT_GT(second, first);
    QTest::mouseRelease(&f.bar, Qt::LeftButton, {}, start + QPoint(0, 40));
    ASSERT_EQ(f.log.events.size(), 3u);
    EXPECT_EQ(f.log.events[2], "change " + std::to_string(second));
}

TEST(ScrollBar, SetValueDuringADragIsAChangeNotAScroll) {
    BarFixture f(Qt::Vertical, 0, 360, 1, 10, 36);
    bool jumped = false;
    QObject::connect(&f.bar, &ScrollBar::Scroll, [&] {
        if (!jumped) {
            jumped = true;
            f.bar.SetValue(1);
        }
    });
    const QPoint start = f.bar.Part(QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(&f.bar, Qt::LeftButton, {}, start);
    QTest::mouseMove(&f.bar, start + QPoint(0, 30));
    ASSERT_GE(f.log.events.size(), 1u);
    EXPECT_EQ(f.log.events[0].rfind("scroll ", 0), 0u);
    for (std::size_t i = 1; i < f.log.events.size(); ++i) {
        EXPECT_EQ(f.log.events[i].rfind("scroll ", 0), std::string::npos) << f.log.events[i];
    }
    QTest::mouseRelease(&f.bar, Qt::LeftButton, {}, start + QPoint(0, 30));
}

struct KeyCase {
    Qt::Orientation orientation;
    Qt::Key key;
    int expected;
};

TEST(ScrollBar, KeysStepTowardsTheirEnd) {
    const KeyCase kCases[] = {
        {Qt::Horizontal, Qt::Key_Right, 5},     {Qt::Horizontal, Qt::Key_Left, -5},
        {Qt::Vertical, Qt::Key_Down, 5},        {Qt::Vertical, Qt::Key_Up, -5},
        {Qt::Horizontal, Qt::Key_PageDown, 10}, {Qt::Horizontal, Qt::Key_End, 80},
        {Qt::Vertical, Qt::Key_Home, -80},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.key));
        BarFixture f(c.orientation, -80, 80, 0, 5, 10);
        QTest::keyClick(&f.bar, c.key);
        EXPECT_EQ(f.bar.Value(), c.expected);
        ASSERT_EQ(f.log.events.size(), 1u);
    }
}

TEST(ScrollBar, FocusRaisesGotFocus) {
    BarFixture f(Qt::Vertical, 0, 10, 0, 1, 1);
    int focused = 0;
    QObject::connect(&f.bar, &ScrollBar::GotFocus, [&] { ++focused; });
    f.bar.activateWindow();
    f.bar.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(focused, 1);
}

} // namespace
} // namespace lvx::forms
