#include "assets/portraits.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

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
    // The authors as a group: an open book with a small molecule over it.
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(QColor(232, 236, 244));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthPixels;
    const double h = heightPixels;
    const QPointF spineTop(w * 0.5, h * 0.62);
    const QPointF spineBottom(w * 0.5, h * 0.9);
    p.setPen(QPen(QColor(60, 60, 90), std::max(1.0, w / 90.0)));
    p.setBrush(QColor(250, 248, 236));
    const QPointF left[] = {spineTop, {w * 0.1, h * 0.56}, {w * 0.1, h * 0.84}, spineBottom};
    const QPointF right[] = {spineTop, {w * 0.9, h * 0.56}, {w * 0.9, h * 0.84}, spineBottom};
    p.drawPolygon(left, 4);
    p.drawPolygon(right, 4);
    p.setPen(QPen(QColor(150, 150, 170), std::max(1.0, w / 150.0)));
    for (int k = 1; k <= 4; ++k) {
        const double dy = h * 0.05 * k;
        p.drawLine(QPointF(w * 0.16, h * 0.6 + dy), QPointF(w * 0.44, h * 0.65 + dy));
        p.drawLine(QPointF(w * 0.56, h * 0.65 + dy), QPointF(w * 0.84, h * 0.6 + dy));
    }
    struct Atom {
        double x;
        double y;
        QColor colour;
    };
    const Atom atoms[] = {{0.5, 0.3, QColor(90, 90, 90)},
                          {0.3, 0.2, QColor(220, 40, 40)},
                          {0.7, 0.2, QColor(40, 70, 220)},
                          {0.5, 0.45, QColor(90, 90, 90)},
                          {0.72, 0.42, QColor(220, 40, 40)}};
    const int bonds[][2] = {{0, 1}, {0, 2}, {0, 3}, {3, 4}};
    p.setPen(QPen(QColor(70, 70, 70), std::max(1.0, w / 40.0)));
    for (const auto& bond : bonds) {
        p.drawLine(QPointF(w * atoms[bond[0]].x, h * atoms[bond[0]].y),
                   QPointF(w * atoms[bond[1]].x, h * atoms[bond[1]].y));
    }
    p.setPen(Qt::NoPen);
    const double r = std::min(w, h) * 0.08;
    for (const Atom& atom : atoms) {
        p.setBrush(atom.colour);
        p.drawEllipse(QPointF(w * atom.x, h * atom.y), r, r);
    }
    return image;
}

} // namespace lvx::assets
