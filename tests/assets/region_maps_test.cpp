#include "assets/region_maps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace lvx::assets {
namespace {

QRgb legendColour(lvx::RamachandranRegion region) {
    const lvx::RegionRgb c = lvx::RegionColour(region);
    return qRgb(c.R, c.G, c.B);
}

TEST(RegionMaps, ThreePicturesOf24BitsAtTheirSize) {
    const struct {
        std::array<QImage, kRegionMapCount> images;
        QSize size;
    } cases[] = {
        {RegionMapImages(), QSize(140, 140)},
        {RegionMapImages(141, 139), QSize(141, 139)},
    };
    for (const auto& c : cases) {
        for (std::size_t k = 0; k < c.images.size(); ++k) {
            SCOPED_TRACE(testing::Message()
                         << c.size.width() << " x " << c.size.height() << ", map " << k);
            EXPECT_EQ(c.images[k].size(), c.size);
            EXPECT_EQ(c.images[k].depth(), 24);
            EXPECT_EQ(c.images[k].format(), QImage::Format_RGB888);
            const lvx::RegionMap map =
                lvx::MakeRegionMap(lvx::kRegionMapQuadrants[k], c.size.width(), c.size.height());
            EXPECT_EQ(c.images[k], RegionMapImage(map));
        }
    }
}

TEST(RegionMaps, EveryPixelIsTheLegendColourOfItsCell) {
    const auto maps = lvx::MakeRegionMaps(kRegionMapSizePixels);
    const auto images = RegionMapImages();
    for (std::size_t k = 0; k < images.size(); ++k) {
        SCOPED_TRACE(k);
        std::set<QRgb> colours;
        for (int y = 0; y < kRegionMapSizePixels; ++y) {
            for (int x = 0; x < kRegionMapSizePixels; ++x) {
                const QRgb pixel = images[k].pixel(x, y);
                ASSERT_EQ(pixel, legendColour(maps[k].At(x, y))) << x << "," << y;
                colours.insert(pixel);
            }
        }
        // Every map shows forbidden and allowed or outer-limit angles.
        EXPECT_GE(colours.size(), 2u);
    }
}

TEST(RegionMaps, ClassicConformationsShowInTheirMaps) {
    struct Case {
        const char* name;
        std::size_t map;
        double phi, psi;
        lvx::RamachandranRegion region;
    };
    const Case cases[] = {
        {"right-handed alpha helix", 1, -60.0, -45.0, lvx::RamachandranRegion::Allowed},
        {"beta strand", 0, -120.0, 130.0, lvx::RamachandranRegion::Allowed},
        {"antiparallel sheet", 0, -140.0, 135.0, lvx::RamachandranRegion::Allowed},
        {"phi near 0", 0, -5.0, 90.0, lvx::RamachandranRegion::Forbidden},
    };
    const auto images = RegionMapImages();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lvx::RamachandranQuadrant& q = lvx::kRegionMapQuadrants[c.map];
        // Phi rises to the right, psi upwards.
        const int x = static_cast<int>(
            std::floor((c.phi - q.PhiMin) / (q.PhiMax - q.PhiMin) * kRegionMapSizePixels));
        const int y = static_cast<int>(
            std::floor((q.PsiMax - c.psi) / (q.PsiMax - q.PsiMin) * kRegionMapSizePixels));
        EXPECT_EQ(images[c.map].pixel(x, y), legendColour(c.region));
    }
}

} // namespace
} // namespace lvx::assets
