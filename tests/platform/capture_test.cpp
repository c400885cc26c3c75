#include "lvxplatform/capture.h"

#include <QDateTime>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace {

// A window painted in four known quadrants, with a child panel over part of it.
class QuadrantWindow : public QWidget {
public:
    QuadrantWindow() {
        resize(200, 120);
        panel_.setParent(this);
        panel_.setGeometry(150, 90, 40, 20);
        panel_.setAutoFillBackground(true);
        QPalette palette = panel_.palette();
        palette.setColor(QPalette::Window, QColor(kPanel));
        panel_.setPalette(palette);
    }

    static constexpr QRgb kTopLeft = 0xFFC81E1Eu;
    static constexpr QRgb kTopRight = 0xFF1EC81Eu;
    static constexpr QRgb kBottomLeft = 0xFF1E1EC8u;
    static constexpr QRgb kBottomRight = 0xFFC8C81Eu;
    static constexpr QRgb kPanel = 0xFF7B2D91u;

    // What the window shows at a point of its client area.
    static QRgb Expected(int x, int y) {
        if (x >= 150 && x < 190 && y >= 90 && y < 110) {
            return kPanel;
        }
        if (y < 60) {
            return x < 100 ? kTopLeft : kTopRight;
        }
        return x < 100 ? kBottomLeft : kBottomRight;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(0, 0, 100, 60, QColor(kTopLeft));
        painter.fillRect(100, 0, 100, 60, QColor(kTopRight));
        painter.fillRect(0, 60, 100, 60, QColor(kBottomLeft));
        painter.fillRect(100, 60, 100, 60, QColor(kBottomRight));
    }

private:
    QWidget panel_;
};

TEST(CaptureWindowPicture, IsExactlyTheRectangleAsTheWindowShowsIt) {
    QuadrantWindow window;
    window.show();
    struct Case {
        int left;
        int top;
        int width;
        int height;
    };
    constexpr Case cases[] = {
        {0, 0, 200, 120}, {90, 50, 20, 20}, {140, 85, 55, 30}, {0, 0, 1, 1}, {199, 119, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top) + " " +
                     std::to_string(c.width) + " x " + std::to_string(c.height));
        const QImage picture =
            lvx::capture::CaptureWindowPicture(&window, true, c.left, c.top, c.width, c.height);
        ASSERT_EQ(picture.size(), QSize(c.width, c.height));
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                ASSERT_EQ(picture.pixel(x, y), QuadrantWindow::Expected(c.left + x, c.top + y))
                    << "at " << x << "," << y;
            }
        }
    }
}

TEST(CaptureWindowPicture, OutsideTheWindowIsBlack) {
    QuadrantWindow window;
    window.show();
    const QImage picture = lvx::capture::CaptureWindowPicture(&window, true, 180, -10, 40, 30);
    ASSERT_EQ(picture.size(), QSize(40, 30));
    EXPECT_EQ(picture.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(25, 15), qRgb(0, 0, 0));
    EXPECT_EQ(picture.pixel(0, 10), QuadrantWindow::kTopRight);
    EXPECT_EQ(picture.pixel(19, 29), QuadrantWindow::kTopRight);
}

TEST(CaptureWindowPicture, AHiddenWindowIsDrawnForTheCapture) {
    QuadrantWindow window;
    const QImage picture = lvx::capture::CaptureWindowPicture(&window, true, 10, 10, 5, 5);
    ASSERT_EQ(picture.size(), QSize(5, 5));
    EXPECT_EQ(picture.pixel(2, 2), QuadrantWindow::kTopLeft);
}

TEST(CaptureWindowPicture, FrameCoordinatesStartAtTheFrameCorner) {
    QuadrantWindow window;
    window.show();
    const QPoint inset = window.geometry().topLeft() - window.frameGeometry().topLeft();
    const QImage picture =
        lvx::capture::CaptureWindowPicture(&window, false, inset.x() + 95, inset.y() + 55, 10, 10);
    ASSERT_EQ(picture.size(), QSize(10, 10));
    EXPECT_EQ(picture.pixel(0, 0), QuadrantWindow::kTopLeft);
    EXPECT_EQ(picture.pixel(9, 9), QuadrantWindow::kBottomRight);
}

TEST(CaptureWindowPicture, WithoutAWindowOrASize) {
    const QImage black = lvx::capture::CaptureWindowPicture(nullptr, true, 0, 0, 7, 3);
    ASSERT_EQ(black.size(), QSize(7, 3));
    EXPECT_EQ(black.pixel(6, 2), qRgb(0, 0, 0));
    QuadrantWindow window;
    EXPECT_TRUE(lvx::capture::CaptureWindowPicture(&window, true, 0, 0, 0, 10).isNull());
    EXPECT_TRUE(lvx::capture::CaptureWindowPicture(&window, true, 0, 0, 10, -1).isNull());
}

TEST(CaptureWindowPictureTwips, AreDividedBy15ToTheNearestPixel) {
    // The pair panel's 5505 x 3855 twips are 367 x 257 pixels; 337 twips are
    // 22.47 pixels and 113 are 7.53.
    QWidget window;
    window.resize(420, 300);
    struct Case {
        int leftTwips;
        int topTwips;
        int widthTwips;
        int heightTwips;
        QSize pixels;
    };
    const Case cases[] = {
        {0, 0, 5505, 3855, QSize(367, 257)},
        {15, 30, 337, 113, QSize(22, 8)},
        {0, 0, 352, 22, QSize(23, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.widthTwips) + " x " + std::to_string(c.heightTwips));
        EXPECT_EQ(lvx::capture::CaptureWindowPictureTwips(&window, c.leftTwips, c.topTwips,
                                                          c.widthTwips, c.heightTwips)
                      .size(),
                  c.pixels);
    }
}

TEST(CaptureWindowPictureTwips, StartsAtTheConvertedCorner) {
    QuadrantWindow window;
    // 1492 twips are 99.47 pixels, the last column of the left quadrants;
    // 1493 are 99.53, the first of the right ones.
    struct Case {
        int leftTwips;
        QRgb colour;
    };
    constexpr Case cases[] = {{1492, QuadrantWindow::kTopLeft}, {1493, QuadrantWindow::kTopRight}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leftTwips);
        const QImage picture =
            lvx::capture::CaptureWindowPictureTwips(&window, c.leftTwips, 0, 15, 150);
        ASSERT_EQ(picture.size(), QSize(1, 10));
        EXPECT_EQ(picture.pixel(0, 0), c.colour);
    }
}

TEST(CaptureFormClient, IsTheWholeClientArea) {
    QuadrantWindow window;
    window.show();
    const QImage picture = lvx::capture::CaptureFormClient(&window);
    ASSERT_EQ(picture.size(), QSize(200, 120));
    struct Probe {
        int x;
        int y;
    };
    constexpr Probe probes[] = {{0, 0}, {199, 0}, {0, 119}, {199, 119}, {160, 100}, {120, 70}};
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(picture.pixel(p.x, p.y), QuadrantWindow::Expected(p.x, p.y));
    }
    EXPECT_TRUE(lvx::capture::CaptureFormClient(nullptr).isNull());
}

TEST(WaitSeconds, RunsPendingEventsUntilTheSecondChanges) {
    const qint64 startSecond = QDateTime::currentSecsSinceEpoch();
    bool ran = false;
    QTimer::singleShot(0, [&ran] { ran = true; });
    lvx::capture::WaitSeconds(0);
    EXPECT_TRUE(ran);
    EXPECT_GT(QDateTime::currentSecsSinceEpoch(), startSecond);
}

class CountingWindow : public QWidget {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

TEST(WaitSeconds, LetsAWindowBroughtToTheFrontRepaint) {
    CountingWindow window;
    window.resize(50, 50);
    window.show();
    window.raise();
    window.update();
    lvx::capture::WaitSeconds(0);
    EXPECT_GT(window.paints, 0);
}

} // namespace
