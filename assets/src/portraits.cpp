#include "assets/portraits.h"

#include "lorvane/geometry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <utility>
#include <vector>

#include <algorithm>

namespace lvx::assets {

// The viewer's authors as what they work with: a small molecule in ball and
// stick standing over an open book, on a pale sea-green ground.
QImage ViewerPortrait(int widthPixels, int heightPixels) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    const double w = widthPixels;
    const double h = heightPixels;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, h);
    ground.setColorAt(0.0, QColor(226, 236, 236));
    ground.setColorAt(1.0, QColor(188, 208, 208));
    p.fillRect(QRectF(0, 0, w, h), ground);

    // The book: two pages on a dark blue cover, a spine down the middle.
    const double top = h * 0.66;
    const double bottom = h * 0.9;
    const double dip = h * 0.03;
    QPainterPath cover;
    cover.moveTo(w * 0.06, top + dip);
    cover.lineTo(w * 0.5, top + 2 * dip);
    cover.lineTo(w * 0.94, top + dip);
    cover.lineTo(w * 0.94, bottom + dip);
    cover.lineTo(w * 0.5, bottom + 2 * dip);
    cover.lineTo(w * 0.06, bottom + dip);
    cover.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawPath(cover);
    p.setBrush(QColor(250, 248, 236));
    p.setPen(QPen(QColor(120, 120, 110), 1.0));
    for (int side : {-1, 1}) {
        const double edge = w * (0.5 + side * 0.42);
        QPainterPath page;
        page.moveTo(w * 0.5, top + dip);
        page.quadTo((w * 0.5 + edge) / 2, top - dip, edge, top);
        page.lineTo(edge, bottom);
        page.quadTo((w * 0.5 + edge) / 2, bottom - dip, w * 0.5, bottom + dip);
        page.closeSubpath();
        p.drawPath(page);
        // Lines of text.
        p.setPen(QPen(QColor(150, 150, 160), 1.2));
        for (int line = 1; line <= 5; ++line) {
            const double y = top + (bottom - top) * line / 6.5;
            const double inner = w * 0.5 + side * w * 0.06;
            const double outer = edge - side * w * 0.05;
            p.drawLine(QPointF(inner, y + dip * 0.4), QPointF(outer, y));
        }
        p.setPen(QPen(QColor(120, 120, 110), 1.0));
    }

    // The molecule: a ring of six carbons with an amino and a carboxyl group,
    // bonds first, then the balls over them.
    struct Ball {
        double x, y, r;
        QColor colour;
    };
    const double cx = w * 0.5;
    const double cy = h * 0.34;
    const double ring = w * 0.14;
    const QColor carbon(0, 200, 80);
    const QColor oxygen(240, 40, 30);
    const QColor nitrogen(50, 60, 230);
    const QColor hydrogen(255, 255, 255);
    std::vector<Ball> balls;
    for (int k = 0; k < 6; ++k) {
        const double a = (60.0 * k + 30.0) * geom::kRadPerDeg;
        balls.push_back({cx + ring * std::cos(a), cy + ring * std::sin(a), w * 0.045, carbon});
    }
    balls.push_back({cx, cy - 1.9 * ring, w * 0.045, carbon});
    balls.push_back({cx + 0.85 * ring, cy - 2.45 * ring, w * 0.05, oxygen});
    balls.push_back({cx - 0.85 * ring, cy - 2.45 * ring, w * 0.05, oxygen});
    balls.push_back({cx, cy + 1.9 * ring, w * 0.048, nitrogen});
    balls.push_back({cx - 0.8 * ring, cy + 2.4 * ring, w * 0.03, hydrogen});
    balls.push_back({cx + 0.8 * ring, cy + 2.4 * ring, w * 0.03, hydrogen});
    const std::pair<int, int> bonds[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5},  {5, 0},
                                         {4, 6}, {6, 7}, {6, 8}, {1, 9}, {9, 10}, {9, 11}};
    p.setPen(QPen(QColor(90, 100, 100), w * 0.02, Qt::SolidLine, Qt::RoundCap));
    for (const auto& [a, b] : bonds) {
        p.drawLine(QPointF(balls[a].x, balls[a].y), QPointF(balls[b].x, balls[b].y));
    }
    p.setPen(QPen(QColor(60, 70, 70), 1.0));
    for (const Ball& ball : balls) {
        QRadialGradient shine(ball.x - ball.r * 0.35, ball.y - ball.r * 0.35, ball.r * 1.3);
        shine.setColorAt(0.0, ball.colour.lighter(160));
        shine.setColorAt(1.0, ball.colour);
        p.setBrush(shine);
        p.drawEllipse(QPointF(ball.x, ball.y), ball.r, ball.r);
    }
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
