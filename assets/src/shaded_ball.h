// A ball lit from the upper left, shared by the viewer's icon and bullet.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRadialGradient>

namespace lvx::assets::detail {

inline void ShadedBall(QPainter& p, QPointF centre, double radius, QColor colour, const QPen& rim) {
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, colour.lighter(170));
    shade.setColorAt(1, colour.darker(130));
    p.setPen(rim);
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
}

// With a thin rim of the colour at half brightness.
inline void ShadedBall(QPainter& p, QPointF centre, double radius, QColor colour) {
    ShadedBall(p, centre, radius, colour, QPen(colour.darker(200), 1));
}

// A transparent picture to draw on.
inline QImage TransparentImage(int width, int height, QImage::Format format) {
    QImage image(width, height, format);
    image.fill(Qt::transparent);
    return image;
}

} // namespace lvx::assets::detail
