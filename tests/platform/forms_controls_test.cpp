#include "lvxplatform/forms.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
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
