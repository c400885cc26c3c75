#include "assets/icons.h"

#include <gtest/gtest.h>

namespace lvx::assets {
namespace {

TEST(Icons, ViewerIconIsTheSamePictureAtEverySize) {
    const QImage small = ViewerIconImage();
    struct Case {
        int size;
    };
    const Case cases[] = {{32}, {48}, {128}, {256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QImage image = ViewerIconImage(c.size);
        ASSERT_EQ(image.size(), QSize(c.size, c.size));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        // Brought back to 32 pixels, each picture shows the green, red and
        // blue balls where the small one does.
        const QImage back = image.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        for (const QPoint centre : {QPoint(16, 10), QPoint(8, 23), QPoint(25, 21)}) {
            SCOPED_TRACE(centre.x());
            const QColor want = small.pixelColor(centre);
            const QColor got = back.pixelColor(centre);
            EXPECT_NEAR(got.red(), want.red(), 40);
            EXPECT_NEAR(got.green(), want.green(), 40);
            EXPECT_NEAR(got.blue(), want.blue(), 40);
            EXPECT_EQ(got.alpha(), 255);
        }
    }
}

TEST(Icons, ViewerIconOffersTheSmallAndTheDesktopSizes) {
    const QList<QSize> sizes = ViewerIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(kViewerIconSizePixels, kViewerIconSizePixels)));
    for (const int size : kDesktopIconSizesPixels) {
        SCOPED_TRACE(size);
        EXPECT_TRUE(sizes.contains(QSize(size, size)));
    }
}

TEST(Icons, TutorialIconIsTheSamePictureAtEverySize) {
    const QImage small = TutorialIconImage(32);
    for (const int size : kDesktopIconSizesPixels) {
        SCOPED_TRACE(size);
        const QImage back =
            TutorialIconImage(size).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // The badge's blue just inside its rim, left of the helix.
        const QColor want = small.pixelColor(5, 16);
        const QColor got = back.pixelColor(5, 16);
        EXPECT_NEAR(got.blue(), want.blue(), 40);
        EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    }
}

} // namespace
} // namespace lvx::assets
