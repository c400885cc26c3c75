#include "assets/arrows.h"

#include "shaded_ball.h"

#include <QPainterPath>
#include <QPolygonF>

namespace lvx::assets {

QImage PageArrow(int sizePixels, int direction) {
    QImage image =
        detail::TransparentImage(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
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

QImage ViewerEntryPicture() {
    QImage image = detail::TransparentImage(32, 32, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 60, 20), 2));
    p.setBrush(QColor(200, 160, 90));
    p.drawRect(QRectF(18, 3, 11, 26));
    QPainterPath arrow;
    arrow.moveTo(2, 13);
    arrow.lineTo(12, 13);
    arrow.lineTo(12, 7);
    arrow.lineTo(22, 16);
    arrow.lineTo(12, 25);
    arrow.lineTo(12, 19);
    arrow.lineTo(2, 19);
    arrow.closeSubpath();
    p.setPen(QPen(QColor(0, 90, 0), 1.5));
    p.setBrush(QColor(0, 190, 60));
    p.drawPath(arrow);
    return image;
}

QImage TutorialEnterPicture(int sizePixels) {
    QImage image = PageArrow(sizePixels, 1);
    QPainter p(&image);
    p.setPen(QPen(QColor(0, 64, 0), 2));
    p.drawRect(1, 1, sizePixels - 3, sizePixels - 3);
    return image;
}

} // namespace lvx::assets
