#include "assets/backgrounds.h"

#include "lorvane/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace lvx::assets {

namespace {

struct Shade {
    double r, g, b;
};

Shade mix(const Shade& a, const Shade& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The pictures are dark: blue atoms (60, 60, 240) keep a contrast of at least
// 2.5 only while no pixel is lighter than a luminance of about 0.012, so every
// picture keeps its light end below that.
constexpr Shade kMidnightTop{14, 18, 48};
constexpr Shade kMidnightBottom{3, 4, 14};
constexpr Shade kSeaCentre{5, 28, 32};
constexpr Shade kSeaEdge{1, 7, 10};
constexpr Shade kPlumLight{36, 10, 34};
constexpr Shade kPlumDark{8, 3, 14};
constexpr Shade kGraphite{19, 20, 23};
constexpr Shade kMossDark{5, 12, 6};
constexpr Shade kMossLight{16, 28, 12};

using geom::kPi;
constexpr double kSize = kBackgroundSizePixels;

// A 4 x 4 ordered dither, so slow gradients in so few levels show no bands.
constexpr std::array<std::array<int, 4>, 4> kBayer{{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

int level(double value, int x, int y) {
    const double threshold = (kBayer[y & 3][x & 3] + 0.5) / 16.0;
    return std::clamp(static_cast<int>(std::floor(value + threshold)), 0, 255);
}

// Dark blue night, lighter at the top, the sides a little darker.
Shade midnight(double x, double y) {
    const Shade sky = mix(kMidnightTop, kMidnightBottom, y / kSize);
    const double side = std::abs(x / kSize - 0.5) * 2.0;
    return mix(sky, kMidnightBottom, 0.35 * side * side);
}

// Deep water: a lighter middle fading to the edges, with slow rings.
Shade deepSea(double x, double y) {
    const double dx = x - kSize / 2.0;
    const double dy = y - kSize / 2.0;
    const double r = std::sqrt(dx * dx + dy * dy) / (kSize / std::sqrt(2.0));
    const double ripple = 0.06 * std::sin(r * 9.0 * kPi);
    return mix(kSeaCentre, kSeaEdge, r + ripple);
}

// Plum dusk from the top left to the bottom right.
Shade plum(double x, double y) {
    return mix(kPlumLight, kPlumDark, (x + y) / (2.0 * kSize));
}

// Charcoal with a faint woven texture.
Shade graphite(double x, double y) {
    const double weave = std::sin((x + y) * kPi / 12.0) * std::sin((x - y) * kPi / 12.0);
    const double t = 0.5 + 0.5 * weave;
    return {kGraphite.r + 3.0 * t, kGraphite.g + 3.0 * t, kGraphite.b + 3.0 * t};
}

// Smooth value noise on a coarse grid: soft clouds with no edges.
double latticeValue(int i, int j, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 374761393u +
                      static_cast<std::uint32_t>(j) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xFFFFu) / 65535.0;
}

double smoothNoise(double x, double y, double cellPixels, std::uint32_t seed) {
    const double gx = x / cellPixels;
    const double gy = y / cellPixels;
    const int i = static_cast<int>(std::floor(gx));
    const int j = static_cast<int>(std::floor(gy));
    auto ease = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double fx = ease(gx - i);
    const double fy = ease(gy - j);
    const double top =
        latticeValue(i, j, seed) + (latticeValue(i + 1, j, seed) - latticeValue(i, j, seed)) * fx;
    const double bottom = latticeValue(i, j + 1, seed) +
                          (latticeValue(i + 1, j + 1, seed) - latticeValue(i, j + 1, seed)) * fx;
    return top + (bottom - top) * fy;
}

// Moss: dark green clouds.
Shade moss(double x, double y) {
    const double n = 0.7 * smoothNoise(x, y, 92.0, 5u) + 0.3 * smoothNoise(x, y, 31.0, 11u);
    return mix(kMossDark, kMossLight, n);
}

using Painter = Shade (*)(double, double);
constexpr std::array<Painter, kBackgroundCount> kPainters{midnight, deepSea, plum, graphite, moss};

} // namespace

QImage BackgroundPicture(int index) {
    if (index < 0 || index >= kBackgroundCount) {
        return {};
    }
    const Painter paint = kPainters[static_cast<std::size_t>(index)];
    QImage image(kBackgroundSizePixels, kBackgroundSizePixels, QImage::Format_RGB888);
    for (int y = 0; y < kBackgroundSizePixels; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < kBackgroundSizePixels; ++x) {
            const Shade s = paint(x + 0.5, y + 0.5);
            line[3 * x] = static_cast<uchar>(level(s.r, x, y));
            line[3 * x + 1] = static_cast<uchar>(level(s.g, x, y));
            line[3 * x + 2] = static_cast<uchar>(level(s.b, x, y));
        }
    }
    return image;
}

} // namespace lvx::assets
