#include "assets/portraits.h"

#include <QPainter>
#include <QPainterPath>

namespace lvx::assets {

QImage ViewerPortrait(int widthPixels, int heightPixels) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(QColor(214, 222, 222));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthPixels;
    const double h = heightPixels;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 165, 170));
    p.drawEllipse(QPointF(w / 2, h * 0.36), w * 0.2, w * 0.24);
    QPainterPath shoulders;
    shoulders.moveTo(w * 0.12, h);
    shoulders.cubicTo(w * 0.14, h * 0.62, w * 0.86, h * 0.62, w * 0.88, h);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    return image;
}

QImage TutorialPortrait(int widthPixels, int heightPixels) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(QColor(210, 210, 220));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 165));
    const double w = widthPixels;
    const double h = heightPixels;
    p.drawEllipse(QRectF(w * 0.32, h * 0.14, w * 0.36, h * 0.36));
    p.drawChord(QRectF(w * 0.12, h * 0.56, w * 0.76, h * 0.8), 0, 180 * 16);
    return image;
}

} // namespace lvx::assets
