#include "viewer/picture_canvas.h"

#include <QApplication>
#include <QEvent>
#include <QObject>

#include <gtest/gtest.h>

namespace {

using lvx::LineStyle;
using lvx::rgbColour;

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

struct ShownPicture {
    ShownPicture() : canvas(box) {
        box.resize(360, 360);
        box.show();
        QApplication::processEvents();
        box.installEventFilter(&counter);
    }

    void DrawFrame(int lines) {
        canvas.Clear();
        for (int i = 0; i < lines; ++i) {
            canvas.Line(10, i % 300, 300, 20, rgbColour(0, 240, 80), 1, LineStyle::Solid);
            canvas.Circle(100, i % 300, 4.85, 0, 1, rgbColour(240, 0, 0));
            canvas.Text(50, i % 300, "  CA ", rgbColour(255, 255, 255));
        }
    }

    lvx::forms::PictureBox box;
    lvx::viewer::PictureCanvas canvas;
    PaintCounter counter;
};

TEST(PictureCanvas, AFrameOfManyItemsIsPaintedOnceWhenEventsRun) {
    ShownPicture picture;
    picture.DrawFrame(200);
    // Drawing paints nothing by itself.
    EXPECT_EQ(picture.counter.paints, 0);
    QApplication::processEvents();
    EXPECT_EQ(picture.counter.paints, 1);
}

TEST(PictureCanvas, EveryFrameAsksForItsOwnRepaint) {
    ShownPicture picture;
    for (int frame = 1; frame <= 3; ++frame) {
        SCOPED_TRACE(frame);
        picture.DrawFrame(50);
        QApplication::processEvents();
        EXPECT_EQ(picture.counter.paints, frame);
    }
    // A look at the picture outside a paint does not swallow the next repaint.
    (void)picture.box.Shown();
    picture.DrawFrame(10);
    QApplication::processEvents();
    EXPECT_EQ(picture.counter.paints, 4);
}

TEST(PictureCanvas, RefreshShowsTheStageAtOnce) {
    ShownPicture picture;
    picture.DrawFrame(5);
    picture.box.Refresh();
    EXPECT_EQ(picture.counter.paints, 1);
    EXPECT_EQ(picture.box.Shown(), picture.canvas.Image());
    picture.DrawFrame(5);
    picture.box.Refresh();
    EXPECT_EQ(picture.counter.paints, 2);
}

} // namespace
