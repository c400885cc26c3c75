#include "lvxplatform/capture.h"

#include "lvxplatform/forms.h"

#include <QDateTime>
#include <QEventLoop>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace lvx::capture {

QImage CaptureWindowPicture(QWidget* window, bool clientArea, int leftPixels, int topPixels,
                            int widthPixels, int heightPixels) {
    if (widthPixels < 1 || heightPixels < 1) {
        return {};
    }
    QImage picture(widthPixels, heightPixels, QImage::Format_RGB32);
    picture.fill(Qt::black);
    if (window == nullptr) {
        return picture;
    }
    QRect wanted(leftPixels, topPixels, widthPixels, heightPixels);
    if (!clientArea) {
        // Frame coordinates: the client area starts where the frame ends.
        const QPoint inset = window->geometry().topLeft() - window->frameGeometry().topLeft();
        wanted.translate(-inset);
    }
    const QRect inside = wanted.intersected(window->rect());
    if (inside.isEmpty()) {
        return picture;
    }
    const QPixmap grabbed = window->grab(inside);
    QPainter painter(&picture);
    // Drawn at its size in window pixels, so a scaled screen still gives the
    // asked number of pixels.
    painter.drawPixmap(QRect(inside.topLeft() - wanted.topLeft(), inside.size()), grabbed);
    painter.end();
    return picture;
}

QImage CaptureWindowPictureTwips(QWidget* window, int leftTwips, int topTwips, int widthTwips,
                                 int heightTwips) {
    const QRect pixels = forms::TwipsRect(leftTwips, topTwips, widthTwips, heightTwips);
    return CaptureWindowPicture(window, true, pixels.x(), pixels.y(), pixels.width(),
                                pixels.height());
}

QImage CaptureFormClient(QWidget* window) {
    if (window == nullptr) {
        return {};
    }
    return CaptureWindowPicture(window, true, 0, 0, window->width(), window->height());
}

void WaitSeconds(int seconds) {
    const qint64 noted = QDateTime::currentSecsSinceEpoch() + std::max(seconds, 0);
    for (;;) {
        const qint64 nowMs = QDateTime::currentMSecsSinceEpoch();
        if (nowMs / 1000 > noted) {
            return;
        }
        // Sleep in the event loop until the second turns instead of spinning.
        const qint64 untilNextSecondMs = (noted + 1) * 1000 - nowMs;
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::clamp<qint64>(untilNextSecondMs, 1, 1000)),
                           Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace lvx::capture
