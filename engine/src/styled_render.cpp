#include "lorvane/styled_render.h"

#include "lorvane/transform.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace lvx {

namespace {

// How far the farthest items fade towards the back colour: lines more than
// balls, arrows (which stand out of the model) half as much as lines.
constexpr double kBallFog = 0.4;
constexpr double kLineFog = 0.55;
constexpr double kArrowFog = 0.5 * kLineFog;
// A line whose colour differs from the back colour by less than this (the sum
// of the channel differences) would vanish: it is drawn grey instead.
constexpr int kContrastLimit = 60;
constexpr OleColour kGreyOnLight = rgbColour(110, 110, 110);
constexpr OleColour kGreyOnDark = rgbColour(170, 170, 170);
// Labels on a light back colour are drawn dark, whatever their colour.
constexpr OleColour kLabelOnLight = rgbColour(40, 40, 40);
// A back colour lighter than this (lightness 0 to 255) is light.
constexpr int kLightBack = 127;
// The smallest ball drawn, so that a ball never shrinks to nothing.
constexpr double kMinBallPixels = 1.5;
// A half bond sorts a hair behind its atom, so that the ball covers its end.
constexpr double kBehindAtom = 1e-3;
// Arrow heads: their length (a share of the arrow, at most a base plus a
// share of the width) and their half width grow with the line.
constexpr double kHeadShareOfLength = 0.45;
constexpr double kHeadBaseLength = 6.0;
constexpr double kHeadLengthPerWidth = 2.0;
constexpr double kHeadBaseHalfWidth = 3.0;
constexpr double kHeadHalfWidthPerWidth = 1.2;
// The lines that fill a head: spaced closer than they are wide.
constexpr double kFanSpacingPixels = 1.0;
constexpr int kFanWidthPixels = 2;
// Arrows shorter than this on the screen (seen end on) are not drawn.
constexpr double kShortestArrowPixels = 1.0;

int lightness(OleColour c) {
    const int hi = std::max({RedOf(c), GreenOf(c), BlueOf(c)});
    const int lo = std::min({RedOf(c), GreenOf(c), BlueOf(c)});
    return (hi + lo) / 2;
}

bool isLight(OleColour c) {
    return lightness(c) > kLightBack;
}

// Colour a moved the share t of the way to b.
OleColour mix(OleColour a, OleColour b, double t) {
    auto channel = [t](int x, int y) {
        return static_cast<unsigned>(std::lround(x + (y - x) * t));
    };
    return rgbColour(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)),
                     channel(BlueOf(a), BlueOf(b)));
}

// Keeps white lines visible on white and black lines on black.
OleColour visible(OleColour c, OleColour back) {
    const int difference = std::abs(RedOf(c) - RedOf(back)) + std::abs(GreenOf(c) - GreenOf(back)) +
                           std::abs(BlueOf(c) - BlueOf(back));
    if (difference >= kContrastLimit) {
        return c;
    }
    return isLight(back) ? kGreyOnLight : kGreyOnDark;
}

// A ball's rim: its colour at half brightness.
OleColour rimOf(OleColour c) {
    return rgbColour(static_cast<unsigned>(RedOf(c) / 2), static_cast<unsigned>(GreenOf(c) / 2),
                     static_cast<unsigned>(BlueOf(c) / 2));
}

enum class Kind { Ball, HalfBond, Arrow };

struct Item {
    double Depth;
    Kind What;
    std::size_t Index;
    // For a half bond: the half at atom B.
    bool AtB;
};

Point3 screenOf(const MoleculeModel& m, std::size_t k) {
    const AtomTable& a = m.Atoms;
    const std::size_t i = k + 1;
    return {a.ScreenX[i], a.ScreenY[i], a.ViewZ[i]};
}

// A shaft and a solid head. The canvas draws lines and circles only, so the
// head is a fan of thin lines from the tip to points along its base, close
// enough to fill it.
void drawArrow(Canvas& canvas, Point3 tail, Point3 head, OleColour colour, int width) {
    const double dx = head.X - tail.X;
    const double dy = head.Y - tail.Y;
    const double length = std::hypot(dx, dy);
    if (!(length >= kShortestArrowPixels)) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    const double headLength =
        std::min(length * kHeadShareOfLength, kHeadBaseLength + kHeadLengthPerWidth * width);
    const double headHalf = kHeadBaseHalfWidth + kHeadHalfWidthPerWidth * width;
    const double baseX = head.X - ux * headLength;
    const double baseY = head.Y - uy * headLength;
    canvas.Line(tail.X, tail.Y, baseX, baseY, colour, width, LineStyle::Solid);
    const int gaps = static_cast<int>(std::ceil(2.0 * headHalf / kFanSpacingPixels));
    for (int k = 0; k <= gaps; ++k) {
        const double across = headHalf * (2.0 * k / gaps - 1.0);
        canvas.Line(head.X, head.Y, baseX - uy * across, baseY + ux * across, colour,
                    kFanWidthPixels, LineStyle::Solid);
    }
}

} // namespace

void TransformStyledPoints(MoleculeModel& m, StyledMolecule& style) {
    auto carry = [&m](Point3& p) {
        m.Pick.WorkPt1 = p;
        TransformPoint(m);
        p = m.Pick.WorkPt1;
    };
    for (StyledArrow& a : style.Arrows) {
        carry(a.Tail);
        carry(a.Head);
    }
    for (StyledLabel& l : style.Labels) {
        carry(l.At);
    }
    // Turns and zooms stretch every length alike: a unit vector's image
    // measures them.
    const auto& r = m.View.TransformMatrix;
    style.ViewPerAngstrom *= std::hypot(r[0][0], r[1][0], r[2][0]);
}

void DrawStyledMolecule(const MoleculeModel& m, const StyledMolecule& style, Canvas& canvas) {
    canvas.ResetPicture(m.Display.BgrIndex);
    const OleColour back = canvas.BackColour();
    const std::size_t count =
        std::min(style.Atoms.size(), static_cast<std::size_t>(std::max<int>(m.Atoms.AtomCount, 0)));

    double nearest = 0.0;
    double farthest = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
        const double z = screenOf(m, k).Z;
        nearest = k == 0 ? z : std::min(nearest, z);
        farthest = k == 0 ? z : std::max(farthest, z);
    }
    const double depthRange = std::max(farthest - nearest, 1e-9);
    auto fog = [&](double z) { return std::clamp((z - nearest) / depthRange, 0.0, 1.0); };
    const double pixelsPerAngstrom =
        style.ViewPerAngstrom * m.View.FitScale * static_cast<double>(m.View.HalfWidth);

    std::vector<Item> items;
    items.reserve(count + 2 * style.Bonds.size() + style.Arrows.size());
    for (std::size_t k = 0; k < count; ++k) {
        if (style.Atoms[k].BallRadiusAngstrom > 0.0) {
            items.push_back({screenOf(m, k).Z, Kind::Ball, k, false});
        }
    }
    auto drawn = [count](int k) { return k >= 0 && static_cast<std::size_t>(k) < count; };
    for (std::size_t b = 0; b < style.Bonds.size(); ++b) {
        const StyledBond& bond = style.Bonds[b];
        if (!drawn(bond.A) || !drawn(bond.B)) {
            continue;
        }
        const double za = screenOf(m, static_cast<std::size_t>(bond.A)).Z;
        const double zb = screenOf(m, static_cast<std::size_t>(bond.B)).Z;
        const double mid = 0.5 * (za + zb);
        items.push_back({0.5 * (za + mid) + kBehindAtom, Kind::HalfBond, b, false});
        items.push_back({0.5 * (zb + mid) + kBehindAtom, Kind::HalfBond, b, true});
    }
    for (std::size_t a = 0; a < style.Arrows.size(); ++a) {
        const double z = std::min(style.Arrows[a].Tail.Z, style.Arrows[a].Head.Z);
        items.push_back({z, Kind::Arrow, a, false});
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.Depth > b.Depth; });

    for (const Item& item : items) {
        switch (item.What) {
        case Kind::Ball: {
            const StyledAtom& atom = style.Atoms[item.Index];
            const Point3 at = screenOf(m, item.Index);
            const OleColour colour = mix(atom.Colour, back, kBallFog * fog(at.Z));
            const double radius =
                std::max(kMinBallPixels, atom.BallRadiusAngstrom * pixelsPerAngstrom);
            canvas.Circle(at.X, at.Y, radius, rimOf(colour), 1, colour);
            break;
        }
        case Kind::HalfBond: {
            const StyledBond& bond = style.Bonds[item.Index];
            const auto from = static_cast<std::size_t>(item.AtB ? bond.B : bond.A);
            const auto to = static_cast<std::size_t>(item.AtB ? bond.A : bond.B);
            const Point3 p = screenOf(m, from);
            const Point3 q = screenOf(m, to);
            const double depth = item.Depth - kBehindAtom;
            const OleColour colour =
                mix(visible(style.Atoms[from].Colour, back), back, kLineFog * fog(depth));
            canvas.Line(p.X, p.Y, 0.5 * (p.X + q.X), 0.5 * (p.Y + q.Y), colour, bond.WidthPixels,
                        bond.Style);
            break;
        }
        case Kind::Arrow: {
            const StyledArrow& arrow = style.Arrows[item.Index];
            const OleColour colour =
                mix(visible(arrow.Colour, back), back, kArrowFog * fog(item.Depth));
            drawArrow(canvas, ProjectPoint(m, arrow.Tail), ProjectPoint(m, arrow.Head), colour,
                      arrow.WidthPixels);
            break;
        }
        }
    }

    for (const StyledLabel& label : style.Labels) {
        const Point3 at = ProjectPoint(m, label.At);
        const TextExtent box = canvas.TextSize(label.Text);
        canvas.Text(at.X - box.WidthPixels / 2.0, at.Y - box.HeightPixels / 2.0, label.Text,
                    isLight(back) ? kLabelOnLight : label.Colour);
    }
}

} // namespace lvx
