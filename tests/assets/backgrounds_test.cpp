#include "assets/backgrounds.h"

#include "lorvane/model.h"
#include "lorvane/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace lvx::assets {
namespace {

// Relative luminance and contrast ratio as the web's accessibility guidelines
// define them (sRGB, D65).
double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(int r, int g, int b) {
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrastRatio(double la, double lb) {
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Lab {
    double l, a, b;
};

// CIE L*a*b* of an sRGB colour, white point D65.
Lab toLab(int r, int g, int b) {
    const double lr = linear(r), lg = linear(g), lb = linear(b);
    const double x = (0.4124 * lr + 0.3576 * lg + 0.1805 * lb) / 0.95047;
    const double y = 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
    const double z = (0.0193 * lr + 0.1192 * lg + 0.9505 * lb) / 1.08883;
    auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double deltaE(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

struct Ink {
    std::string name;
    OleColour colour;
};

// Everything drawn on a background picture in the viewer's start colours:
// each element's line and ball colours, the labels, the single molecule
// colour and the peptide planes.
std::vector<Ink> inks() {
    std::vector<Ink> list;
    for (const ElementStyleRow& row : ElementStyle) {
        list.push_back({std::string("line ") + row.Letter, row.LineColour});
        list.push_back({std::string("ball ") + row.Letter, row.BallFill});
    }
    const ColourState start;
    list.push_back({"labels", start.LabelColour});
    list.push_back({"molecule", start.MolColour});
    list.push_back({"planes", start.PlaneColour});
    return list;
}

// The darkest ink, blue nitrogen, reaches about 3.1 against pure black; a
// background keeps at least 2.5 for it and everything lighter.
constexpr double kMinContrast = 2.5;
// And every ink differs clearly in colour from every pixel.
constexpr double kMinDeltaE = 30.0;

TEST(BackgroundPictures, HaveTheirSizeAndDepthInOrder) {
    for (int i = 0; i < kBackgroundCount; ++i) {
        SCOPED_TRACE(i);
        const QImage image = BackgroundPicture(i);
        EXPECT_EQ(image.width(), 368);
        EXPECT_EQ(image.height(), 368);
        EXPECT_EQ(image.depth(), 24);
        EXPECT_EQ(image.format(), QImage::Format_RGB888);
    }
}

TEST(BackgroundPictures, OutOfRangeIsNull) {
    EXPECT_TRUE(BackgroundPicture(-1).isNull());
    EXPECT_TRUE(BackgroundPicture(kBackgroundCount).isNull());
}

TEST(BackgroundPictures, SameIndexSamePixels) {
    for (int i = 0; i < kBackgroundCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(BackgroundPicture(i), BackgroundPicture(i));
    }
}

TEST(BackgroundPictures, EveryInkStaysReadableOnEveryPixel) {
    const std::vector<Ink> all = inks();
    for (int i = 0; i < kBackgroundCount; ++i) {
        const QImage image = BackgroundPicture(i);
        // The lightest pixel limits the contrast; the pixel nearest in colour
        // limits the colour difference: look at every distinct pixel colour.
        std::vector<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.push_back(image.pixel(x, y));
            }
        }
        std::sort(colours.begin(), colours.end());
        colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
        for (const Ink& ink : all) {
            SCOPED_TRACE("picture " + std::to_string(i + 1) + ", " + ink.name);
            const double inkLum =
                luminance(RedOf(ink.colour), GreenOf(ink.colour), BlueOf(ink.colour));
            const Lab inkLab = toLab(RedOf(ink.colour), GreenOf(ink.colour), BlueOf(ink.colour));
            double worstContrast = 1e9;
            double worstDeltaE = 1e9;
            for (QRgb p : colours) {
                const double lum = luminance(qRed(p), qGreen(p), qBlue(p));
                worstContrast = std::min(worstContrast, contrastRatio(inkLum, lum));
                worstDeltaE =
                    std::min(worstDeltaE, deltaE(inkLab, toLab(qRed(p), qGreen(p), qBlue(p))));
            }
            EXPECT_GE(worstContrast, kMinContrast);
            EXPECT_GE(worstDeltaE, kMinDeltaE);
        }
    }
}

// Calm: no edges, only slow changes from one pixel to the next.
TEST(BackgroundPictures, AreCalm) {
    for (int i = 0; i < kBackgroundCount; ++i) {
        SCOPED_TRACE(i);
        const QImage image = BackgroundPicture(i);
        int largestStep = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 1; x < image.width(); ++x) {
                const QRgb a = image.pixel(x - 1, y);
                const QRgb b = image.pixel(x, y);
                largestStep =
                    std::max({largestStep, std::abs(qRed(a) - qRed(b)),
                              std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_LE(largestStep, 4);
        EXPECT_GT(largestStep, 0);
    }
}

Lab averageLab(const QImage& image) {
    double r = 0, g = 0, b = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
        }
    }
    const double n = static_cast<double>(image.width()) * image.height();
    return toLab(static_cast<int>(std::lround(r / n)), static_cast<int>(std::lround(g / n)),
                 static_cast<int>(std::lround(b / n)));
}

// Distinct: each picture's average colour is told apart from every other's.
TEST(BackgroundPictures, AreDistinct) {
    std::vector<Lab> averages;
    for (int i = 0; i < kBackgroundCount; ++i) {
        averages.push_back(averageLab(BackgroundPicture(i)));
    }
    for (int i = 0; i < kBackgroundCount; ++i) {
        for (int j = i + 1; j < kBackgroundCount; ++j) {
            SCOPED_TRACE(std::to_string(i) + " and " + std::to_string(j));
            EXPECT_GE(deltaE(averages[i], averages[j]), 3.0);
        }
    }
}

} // namespace
} // namespace lvx::assets
