#include "assets/arrows.h"
#include "assets/bullets.h"
#include "assets/icons.h"
#include "assets/pointers.h"
#include "assets/portraits.h"

#include <QPixmap>

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace lvx::assets {
namespace {

// How many different colours a picture holds: a blank one holds one.
std::size_t colourCount(const QImage& image) {
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours.size();
}

TEST(DrawnPictures, HaveTheirSizesAndAreNotBlank) {
    struct Case {
        const char* name;
        std::function<QImage()> make;
        QSize size;
    };
    const Case cases[] = {
        {"viewer icon", [] { return ViewerIconImage(); }, {32, 32}},
        {"tutorial icon 32", [] { return TutorialIconImage(32); }, {32, 32}},
        {"tutorial icon 128", [] { return TutorialIconImage(128); }, {128, 128}},
        {"right arrow", [] { return PageArrow(32, 1); }, {32, 32}},
        {"left arrow", [] { return PageArrow(40, -1); }, {40, 40}},
        {"viewer entry", [] { return ViewerEntryPicture(); }, {32, 32}},
        {"tutorial enter", [] { return TutorialEnterPicture(32); }, {32, 32}},
        {"viewer bullet", [] { return ViewerBullet(); }, {20, 15}},
        {"tutorial bullet", [] { return TutorialBullet(20, 15); }, {20, 15}},
        {"viewer portrait", [] { return ViewerPortrait(208, 286); }, {208, 286}},
        {"tutorial portrait", [] { return TutorialPortrait(185, 265); }, {185, 265}},
        {"light bulb", [] { return LightBulbPointerImage(); }, {32, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = c.make();
        EXPECT_EQ(image.size(), c.size);
        EXPECT_GT(colourCount(image), std::size_t{2});
    }
}

TEST(DrawnPictures, LeftArrowMirrorsTheRightOne) {
    const QImage right = PageArrow(32, 1);
    const QImage left = PageArrow(32, -1);
    EXPECT_NE(left, right);
    // The point of a right arrow is on the right half; its tail end on the left.
    EXPECT_NE(qAlpha(right.pixel(26, 16)), 0);
    EXPECT_EQ(qAlpha(right.pixel(2, 16)), 0);
    EXPECT_NE(qAlpha(left.pixel(5, 16)), 0);
    EXPECT_EQ(qAlpha(left.pixel(29, 16)), 0);
}

TEST(DrawnPictures, ViewerIconHasATransparentCornerAndItsIcon) {
    EXPECT_EQ(qAlpha(ViewerIconImage().pixel(0, 0)), 0);
    EXPECT_FALSE(ViewerIcon().isNull());
}

TEST(DrawnPictures, LightBulbPointerPointsWithItsGlass) {
    const QCursor pointer = LightBulbPointer();
    EXPECT_EQ(pointer.hotSpot(), kLightBulbHotSpot);
    EXPECT_EQ(pointer.pixmap().size(), QSize(32, 32));
    const QColor glass = LightBulbPointerImage().pixelColor(kLightBulbHotSpot);
    EXPECT_EQ(glass, QColor(255, 240, 80));
}

TEST(DrawnPictures, TheTutorialPortraitIsAnIllustrationNotAFigure) {
    // The molecule over the book shows red and blue atoms.
    const QImage image = TutorialPortrait(185, 265);
    bool red = false;
    bool blue = false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red = red || (c.red() > 180 && c.green() < 80 && c.blue() < 80);
            blue = blue || (c.blue() > 180 && c.red() < 80 && c.green() < 110);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

} // namespace
} // namespace lvx::assets
