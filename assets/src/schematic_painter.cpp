#include "schematic_painter.h"
#include "lvxplatform/colour.h"

#include "shaded_ball.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace lvx::assets::detail {

namespace {

// How far the farthest atoms fade towards the background.
constexpr double kLineFog = 0.55;
constexpr double kBallFog = 0.4;
// A colour this close to the background is drawn darker or lighter instead.
constexpr int kContrastLimit = 60;

QColor mix(const QColor& a, const QColor& b, double t) {
    auto channel = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()));
}

// Keeps white lines visible on white and black lines on black.
QColor visible(const QColor& c, const QColor& background) {
    const int difference = std::abs(c.red() - background.red()) +
                           std::abs(c.green() - background.green()) +
                           std::abs(c.blue() - background.blue());
    if (difference >= kContrastLimit) {
        return c;
    }
    return background.lightness() > 127 ? QColor(110, 110, 110) : QColor(170, 170, 170);
}

enum class Kind { Ball, HalfBond, Arrow };

struct Item {
    double Depth;
    Kind What;
    int Index;
    bool SecondHalf;
};

} // namespace

Point3 SchematicProjection::Apply(Point3 model) const {
    const Point3 view = Turn.apply(Scale * model);
    return {(view.X - ViewCentre.X) * PixelsPerViewUnit + HalfWidth,
            (view.Y - ViewCentre.Y) * PixelsPerViewUnit + HalfHeight, view.Z};
}

QImage PaintSchematic(const SchematicModel& model, const SchematicProjection& projection,
                      QSize size, bool whiteBackground) {
    const QColor background = whiteBackground ? QColor(255, 255, 255) : QColor(0, 0, 0);
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    std::vector<Point3> screen;
    screen.reserve(model.Atoms.size());
    double nearest = 0.0;
    double farthest = 0.0;
    for (const SchematicAtom& a : model.Atoms) {
        screen.push_back(projection.Apply(a.Position));
        if (screen.size() == 1) {
            nearest = farthest = screen.back().Z;
        }
        nearest = std::min(nearest, screen.back().Z);
        farthest = std::max(farthest, screen.back().Z);
    }
    const double depthRange = std::max(farthest - nearest, 1e-9);
    auto fog = [&](double z) { return std::clamp((z - nearest) / depthRange, 0.0, 1.0); };
    const double ppa = projection.PixelsPerAngstrom();

    std::vector<Item> items;
    for (std::size_t i = 0; i < model.Atoms.size(); ++i) {
        if (model.Atoms[i].BallRadius > 0.0) {
            items.push_back({screen[i].Z, Kind::Ball, static_cast<int>(i), false});
        }
    }
    for (std::size_t k = 0; k < model.Bonds.size(); ++k) {
        const SchematicBond& b = model.Bonds[k];
        const double za = screen[static_cast<std::size_t>(b.A)].Z;
        const double zb = screen[static_cast<std::size_t>(b.B)].Z;
        const double mid = 0.5 * (za + zb);
        // A hair behind its atom, so that the atom's ball covers the bond's end.
        items.push_back({0.5 * (za + mid) + 1e-3, Kind::HalfBond, static_cast<int>(k), false});
        items.push_back({0.5 * (zb + mid) + 1e-3, Kind::HalfBond, static_cast<int>(k), true});
    }
    for (std::size_t k = 0; k < model.Arrows.size(); ++k) {
        const SchematicArrow& a = model.Arrows[k];
        const double z = std::min(projection.Apply(a.Tail).Z, projection.Apply(a.Head).Z);
        items.push_back({z, Kind::Arrow, static_cast<int>(k), false});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.Depth > b.Depth; });

    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (const Item& item : items) {
        switch (item.What) {
        case Kind::Ball: {
            const auto i = static_cast<std::size_t>(item.Index);
            const SchematicAtom& a = model.Atoms[i];
            const QColor colour = mix(ToQColor(a.Colour), background, kBallFog * fog(screen[i].Z));
            ShadedBall(p, QPointF(screen[i].X, screen[i].Y), std::max(1.5, a.BallRadius * ppa),
                       colour);
            break;
        }
        case Kind::HalfBond: {
            const SchematicBond& b = model.Bonds[static_cast<std::size_t>(item.Index)];
            const auto from = static_cast<std::size_t>(item.SecondHalf ? b.B : b.A);
            const auto to = static_cast<std::size_t>(item.SecondHalf ? b.A : b.B);
            const QPointF start(screen[from].X, screen[from].Y);
            const QPointF end(0.5 * (screen[from].X + screen[to].X),
                              0.5 * (screen[from].Y + screen[to].Y));
            const QColor colour = mix(visible(ToQColor(model.Atoms[from].Colour), background),
                                      background, kLineFog * fog(item.Depth));
            QPen pen(colour, b.WidthPixels,
                     b.Look == BondLook::Dotted ? Qt::DotLine : Qt::SolidLine,
                     b.Look == BondLook::Dotted ? Qt::FlatCap : Qt::RoundCap);
            p.setPen(pen);
            p.drawLine(start, end);
            break;
        }
        case Kind::Arrow: {
            const SchematicArrow& a = model.Arrows[static_cast<std::size_t>(item.Index)];
            const Point3 tail = projection.Apply(a.Tail);
            const Point3 head = projection.Apply(a.Head);
            const QColor colour = mix(visible(ToQColor(a.Colour), background), background,
                                      0.5 * kLineFog * fog(item.Depth));
            const double dx = head.X - tail.X;
            const double dy = head.Y - tail.Y;
            const double length = std::hypot(dx, dy);
            if (length < 1.0) {
                break;
            }
            const double ux = dx / length;
            const double uy = dy / length;
            const double headLength = std::min(length * 0.45, 6.0 + 2.0 * a.WidthPixels);
            const double headHalf = 3.0 + 1.2 * a.WidthPixels;
            const QPointF tip(head.X, head.Y);
            const QPointF base(head.X - ux * headLength, head.Y - uy * headLength);
            p.setPen(QPen(colour, a.WidthPixels, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(QPointF(tail.X, tail.Y), base);
            QPolygonF arrowHead;
            arrowHead << tip << QPointF(base.x() - uy * headHalf, base.y() + ux * headHalf)
                      << QPointF(base.x() + uy * headHalf, base.y() - ux * headHalf);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawPolygon(arrowHead);
            break;
        }
        }
    }
    QFont font("Arial");
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    const QFontMetricsF textMetrics(font);
    QFont sign = font;
    sign.setPixelSize(22);
    const QFontMetricsF signMetrics(sign);
    for (const SchematicLabel& label : model.Labels) {
        const Point3 at = projection.Apply(label.At);
        const QString text = QString::fromStdString(label.Text);
        // A lone character is a charge sign: drawn larger.
        const bool isSign = text.size() == 1;
        p.setFont(isSign ? sign : font);
        const QFontMetricsF& metrics = isSign ? signMetrics : textMetrics;
        const double w = metrics.horizontalAdvance(text);
        p.setPen(whiteBackground ? QColor(40, 40, 40) : ToQColor(label.Colour));
        p.drawText(QPointF(at.X - w / 2.0, at.Y + metrics.ascent() / 2.0), text);
    }
    return image;
}

} // namespace lvx::assets::detail
