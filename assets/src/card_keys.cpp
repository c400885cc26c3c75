#include "assets/card_keys.h"

#include "shaded_ball.h"

#include <QPainter>

namespace lvx::assets {

namespace {

QImage Magnifier(int sizePixels, const QColor& card, const QColor& rim, const QColor& glass) {
    QImage image =
        detail::TransparentImage(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    p.setPen(QPen(rim.darker(150), 1));
    p.setBrush(card);
    p.drawRect(QRectF(s * 0.08, s * 0.1, s * 0.5, s * 0.62));
    p.setPen(QPen(rim, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.62, s * 0.62), QPointF(s * 0.88, s * 0.88));
    p.setPen(QPen(rim, s * 0.07));
    p.setBrush(glass);
    p.drawEllipse(QPointF(s * 0.46, s * 0.46), s * 0.24, s * 0.24);
    return image;
}

} // namespace

QImage EnlargeCardButton(int sizePixels) {
    return Magnifier(sizePixels, QColor(255, 255, 224), QColor(0, 0, 160),
                     QColor(160, 220, 255, 170));
}

QImage IdleKeyButton(int sizePixels) {
    return Magnifier(sizePixels, QColor(210, 210, 210), QColor(140, 140, 140),
                     QColor(230, 230, 230, 170));
}

} // namespace lvx::assets
