#include "lvxplatform/forms.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace lvx::forms {
namespace {

// Every event of a control as text, in the order raised.
template <typename Control>
std::vector<std::string>* recordMouse(Control& control, std::vector<std::string>& log) {
    QObject::connect(&control, &Control::Click, [&log] { log.push_back("click"); });
    QObject::connect(&control, &Control::DblClick, [&log] { log.push_back("dblclick"); });
    QObject::connect(&control, &Control::MouseDown, [&log](int b, int s, float x, float y) {
        log.push_back("down " + std::to_string(b) + " " + std::to_string(s) + " " +
                      std::to_string(static_cast<int>(x)) + "," +
                      std::to_string(static_cast<int>(y)));
    });
    QObject::connect(&control, &Control::MouseMove, [&log](int b, int, float x, float y) {
        log.push_back("move " + std::to_string(b) + " " + std::to_string(static_cast<int>(x)) +
                      "," + std::to_string(static_cast<int>(y)));
    });
    return &log;
}

QColor pixel(QWidget& w, int x, int y) {
    return w.grab().toImage().pixelColor(x, y);
}

struct LookCase {
    Look look;
    QColor topLeft;
    QColor bottomRight;
};

// One mouse event as the window system delivers it to a control.
struct MouseStep {
    QEvent::Type type;
    Qt::MouseButton button;
    Qt::MouseButtons held; // after the event
    QPoint at;
};

using MouseSteps = std::vector<MouseStep>;

constexpr QPoint kInside(10, 10);
constexpr QPoint kOutside(200, 200);
constexpr auto kPress = QEvent::MouseButtonPress;
constexpr auto kRelease = QEvent::MouseButtonRelease;
constexpr auto kMove = QEvent::MouseMove;
constexpr auto kDouble = QEvent::MouseButtonDblClick;
constexpr auto kLeft = Qt::LeftButton;
constexpr auto kRight = Qt::RightButton;

// The sequences every clickable control is put through. A double click comes
// as press, release, press, double click, release.
struct ClickSequence {
    const char* what;
    MouseSteps steps;
};

const ClickSequence kClickSequences[] = {
    {"press and release inside",
     {{kPress, kLeft, kLeft, kInside}, {kRelease, kLeft, Qt::NoButton, kInside}}},
    {"release outside",
     {{kPress, kLeft, kLeft, kInside},
      {kMove, Qt::NoButton, kLeft, kOutside},
      {kRelease, kLeft, Qt::NoButton, kOutside}}},
    {"out and back in",
     {{kPress, kLeft, kLeft, kInside},
      {kMove, Qt::NoButton, kLeft, kOutside},
      {kMove, Qt::NoButton, kLeft, kInside},
      {kRelease, kLeft, Qt::NoButton, kInside}}},
    {"right button",
     {{kPress, kRight, kRight, kInside}, {kRelease, kRight, Qt::NoButton, kInside}}},
    {"another press between",
     {{kPress, kLeft, kLeft, kInside},
      {kPress, kRight, kLeft | kRight, kInside},
      {kRelease, kRight, kLeft, kInside},
      {kRelease, kLeft, Qt::NoButton, kInside}}},
    {"double click",
     {{kPress, kLeft, kLeft, kInside},
      {kRelease, kLeft, Qt::NoButton, kInside},
      {kPress, kLeft, kLeft, kInside},
      {kDouble, kLeft, kLeft, kInside},
      {kRelease, kLeft, Qt::NoButton, kInside}}},
    {"right double click",
     {{kPress, kRight, kRight, kInside},
      {kRelease, kRight, Qt::NoButton, kInside},
      {kPress, kRight, kRight, kInside},
      {kDouble, kRight, kRight, kInside},
      {kRelease, kRight, Qt::NoButton, kInside}}},
};
constexpr std::size_t kSequenceCount = std::size(kClickSequences);

struct Raised {
    int clicks = 0;
    int doubleClicks = 0;
};

// A control of one kind, counting what it raises into `raised`; the events go
// to `target` (a text area takes them on its viewport).
struct Clickable {
    std::unique_ptr<QWidget> control;
    QWidget* target = nullptr;
};

template <typename Control>
Clickable makeClickable(Raised& raised) {
    auto control = std::make_unique<Control>();
    control->resize(60, 30);
    QObject::connect(control.get(), &Control::Click, [&raised] { ++raised.clicks; });
    if constexpr (requires { &Control::DblClick; }) {
        QObject::connect(control.get(), &Control::DblClick, [&raised] { ++raised.doubleClicks; });
    }
    QWidget* target = control.get();
    if constexpr (std::is_same_v<Control, TextArea>) {
        target = control->viewport();
    }
    return {std::move(control), target};
}

void play(QWidget& target, const MouseSteps& steps) {
    for (const MouseStep& step : steps) {
        QMouseEvent event(step.type, QPointF(step.at), target.mapToGlobal(QPointF(step.at)),
                          step.button, step.held, Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
}

// Clicks and double clicks each kind raises for each sequence, in the order
// of kClickSequences. The picture box clicks for every button and takes the
// second press of a double click; a text area, where a drag selects, clicks
// wherever the left button is let go and has no double click of its own.
TEST(ClickTracker, EveryControlClicksByThePressAndReleaseRule) {
    struct Kind {
        const char* name;
        Clickable (*make)(Raised&);
        int clicks[kSequenceCount];
        int doubleClicks[kSequenceCount];
    };
    const Kind kinds[] = {
        {"ThreedPanel", makeClickable<ThreedPanel>, {1, 0, 1, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 1, 0}},
        {"ThreedCommand",
         makeClickable<ThreedCommand>,
         {1, 0, 1, 0, 0, 2, 0},
         {0, 0, 0, 0, 0, 1, 0}},
        {"ThreedFrame", makeClickable<ThreedFrame>, {1, 0, 1, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 1, 0}},
        {"Label", makeClickable<Label>, {1, 0, 1, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 1, 0}},
        {"ImageBox", makeClickable<ImageBox>, {1, 0, 1, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 1, 0}},
        {"PictureBox", makeClickable<PictureBox>, {1, 0, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1, 0}},
        {"TextArea", makeClickable<TextArea>, {1, 1, 1, 0, 0, 2, 0}, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Kind& kind : kinds) {
        for (std::size_t k = 0; k < kSequenceCount; ++k) {
            SCOPED_TRACE(std::string(kind.name) + ", " + kClickSequences[k].what);
            Raised raised;
            Clickable c = kind.make(raised);
            play(*c.target, kClickSequences[k].steps);
            EXPECT_EQ(raised.clicks, kind.clicks[k]);
            EXPECT_EQ(raised.doubleClicks, kind.doubleClicks[k]);
        }
    }
}

TEST(ThreedCommand, LooksPressedOnlyWhileAClickIsHeldOverIt) {
    ThreedCommand button;
    button.resize(60, 30);
    const struct {
        MouseStep step;
        Look look;
    } steps[] = {
        {{kPress, kLeft, kLeft, kInside}, Look::Pressed},
        {{kMove, Qt::NoButton, kLeft, kOutside}, Look::Raised},
        {{kMove, Qt::NoButton, kLeft, kInside}, Look::Pressed},
        {{kPress, kRight, kLeft | kRight, kInside}, Look::Raised},
        {{kRelease, kRight, kLeft, kInside}, Look::Raised},
        {{kRelease, kLeft, Qt::NoButton, kInside}, Look::Raised},
        {{kPress, kRight, kRight, kInside}, Look::Raised},
    };
    int n = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(n++);
        play(button, {s.step});
        EXPECT_EQ(button.CurrentLook(), s.look);
    }
}

TEST(ThreedPanel, LooksDrawRaisedPressedAndFlatBevels) {
    const QColor white(255, 255, 255), grey(128, 128, 128), face(192, 192, 192);
    const LookCase kCases[] = {
        {Look::Raised, white, grey},
        {Look::Pressed, grey, white},
        {Look::Flat, face, face},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.look));
        ThreedPanel panel;
        panel.resize(40, 20);
        panel.SetLook(c.look);
        EXPECT_EQ(panel.GetLook(), c.look);
        EXPECT_EQ(pixel(panel, 0, 0), c.topLeft);
        EXPECT_EQ(pixel(panel, 39, 19), c.bottomRight);
        EXPECT_EQ(pixel(panel, 20, 10), face);
    }
}

TEST(ThreedPanel, DrawsItsBackColour) {
    ThreedPanel panel;
    panel.resize(40, 20);
    panel.SetBackColour(Rgb(181, 200, 200));
    EXPECT_EQ(pixel(panel, 20, 10), QColor(181, 200, 200));
}

TEST(ThreedPanel, ClickComesAfterMouseDownAndOnlyForTheLeftButton) {
    ThreedPanel panel;
    panel.resize(40, 20);
    panel.show();
    std::vector<std::string> log;
    recordMouse(panel, log);
    QTest::mouseClick(&panel, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(7, 8));
    const std::vector<std::string> expected{"down 1 1 5,6", "click", "down 2 0 7,8"};
    EXPECT_EQ(log, expected);
}

TEST(ThreedPanel, DoubleClickRaisesDblClick) {
    ThreedPanel panel;
    panel.resize(40, 20);
    panel.show();
    std::vector<std::string> log;
    recordMouse(panel, log);
    QTest::mouseDClick(&panel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_NE(std::find(log.begin(), log.end(), "dblclick"), log.end());
}

TEST(ThreedPanel, MouseMoveReportsHeldButtons) {
    ThreedPanel panel;
    panel.resize(40, 20);
    panel.show();
    std::vector<std::string> log;
    recordMouse(panel, log);
    QMouseEvent plain(QEvent::MouseMove, QPointF(10, 10), panel.mapToGlobal(QPointF(10, 10)),
                      Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &plain);
    QMouseEvent right(QEvent::MouseMove, QPointF(11, 12), panel.mapToGlobal(QPointF(11, 12)),
                      Qt::NoButton, Qt::RightButton | Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&panel, &right);
    const std::vector<std::string> expected{"move 0 10,10", "move 3 11,12"};
    EXPECT_EQ(log, expected);
}

TEST(ThreedCommand, IsPressedWhileHeldAndClicksOnRelease) {
    ThreedCommand button;
    button.resize(60, 22);
    button.SetCaption("Reset");
    button.show();
    std::vector<std::string> log;
    recordMouse(button, log);
    EXPECT_EQ(button.CurrentLook(), Look::Raised);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(button.CurrentLook(), Look::Pressed);
    EXPECT_TRUE(std::find(log.begin(), log.end(), "click") == log.end());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(button.CurrentLook(), Look::Raised);
    EXPECT_EQ(log.back(), "click");
}

TEST(ThreedCommand, ReleaseOutsideDoesNotClick) {
    ThreedCommand button;
    button.resize(60, 22);
    button.show();
    std::vector<std::string> log;
    recordMouse(button, log);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseMove(&button, QPoint(100, 100));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_TRUE(std::find(log.begin(), log.end(), "click") == log.end());
}

TEST(ThreedCommand, DisabledButtonRaisesNothing) {
    ThreedCommand button;
    button.resize(60, 22);
    button.show();
    button.setEnabled(false);
    std::vector<std::string> log;
    recordMouse(button, log);
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_TRUE(log.empty());
}

TEST(ThreedCommand, FlatRestLookHasNoBevel) {
    ThreedCommand button;
    button.resize(60, 22);
    button.SetRestLook(Look::Flat);
    EXPECT_EQ(button.CurrentLook(), Look::Flat);
    EXPECT_EQ(pixel(button, 1, 1), QColor(192, 192, 192));
    button.SetRestLook(Look::Raised);
    EXPECT_EQ(pixel(button, 1, 1), QColor(255, 255, 255));
}

TEST(ThreedCommand, SpaceKeyClicks) {
    ThreedCommand button;
    button.resize(60, 22);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &ThreedCommand::Click, [&] { ++clicks; });
    QTest::keyClick(&button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
}

TEST(ThreedFrame, ClickAndDoubleClick) {
    ThreedFrame frame;
    frame.resize(80, 60);
    frame.SetCaption("Group");
    frame.show();
    std::vector<std::string> log;
    recordMouse(frame, log);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_EQ(log.back(), "click");
    QTest::mouseDClick(&frame, Qt::LeftButton, {}, QPoint(40, 30));
    EXPECT_NE(std::find(log.begin(), log.end(), "dblclick"), log.end());
}

TEST(CommandButton, MouseDownForEveryButtonClickForTheLeft) {
    CommandButton button;
    button.resize(40, 17);
    button.show();
    std::vector<std::string> log;
    QObject::connect(&button, &CommandButton::Click, [&] { log.push_back("click"); });
    QObject::connect(&button, &CommandButton::MouseDown,
                     [&](int b, int, float, float) { log.push_back("down " + std::to_string(b)); });
    QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
    const std::vector<std::string> expected{"down 2", "down 1", "click"};
    EXPECT_EQ(log, expected);
}

TEST(PictureBox, PressReleaseClickAndDoubleClickComeInOrder) {
    PictureBox box;
    box.resize(100, 100);
    box.show();
    std::vector<std::string> log;
    recordMouse(box, log);
    QObject::connect(&box, &PictureBox::MouseUp,
                     [&](int b, int, float, float) { log.push_back("up " + std::to_string(b)); });
    QTest::mousePress(&box, Qt::RightButton, {}, QPoint(12, 34));
    QTest::mouseRelease(&box, Qt::RightButton, {}, QPoint(12, 34));
    const std::vector<std::string> expected{"down 2 0 12,34", "up 2", "click"};
    EXPECT_EQ(log, expected);
    log.clear();
    QTest::mouseDClick(&box, Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_NE(std::find(log.begin(), log.end(), "dblclick"), log.end());
}

TEST(PictureBox, KeepsItsDrawingAsItsImage) {
    PictureBox box;
    box.SetBackColour(kBlack);
    box.resize(50, 40);
    EXPECT_EQ(box.ScaleWidth(), 50);
    EXPECT_EQ(box.ScaleHeight(), 40);
    box.Image().setPixelColor(3, 4, Qt::red);
    EXPECT_EQ(pixel(box, 3, 4), QColor(Qt::red));
    EXPECT_EQ(pixel(box, 10, 10), QColor(0, 0, 0));
    box.SetBackColour(kWhite);
    box.Cls();
    EXPECT_EQ(pixel(box, 3, 4), QColor(255, 255, 255));
}

TEST(PictureBox, ShowsAnImageKeptElsewhere) {
    PictureBox box;
    box.resize(20, 20);
    QImage kept(20, 20, QImage::Format_RGB32);
    kept.fill(Qt::blue);
    box.SetSource([&kept]() -> const QImage& { return kept; });
    EXPECT_EQ(pixel(box, 5, 5), QColor(Qt::blue));
    kept.setPixelColor(5, 5, Qt::yellow);
    EXPECT_EQ(pixel(box, 5, 5), QColor(Qt::yellow));
    EXPECT_EQ(box.Shown().pixelColor(5, 5), QColor(Qt::yellow));
}

TEST(ThreedPanel, CaptionAlignmentsPlaceTheText) {
    struct Case {
        Align align;
        int minTop, maxTop;
    };
    // Where the first row of text pixels lies in an 80-pixel-high panel.
    constexpr Case kCases[] = {
        {Align::CentreTop, 0, 12},
        {Align::Centre, 25, 40},
        {Align::CentreBottom, 50, 79},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        ThreedPanel panel;
        panel.resize(100, 80);
        panel.SetLook(Look::Flat);
        panel.setFont(MakeFont({"Arial", 12, true}));
        panel.SetCaption("Title");
        panel.SetAlignment(c.align);
        const QImage image = panel.grab().toImage();
        int firstRow = -1;
        for (int y = 0; y < 80 && firstRow < 0; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (image.pixelColor(x, y) != QColor(192, 192, 192)) {
                    firstRow = y;
                    break;
                }
            }
        }
        EXPECT_GE(firstRow, c.minTop);
        EXPECT_LE(firstRow, c.maxTop);
    }
}

TEST(ComboBox, ChoosingAnItemClicksEvenTheSameItem) {
    ComboBox list;
    list.AddItem("GLY GLYCINE (GLY G)");
    list.AddItem("ALA ALANINE (ALA A)");
    EXPECT_EQ(list.currentIndex(), -1);
    int clicks = 0;
    QObject::connect(&list, &ComboBox::Click, [&] { ++clicks; });
    emit list.activated(1);
    emit list.activated(1);
    EXPECT_EQ(clicks, 2);
    list.setCurrentIndex(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.Text(), QString("GLY GLYCINE (GLY G)"));
}

TEST(Label, NarrowLabelWrapsOneLetterALine) {
    Label label;
    label.setFont(MakeFont({"Arial", 8.25}));
    label.SetCaption("Y T R A N S");
    label.setFixedWidth(8);
    EXPECT_GE(label.heightForWidth(8), 6 * label.fontMetrics().height());
}

TEST(LineShape, CoversItsTwoPointsAndIgnoresTheMouse) {
    QWidget parent;
    LineShape line(&parent);
    line.SetPoints(QPoint(10, 50), QPoint(10, 20));
    EXPECT_EQ(line.geometry(), QRect(10, 20, 1, 31));
    EXPECT_TRUE(line.testAttribute(Qt::WA_TransparentForMouseEvents));
}

} // namespace
} // namespace lvx::forms
