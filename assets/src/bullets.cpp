#include "assets/bullets.h"

#include "shaded_ball.h"

#include <algorithm>

namespace lvx::assets {

QImage ViewerBullet() {
    QImage image = detail::TransparentImage(20, 15, QImage::Format_ARGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    detail::ShadedBall(p, QPointF(10, 7.5), 5.5, QColor(200, 0, 0));
    return image;
}

QImage TutorialBullet(int widthPixels, int heightPixels) {
    QImage image =
        detail::TransparentImage(widthPixels, heightPixels, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    const double r = std::min(widthPixels, heightPixels) * 0.35;
    p.drawEllipse(QPointF(widthPixels / 2.0, heightPixels / 2.0), r, r);
    return image;
}

} // namespace lvx::assets
