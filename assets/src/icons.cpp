#include "assets/icons.h"

#include "shaded_ball.h"

#include "lorvane/geometry.h"

#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace lvx::assets {

QImage ViewerIconImage(int sizePixels) {
    QImage image = detail::TransparentImage(sizePixels, sizePixels, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double scale = static_cast<double>(sizePixels) / kViewerIconSizePixels;
    p.scale(scale, scale);
    p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(9, 22), QPointF(16, 10));
    p.drawLine(QPointF(16, 10), QPointF(25, 20));
    detail::ShadedBall(p, QPointF(16, 10), 6.5, QColor(0, 200, 70));
    detail::ShadedBall(p, QPointF(8, 23), 5.5, QColor(220, 0, 0));
    detail::ShadedBall(p, QPointF(25, 21), 5.5, QColor(60, 60, 240));
    return image;
}

QIcon ViewerIcon() {
    QIcon icon(QPixmap::fromImage(ViewerIconImage()));
    for (const int size : kDesktopIconSizesPixels) {
        icon.addPixmap(QPixmap::fromImage(ViewerIconImage(size)));
    }
    return icon;
}

QImage TutorialIconImage(int sizePixels) {
    // The tutorial is about protein shape.
    QImage image =
        detail::TransparentImage(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    p.setBrush(QColor(0, 64, 128));
    p.setPen(QPen(QColor(255, 255, 255), s / 32));
    p.drawEllipse(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92));
    QPainterPath helix;
    constexpr int kSteps = 60;
    for (int i = 0; i <= kSteps; ++i) {
        const double t = static_cast<double>(i) / kSteps;
        const double x = s * (0.22 + 0.56 * t);
        const double y = s * (0.5 + 0.2 * std::sin(t * 2.5 * 2.0 * geom::kPi));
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

QImage BackgroundButtonImage(int sizePixels, bool toWhite) {
    QImage image(sizePixels, sizePixels, QImage::Format_ARGB32_Premultiplied);
    const QColor back = toWhite ? QColor(255, 255, 255) : QColor(0, 0, 0);
    const QColor edge = toWhite ? QColor(0, 0, 0) : QColor(255, 255, 255);
    image.fill(back);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = sizePixels;
    p.setPen(QPen(edge, s / 16));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(s / 32, s / 32, s * 15 / 16, s * 15 / 16));
    p.setPen(QPen(QColor(128, 128, 128), s / 12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(s * 0.3, s * 0.65), QPointF(s * 0.5, s * 0.35));
    p.drawLine(QPointF(s * 0.5, s * 0.35), QPointF(s * 0.72, s * 0.6));
    detail::ShadedBall(p, QPointF(s * 0.5, s * 0.35), s * 0.14, QColor(0, 200, 70));
    detail::ShadedBall(p, QPointF(s * 0.28, s * 0.67), s * 0.12, QColor(220, 0, 0));
    detail::ShadedBall(p, QPointF(s * 0.73, s * 0.62), s * 0.12, QColor(60, 60, 240));
    return image;
}

} // namespace lvx::assets
