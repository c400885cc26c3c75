#include "assets/pointers.h"

#include "shaded_ball.h"

#include <QPixmap>

namespace lvx::assets {

QImage LightBulbPointerImage() {
    QImage image = detail::TransparentImage(32, 32, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 240, 80));
    p.drawEllipse(QRectF(8, 2, 16, 16));
    p.setBrush(QColor(160, 160, 160));
    p.drawRect(QRectF(12, 18, 8, 8));
    p.drawLine(QPointF(12, 21), QPointF(20, 21));
    p.drawLine(QPointF(13, 29), QPointF(19, 29));
    return image;
}

QCursor LightBulbPointer() {
    return QCursor(QPixmap::fromImage(LightBulbPointerImage()), kLightBulbHotSpot.x(),
                   kLightBulbHotSpot.y());
}

} // namespace lvx::assets
