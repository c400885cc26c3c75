#include "assets/illustrations.h"
#include "lvxplatform/colour.h"

#include "lorvane/render.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace lvx::assets {
namespace {

std::size_t colourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

TEST(Illustrations, HaveTheirSizesAndAreDrawn) {
    struct Case {
        const char* name;
        std::function<QImage()> make;
        QSize size;
        // A hatch is two colours; a drawing many.
        std::size_t fewestColours = 3;
    };
    const Case cases[] = {
        {"protofibril", [] { return ProtofibrilDrawing(); }, kProtofibrilSize},
        {"microfibril", [] { return MicrofibrilDrawing(); }, kMicrofibrilSize},
        {"silkworm", [] { return SilkwormDrawing(); }, kSilkwormSize},
        {"bacterium", [] { return RodBacteriumDrawing(); }, kBacteriumSize},
        {"colour key", [] { return ColourKeyPicture(83, 90); }, {83, 90}},
        {"mirror", [] { return MirrorHatch(7, 247); }, {7, 247}, 2},
        {"print icon", [] { return PrintIconPicture(32, 29); }, {32, 29}},
        {"faster", [] { return SpeedButtonPicture(32, 24, true); }, {32, 24}},
        {"slower", [] { return SpeedButtonPicture(32, 24, false); }, {32, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.make();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_GE(colourCount(image), c.fewestColours);
    }
}

TEST(Illustrations, TheSpeedButtonsDiffer) {
    EXPECT_NE(SpeedButtonPicture(32, 24, true), SpeedButtonPicture(32, 24, false));
}

TEST(Illustrations, TheColourKeyShowsTheEnginesCarbonColour) {
    // The first row is carbon: its ball's middle has the carbon hue.
    const QImage key = ColourKeyPicture(83, 90);
    const ElementStyleRow* carbon = FindElementStyle('C');
    ASSERT_NE(carbon, nullptr);
    const QColor expected = ToQColor(carbon->BallFill);
    const QColor middle = key.pixelColor(10, 10);
    EXPECT_NEAR(middle.hueF(), expected.hueF(), 0.05);
}

} // namespace
} // namespace lvx::assets
