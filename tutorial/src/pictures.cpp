#include "tutorial/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace tutorial {

namespace {

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

QImage IconPicture(int sizePx) {
    // A turn of helix over a round badge: the tutorial is about protein shape.
    QImage image = Blank(sizePx, sizePx);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePx;
    p.setBrush(QColor(0, 64, 128));
    p.setPen(QPen(QColor(255, 255, 255), s / 32));
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    QPainterPath helix;
    constexpr int kSteps = 60;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double x = s * (0.22 + 0.56 * t);
        const double y = s * (0.5 + 0.2 * std::sin(t * 2.5 * 2.0 * M_PI));
        if (i == 0) {
            helix.moveTo(x, y);
        } else {
            helix.lineTo(x, y);
        }
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 64, 64), s / 12, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(helix);
    return image;
}

QImage ArrowPicture(int sizePx, int direction) {
    QImage image = Blank(sizePx, sizePx);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePx;
    QPolygonF arrow;
    arrow << QPointF(s * 0.15, s * 0.38) << QPointF(s * 0.55, s * 0.38)
          << QPointF(s * 0.55, s * 0.18) << QPointF(s * 0.9, s * 0.5) << QPointF(s * 0.55, s * 0.82)
          << QPointF(s * 0.55, s * 0.62) << QPointF(s * 0.15, s * 0.62);
    if (direction < 0) {
        for (QPointF& point : arrow) {
            point.setX(s - point.x());
        }
    }
    p.setBrush(QColor(0, 128, 0));
    p.setPen(QPen(QColor(0, 64, 0), 1.5));
    p.drawPolygon(arrow);
    return image;
}

QImage EnterPicture(int sizePx) {
    QImage image = ArrowPicture(sizePx, 1);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 64, 0), 2));
    p.drawRect(1, 1, sizePx - 3, sizePx - 3);
    return image;
}

QImage BulletPicture(int widthPx, int heightPx) {
    QImage image = Blank(widthPx, heightPx);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    const double r = std::min(widthPx, heightPx) * 0.35;
    p.drawEllipse(QPointF(widthPx / 2.0, heightPx / 2.0), r, r);
    return image;
}

QImage PortraitPlaceholder(int widthPx, int heightPx) {
    // A neutral silhouette: the author's photograph is not part of the program.
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    image.fill(QColor(210, 210, 220));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 165));
    const double w = widthPx;
    const double h = heightPx;
    p.drawEllipse(QRectF(w * 0.32, h * 0.14, w * 0.36, h * 0.36));
    p.drawChord(QRectF(w * 0.12, h * 0.56, w * 0.76, h * 0.8), 0, 180 * 16);
    return image;
}

QCursor LightBulbCursor() {
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 240, 80));
    p.drawEllipse(QRectF(8, 2, 16, 16));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(12, 18, 8, 8));
    p.drawLine(QPointF(12, 21), QPointF(20, 21));
    p.drawLine(QPointF(13, 29), QPointF(19, 29));
    p.end();
    return QCursor(pixmap, 16, 10);
}

} // namespace tutorial
