#include "assets/illustrations.h"

#include "lvxplatform/colour.h"

#include "shaded_ball.h"

#include "lorvane/geometry.h"
#include "lorvane/render.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace lvx::assets {

namespace {

using geom::kPi;

QImage WhitePicture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

QFont LabelFont(double pixels, bool bold = false) {
    QFont font("Arial");
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    return font;
}

// Text centred on a point.
void CentredText(QPainter& p, QPointF centre, const QString& text) {
    const QFontMetricsF metrics(p.font());
    p.drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2.0,
                       centre.y() + metrics.ascent() / 2.5),
               text);
}

// One strand of a winding bundle, as a tube seen from the side: the x of the
// strand's middle, its depth towards the viewer (positive in front) and the
// screen height, sampled from top to bottom.
struct StrandPoint {
    QPointF at;
    double depth;
};

struct Strand {
    std::vector<StrandPoint> points;
    QColor colour;
    double widthPx;
};

// A strand wound about a vertical axis at axisX, from topY to bottomY. A
// right-handed winding (hand +1) shows its front crossings rising to the
// right, "/"; a left-handed one (hand -1) rising to the left, "\".
Strand Wound(double axisX, double topY, double bottomY, double radiusPx, double pitchPx,
             double phase, int hand, QColor colour, double widthPx) {
    Strand strand{{}, colour, widthPx};
    const int steps = std::max(8, static_cast<int>((bottomY - topY) / 1.5));
    for (int i = 0; i <= steps; ++i) {
        const double y = topY + (bottomY - topY) * i / steps;
        // The turn angle grows upwards.
        const double t = 2.0 * kPi * (bottomY - y) / pitchPx + phase;
        strand.points.push_back({{axisX + hand * radiusPx * std::cos(t), y}, -std::sin(t)});
    }
    return strand;
}

// Runs of a strand that lie behind (front == false) or in front of its axis.
std::vector<QPainterPath> Runs(const Strand& strand, bool front) {
    std::vector<QPainterPath> runs;
    QPainterPath run;
    bool open = false;
    for (std::size_t i = 0; i < strand.points.size(); ++i) {
        const StrandPoint& point = strand.points[i];
        const bool inFront = point.depth >= 0.0;
        if (inFront == front) {
            if (!open) {
                run = QPainterPath();
                run.moveTo(i > 0 ? (strand.points[i - 1].at + point.at) / 2.0 : point.at);
                open = true;
            } else {
                run.lineTo(point.at);
            }
        } else if (open) {
            run.lineTo((strand.points[i - 1].at + point.at) / 2.0);
            runs.push_back(run);
            open = false;
        }
    }
    if (open) {
        runs.push_back(run);
    }
    return runs;
}

void StrokeTube(QPainter& p, const QPainterPath& path, QColor colour, double widthPx, bool front) {
    const QColor body = front ? colour : colour.darker(150);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(body.darker(170), widthPx + 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(body, widthPx, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    if (front && widthPx >= 4.0) {
        // A shine along the tube.
        p.setPen(QPen(body.lighter(150), widthPx / 3.0, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(path.translated(-widthPx / 5.0, -widthPx / 5.0));
    }
}

// The back runs of every strand first, then the front runs, so that a strand
// passing in front covers the one behind.
void DrawBundle(QPainter& p, const std::vector<Strand>& strands) {
    for (const bool front : {false, true}) {
        for (const Strand& strand : strands) {
            for (const QPainterPath& run : Runs(strand, front)) {
                StrokeTube(p, run, strand.colour, strand.widthPx, front);
            }
        }
    }
}

// Two helices wound into a left-handed coiled coil.
std::vector<Strand> Dimer(double axisX, double topY, double bottomY, double radiusPx,
                          double widthPx, QColor first, QColor second, double phase = 0.0) {
    constexpr double kSuperPitchPx = 150.0;
    return {Wound(axisX, topY, bottomY, radiusPx, kSuperPitchPx, phase, -1, first, widthPx),
            Wound(axisX, topY, bottomY, radiusPx, kSuperPitchPx, phase + kPi, -1, second, widthPx)};
}

void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(QColor(90, 90, 90), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF tip = to;
    const double dx = to.x() > from.x() ? -7.0 : 7.0;
    p.setBrush(QColor(90, 90, 90));
    p.drawPolygon(QPolygonF({tip, tip + QPointF(dx, -4.5), tip + QPointF(dx, 4.5)}));
}

const QColor kChainRed(214, 48, 49);
const QColor kChainOrange(240, 140, 40);
const QColor kChainBlue(52, 104, 200);
const QColor kChainTeal(40, 160, 150);

// --- the silkworm -------------------------------------------------------------

QPainterPath LeafPath(QPointF base, QPointF tip, double halfWidth) {
    const QPointF axis = tip - base;
    const double length = std::hypot(axis.x(), axis.y());
    const QPointF along = axis / length;
    const QPointF across(-along.y(), along.x());
    // Half the leaf's width at s (0 base, 1 tip), with small teeth on the edge.
    constexpr int kTeeth = 28;
    const auto edge = [&](int i, int side) {
        const double s = static_cast<double>(i) / kTeeth;
        const double half = halfWidth * std::sin(kPi * std::pow(s, 0.75));
        const double tooth = (i % 2 == 1 && i < kTeeth) ? 3.5 : 0.0;
        return base + along * (length * s) + across * (side * (half + tooth));
    };
    QPainterPath leaf;
    leaf.moveTo(base);
    for (int i = 1; i <= kTeeth; ++i) {
        leaf.lineTo(edge(i, 1));
    }
    for (int i = kTeeth - 1; i >= 0; --i) {
        leaf.lineTo(edge(i, -1));
    }
    leaf.closeSubpath();
    return leaf;
}

} // namespace

QImage ProtofibrilDrawing() {
    QImage image = WhitePicture(kProtofibrilSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double top = 44.0;
    const double bottom = 236.0;

    p.setPen(QColor(40, 40, 40));
    p.setFont(LabelFont(14, true));
    CentredText(p, {210.0, 16.0},
                QString::fromUtf8("Keratin: from the \u03b1-helix to the protofibril"));

    // One right-handed alpha-helix.
    DrawBundle(p, {Wound(48.0, top, bottom, 13.0, 22.0, 0.0, 1, kChainRed, 4.5)});
    // The coiled-coil dimer: two helices, a left-handed supercoil.
    DrawBundle(p, Dimer(140.0, top, bottom, 8.0, 9.0, kChainRed, kChainOrange));
    // The protofilament: tetramers joined head to tail. In each tetramer two
    // dimers lie side by side, antiparallel and staggered by half their
    // length; the arrowheads show the way the chains run, N to C. The first
    // tetramer stands on a pale ground.
    {
        constexpr double kDimerPx = 72.0;
        constexpr double kStaggerPx = kDimerPx / 2.0;
        constexpr double kJoinPx = 10.0;
        constexpr double kLeftX = 226.0;
        constexpr double kRightX = 252.0;
        const double first = top - 6.0;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(236, 236, 228));
        p.drawRoundedRect(QRectF(kLeftX - 14.0, first - 8.0, kRightX - kLeftX + 28.0,
                                 kDimerPx + kStaggerPx + 16.0),
                          8.0, 8.0);
        std::vector<Strand> strands;
        struct Head {
            double x;
            double end;
            double dir;
        };
        std::vector<Head> heads;
        for (int t = 0; t < 2; ++t) {
            const double start = first + t * (kDimerPx + kJoinPx);
            auto shade = [t](QColor c) { return t == 0 ? c : c.darker(118); };
            const std::vector<Strand> down = Dimer(kLeftX, start, start + kDimerPx, 6.5, 7.5,
                                                   shade(kChainRed), shade(kChainOrange), 0.4 * t);
            const std::vector<Strand> up =
                Dimer(kRightX, start + kStaggerPx, start + kStaggerPx + kDimerPx, 6.5, 7.5,
                      shade(kChainBlue), shade(kChainTeal), 1.3 + 0.4 * t);
            strands.insert(strands.end(), down.begin(), down.end());
            strands.insert(strands.end(), up.begin(), up.end());
            heads.push_back({kLeftX, start + kDimerPx, 1.0});
            heads.push_back({kRightX, start + kStaggerPx, -1.0});
        }
        DrawBundle(p, strands);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(50, 50, 50));
        for (const Head& h : heads) {
            const QPointF tip(h.x, h.end + h.dir * 12.0);
            p.drawPolygon(QPolygonF({tip, QPointF(h.x - 5.5, h.end + h.dir * 4.0),
                                     QPointF(h.x + 5.5, h.end + h.dir * 4.0)}));
        }
    }
    // The protofibril: two protofilaments side by side, the one behind darker.
    {
        std::vector<Strand> strands;
        const double x0 = 332.0;
        const std::array<double, 4> xs{x0 + 22.0, x0 + 50.0, x0, x0 + 28.0};
        const std::array<double, 4> shifts{-8.0, 22.0, 6.0, 36.0};
        for (std::size_t k = 0; k < xs.size(); ++k) {
            const bool behind = k < 2;
            const QColor a = behind ? kChainBlue.darker(115) : kChainRed;
            const QColor b = behind ? kChainTeal.darker(115) : kChainOrange;
            const std::vector<Strand> dimer =
                Dimer(xs[k], top + shifts[k], bottom - 40.0 + shifts[k], 6.0, 7.0, a, b, 0.8 * k);
            strands.insert(strands.end(), dimer.begin(), dimer.end());
        }
        DrawBundle(p, strands);
    }

    Arrow(p, {78.0, 140.0}, {112.0, 140.0});
    Arrow(p, {166.0, 140.0}, {202.0, 140.0});
    Arrow(p, {276.0, 140.0}, {318.0, 140.0});

    p.setPen(QColor(30, 30, 30));
    p.setFont(LabelFont(12, true));
    CentredText(p, {48.0, 258.0}, QString::fromUtf8("\u03b1-helix"));
    CentredText(p, {140.0, 258.0}, "dimer");
    CentredText(p, {238.0, 258.0}, "protofilament");
    CentredText(p, {358.0, 258.0}, "protofibril");
    p.setFont(LabelFont(10));
    p.setPen(QColor(80, 80, 80));
    CentredText(p, {48.0, 274.0}, "right-handed");
    CentredText(p, {140.0, 274.0}, "left-handed");
    CentredText(p, {140.0, 287.0}, "coiled coil");
    CentredText(p, {238.0, 274.0}, "tetramers, head to tail");
    CentredText(p, {238.0, 287.0}, "(antiparallel dimers)");
    CentredText(p, {358.0, 274.0}, "2 protofilaments");
    CentredText(p, {358.0, 287.0}, "(8 chains)");
    return image;
}

QImage MicrofibrilDrawing() {
    QImage image = WhitePicture(kMicrofibrilSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(40, 40, 40));
    p.setFont(LabelFont(14, true));
    CentredText(p, {210.0, 16.0}, "The 10 nm microfibril (intermediate filament)");

    // Side view: four protofibrils wound about each other.
    const std::array<QColor, 4> colours{kChainRed, kChainBlue, kChainOrange, kChainTeal};
    std::vector<Strand> rope;
    for (int k = 0; k < 4; ++k) {
        rope.push_back(Wound(100.0, 40.0, 222.0, 24.0, 190.0, k * kPi / 2.0, -1, colours[k], 20.0));
    }
    DrawBundle(p, rope);
    // Its width.
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.drawLine(QPointF(66.0, 232.0), QPointF(134.0, 232.0));
    p.drawLine(QPointF(66.0, 227.0), QPointF(66.0, 237.0));
    p.drawLine(QPointF(134.0, 227.0), QPointF(134.0, 237.0));
    p.setFont(LabelFont(11, true));
    CentredText(p, {100.0, 248.0}, "10 nm");

    // Cross-section: four protofibrils of two protofilaments, each of two
    // dimers of two chains: 32 chains.
    const QPointF centre(300.0, 128.0);
    p.setPen(QPen(QColor(120, 120, 120), 1.5, Qt::DashLine));
    p.setBrush(QColor(245, 245, 235));
    p.drawEllipse(centre, 92.0, 92.0);
    int chains = 0;
    for (int f = 0; f < 4; ++f) {
        const double angle = kPi / 4.0 + f * kPi / 2.0;
        const QPointF fibril = centre + QPointF(std::cos(angle), std::sin(angle)) * 45.0;
        p.setPen(QPen(colours[static_cast<std::size_t>(f)].darker(140), 1.5));
        p.setBrush(colours[static_cast<std::size_t>(f)].lighter(175));
        p.drawEllipse(fibril, 31.0, 31.0);
        for (int filament = 0; filament < 2; ++filament) {
            const QPointF across(std::cos(angle + kPi / 2.0), std::sin(angle + kPi / 2.0));
            const QPointF along(std::cos(angle), std::sin(angle));
            const QPointF middle = fibril + across * (filament == 0 ? -16.0 : 16.0);
            for (int dimer = 0; dimer < 2; ++dimer) {
                const QPointF pair = middle + along * (dimer == 0 ? -12.0 : 12.0);
                for (int chain = 0; chain < 2; ++chain) {
                    const QPointF at = pair + across * (chain == 0 ? -5.5 : 5.5);
                    detail::ShadedBall(p, at, 5.0, colours[static_cast<std::size_t>(f)]);
                    ++chains;
                }
            }
        }
    }
    p.setPen(QColor(30, 30, 30));
    p.setFont(LabelFont(11, true));
    CentredText(p, {300.0, 236.0}, "cross-section:");
    p.setFont(LabelFont(11));
    CentredText(p, {300.0, 251.0}, QString("4 protofibrils, %1 chains").arg(chains));
    Arrow(p, {150.0, 128.0}, {196.0, 128.0});
    return image;
}

QImage SilkwormDrawing() {
    QImage image(kSilkwormSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, image.height());
    sky.setColorAt(0, QColor(222, 240, 255));
    sky.setColorAt(1, QColor(250, 252, 240));
    p.fillRect(image.rect(), sky);

    // The mulberry leaf it feeds on.
    const QPainterPath leaf = LeafPath({18.0, 236.0}, {404.0, 150.0}, 78.0);
    QLinearGradient green(0, 120, 0, 250);
    green.setColorAt(0, QColor(120, 190, 80));
    green.setColorAt(1, QColor(60, 140, 50));
    p.setPen(QPen(QColor(40, 100, 30), 1.5));
    p.setBrush(green);
    p.drawPath(leaf);
    p.setPen(QPen(QColor(200, 230, 150), 2.0));
    p.drawLine(QPointF(18.0, 236.0), QPointF(404.0, 150.0));
    p.setPen(QPen(QColor(170, 215, 130), 1.2));
    for (int i = 1; i <= 6; ++i) {
        const double s = i / 7.0;
        const QPointF on(18.0 + 386.0 * s, 236.0 - 86.0 * s);
        p.drawLine(on, on + QPointF(34.0, -44.0));
        p.drawLine(on, on + QPointF(40.0, 26.0));
    }

    // The body: twelve segments along a gentle curve, head on the left.
    constexpr int kSegments = 12;
    struct Segment {
        QPointF centre;
        double rx, ry;
    };
    std::vector<Segment> body;
    for (int i = 0; i < kSegments; ++i) {
        const double s = static_cast<double>(i) / (kSegments - 1);
        const double x = 92.0 + 236.0 * s;
        const double y = 150.0 - 16.0 * std::sin(kPi * s * 1.2) + 6.0 * s;
        // Thickest over the thorax, tapering to the tail.
        const double ry = 30.0 * (0.78 + 0.3 * std::sin(kPi * std::min(1.0, s * 1.6))) - 6.0 * s;
        body.push_back({{x, y}, 16.0, ry});
    }
    // Legs: three pairs of true legs under the thorax, stubby prolegs further
    // back and a pair of claspers at the tail.
    p.setPen(QPen(QColor(120, 100, 90), 1.0));
    p.setBrush(QColor(150, 130, 120));
    for (int i : {1, 2, 3}) {
        const Segment& seg = body[static_cast<std::size_t>(i)];
        const QPointF foot = seg.centre + QPointF(2.0, seg.ry - 2.0);
        p.drawPolygon(
            QPolygonF({foot + QPointF(-4, -4), foot + QPointF(4, -4), foot + QPointF(1, 8)}));
    }
    p.setBrush(QColor(226, 222, 210));
    for (int i : {6, 7, 8, 9, 11}) {
        const Segment& seg = body[static_cast<std::size_t>(i)];
        p.drawRoundedRect(QRectF(seg.centre.x() - 6.0, seg.centre.y() + seg.ry - 8.0, 12.0, 13.0),
                          4.0, 4.0);
    }
    // Segments from the tail forwards, each lit from above.
    for (int i = kSegments - 1; i >= 0; --i) {
        const Segment& seg = body[static_cast<std::size_t>(i)];
        QRadialGradient shade(seg.centre + QPointF(-4.0, -seg.ry * 0.5), seg.ry * 1.6);
        shade.setColorAt(0, QColor(255, 255, 252));
        shade.setColorAt(0.6, QColor(238, 234, 222));
        shade.setColorAt(1, QColor(196, 190, 176));
        p.setPen(QPen(QColor(170, 162, 150), 1.0));
        p.setBrush(shade);
        p.drawEllipse(seg.centre, seg.rx + 4.0, seg.ry);
    }
    // The crescent marks on the thorax and the tail horn.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(140, 120, 110));
    for (int i : {2, 5}) {
        const Segment& seg = body[static_cast<std::size_t>(i)];
        QPainterPath mark;
        mark.addEllipse(seg.centre + QPointF(0.0, -seg.ry * 0.35), 7.0, 4.0);
        QPainterPath cut;
        cut.addEllipse(seg.centre + QPointF(0.0, -seg.ry * 0.35 - 2.5), 6.0, 3.5);
        p.drawPath(mark.subtracted(cut));
    }
    {
        const Segment& tail = body.back();
        QPainterPath horn;
        horn.moveTo(tail.centre + QPointF(-4.0, -tail.ry + 3.0));
        horn.quadTo(tail.centre + QPointF(6.0, -tail.ry - 10.0),
                    tail.centre + QPointF(14.0, -tail.ry - 12.0));
        horn.quadTo(tail.centre + QPointF(6.0, -tail.ry - 2.0),
                    tail.centre + QPointF(6.0, -tail.ry + 4.0));
        horn.closeSubpath();
        p.setBrush(QColor(150, 120, 100));
        p.drawPath(horn);
    }
    // The head.
    const QPointF head = body.front().centre + QPointF(-22.0, 8.0);
    QRadialGradient face(head + QPointF(-4.0, -6.0), 22.0);
    face.setColorAt(0, QColor(225, 215, 200));
    face.setColorAt(1, QColor(160, 140, 120));
    p.setPen(QPen(QColor(110, 90, 75), 1.0));
    p.setBrush(face);
    p.drawEllipse(head, 15.0, 17.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30));
    p.drawEllipse(head + QPointF(-7.0, -3.0), 2.2, 2.2);
    p.drawEllipse(head + QPointF(-2.0, -6.0), 1.8, 1.8);
    p.setPen(QPen(QColor(90, 60, 50), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(head + QPointF(-10.0, 10.0), head + QPointF(-14.0, 15.0));
    p.drawLine(head + QPointF(-4.0, 12.0), head + QPointF(-5.0, 18.0));

    // A silk cocoon hanging by its thread.
    const QPointF cocoon(372.0, 82.0);
    p.setPen(QPen(QColor(190, 190, 190), 1.0));
    p.drawLine(QPointF(cocoon.x(), 0.0), cocoon - QPointF(0.0, 19.0));
    QRadialGradient silk(cocoon + QPointF(-8.0, -8.0), 34.0);
    silk.setColorAt(0, QColor(255, 255, 255));
    silk.setColorAt(1, QColor(228, 222, 200));
    p.setPen(QPen(QColor(200, 192, 170), 1.0));
    p.setBrush(silk);
    p.drawEllipse(cocoon, 30.0, 19.0);
    {
        QPainterPath shell;
        shell.addEllipse(cocoon, 30.0, 19.0);
        p.save();
        p.setClipPath(shell);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(212, 204, 182), 0.8));
        for (int i = -3; i <= 3; ++i) {
            p.drawEllipse(QRectF(cocoon.x() - 8.0 + i * 9.0, cocoon.y() - 22.0, 16.0, 44.0));
        }
        p.restore();
    }
    p.setPen(QColor(60, 60, 60));
    p.setFont(LabelFont(11, true));
    CentredText(p, {372.0, 116.0}, "cocoon");
    p.setFont(LabelFont(13, true));
    p.setPen(QColor(40, 40, 40));
    CentredText(p, {88.0, 30.0}, "silkworm,");
    QFont latin = LabelFont(13, true);
    latin.setItalic(true);
    p.setFont(latin);
    CentredText(p, {178.0, 30.0}, "Bombyx mori");
    return image;
}

QImage RodBacteriumDrawing() {
    QImage image(kBacteriumSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The bright field of a microscope.
    QRadialGradient field(QPointF(210.0, 85.0), 260.0);
    field.setColorAt(0, QColor(252, 248, 255));
    field.setColorAt(1, QColor(222, 214, 236));
    p.fillRect(image.rect(), field);

    struct Rod {
        QPointF centre;
        double angleDegrees;
        int cells; // a short chain
        bool dividing;
    };
    constexpr double kLength = 46.0;
    constexpr double kThick = 13.0;
    const Rod rods[] = {
        {{60.0, 52.0}, 18.0, 2, false},   {{150.0, 112.0}, -12.0, 3, false},
        {{250.0, 48.0}, 40.0, 1, true},   {{330.0, 118.0}, 8.0, 2, false},
        {{360.0, 42.0}, -30.0, 1, false}, {{70.0, 132.0}, -48.0, 1, false},
        {{220.0, 140.0}, 84.0, 1, false},
    };
    for (const Rod& rod : rods) {
        p.save();
        p.translate(rod.centre);
        p.rotate(rod.angleDegrees);
        const double chain = rod.cells * kLength + (rod.cells - 1) * 2.0;
        for (int c = 0; c < rod.cells; ++c) {
            const double x = -chain / 2.0 + c * (kLength + 2.0);
            QLinearGradient stain(0, -kThick / 2.0, 0, kThick / 2.0);
            stain.setColorAt(0, QColor(150, 110, 210));
            stain.setColorAt(0.35, QColor(110, 60, 180));
            stain.setColorAt(1, QColor(60, 30, 110));
            p.setPen(QPen(QColor(50, 20, 90), 1.0));
            p.setBrush(stain);
            if (rod.dividing) {
                // Two halves pinching apart in the middle.
                const double half = kLength / 2.0;
                p.drawRoundedRect(QRectF(x, -kThick / 2.0, half + 1.0, kThick), kThick / 2.0,
                                  kThick / 2.0);
                p.drawRoundedRect(QRectF(x + half - 1.0, -kThick / 2.0, half + 1.0, kThick),
                                  kThick / 2.0, kThick / 2.0);
            } else {
                p.drawRoundedRect(QRectF(x, -kThick / 2.0, kLength, kThick), kThick / 2.0,
                                  kThick / 2.0);
            }
            p.setPen(QPen(QColor(200, 180, 240, 160), 2.0, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(x + 7.0, -kThick / 4.0), QPointF(x + kLength - 7.0, -kThick / 4.0));
        }
        p.restore();
    }
    // Scale bar.
    p.setPen(QPen(QColor(30, 30, 30), 3.0));
    p.drawLine(QPointF(322.0, 156.0), QPointF(392.0, 156.0));
    p.setFont(LabelFont(11, true));
    p.setPen(QColor(30, 30, 30));
    CentredText(p, {357.0, 145.0}, QString::fromUtf8("5 \u00b5m"));
    return image;
}

QImage ColourKeyPicture(int widthPixels, int heightPixels) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    struct Entry {
        char letter;
        const char* name;
    };
    constexpr Entry kEntries[] = {
        {'C', "carbon"}, {'N', "nitrogen"}, {'O', "oxygen"},
        {'S', "sulfur"}, {'H', "hydrogen"}, {'R', "side chain"},
    };
    const double row = (heightPixels - 4.0) / std::size(kEntries);
    const double radius = std::min(row * 0.36, 7.0);
    QFont font = LabelFont(std::max(8.0, std::min(row * 0.6, 11.0)), true);
    p.setFont(font);
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        const Entry& e = kEntries[i];
        const ElementStyleRow* style = FindElementStyle(e.letter);
        const QColor colour = ToQColor(style != nullptr ? style->BallFill : 0xFFFFFFu);
        const double y = 2.0 + row * (static_cast<double>(i) + 0.5);
        detail::ShadedBall(p, QPointF(4.0 + radius, y), radius, colour);
        p.setPen(QColor(255, 255, 255));
        p.drawText(QPointF(10.0 + 2.0 * radius, y + QFontMetricsF(font).ascent() / 2.5),
                   QString::fromLatin1(e.name));
    }
    return image;
}

QImage MirrorHatch(int widthPixels, int heightPixels) {
    QImage image(widthPixels, heightPixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(image.rect(), QBrush(QColor(0, 0, 255), Qt::BDiagPattern));
    p.setPen(QColor(0, 0, 160));
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage SpeedButtonPicture(int widthPixels, int heightPixels, bool faster) {
    QImage image =
        detail::TransparentImage(widthPixels, heightPixels, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double h = heightPixels;
    const double w = widthPixels;
    const QColor fill = faster ? QColor(0, 150, 60) : QColor(200, 60, 40);
    p.setPen(QPen(fill.darker(160), 1.0));
    p.setBrush(fill);
    const auto head = [&](double left) {
        p.drawPolygon(QPolygonF({{left, h * 0.15}, {left + w * 0.36, h * 0.5}, {left, h * 0.85}}));
    };
    if (faster) {
        head(w * 0.12);
        head(w * 0.48);
    } else {
        p.drawRect(QRectF(w * 0.18, h * 0.15, w * 0.12, h * 0.7));
        head(w * 0.4);
    }
    return image;
}

QImage PrintIconPicture(int widthPixels, int heightPixels) {
    QImage image =
        detail::TransparentImage(widthPixels, heightPixels, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = widthPixels;
    const double h = heightPixels;
    p.setPen(QPen(QColor(60, 60, 60), 1.0));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.28, h * 0.08, w * 0.44, h * 0.36));
    QLinearGradient body(0, h * 0.36, 0, h * 0.78);
    body.setColorAt(0, QColor(190, 190, 200));
    body.setColorAt(1, QColor(110, 110, 125));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(w * 0.1, h * 0.36, w * 0.8, h * 0.36), 3.0, 3.0);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(w * 0.26, h * 0.62, w * 0.48, h * 0.3));
    p.setPen(QPen(QColor(120, 120, 120), 1.0));
    for (int i = 1; i <= 3; ++i) {
        const double y = h * (0.66 + 0.06 * i);
        p.drawLine(QPointF(w * 0.32, y), QPointF(w * 0.68, y));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 60));
    p.drawEllipse(QPointF(w * 0.8, h * 0.45), 1.8, 1.8);
    return image;
}

} // namespace lvx::assets
