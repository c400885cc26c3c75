#include "assets/region_maps.h"

#include <cstring>

namespace lvx::assets {

QImage RegionMapImage(const lvx::RegionMap& map) {
    QImage image(map.Width, map.Height, QImage::Format_RGB888);
    const std::vector<std::uint8_t> rgb = lvx::RegionMapRgb(map);
    const auto rowBytes = static_cast<std::size_t>(map.Width) * 3;
    for (int y = 0; y < map.Height; ++y) {
        // Scan lines are padded to four bytes: copy row by row.
        std::memcpy(image.scanLine(y), rgb.data() + static_cast<std::size_t>(y) * rowBytes,
                    rowBytes);
    }
    return image;
}

std::array<QImage, kRegionMapCount> RegionMapImages() {
    return RegionMapImages(kRegionMapSizePixels, kRegionMapSizePixels);
}

std::array<QImage, kRegionMapCount> RegionMapImages(int width, int height) {
    std::array<QImage, kRegionMapCount> images;
    for (std::size_t k = 0; k < images.size(); ++k) {
        images[k] = RegionMapImage(lvx::MakeRegionMap(lvx::kRegionMapQuadrants[k], width, height));
    }
    return images;
}

} // namespace lvx::assets
