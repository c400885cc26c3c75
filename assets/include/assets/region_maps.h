// The three quadrant maps of the Ramachandran window, ram(0) to ram(2):
// the computed regions of allowed, outer-limit and forbidden (phi, psi) in
// the legend's colours, 24 bits a pixel, phi rising to the right and psi
// upwards.
#pragma once

#include "lorvane/ramachandran_regions.h"

#include <QImage>

#include <array>

namespace lvx::assets {

inline constexpr int kRegionMapCount = 3;
inline constexpr int kRegionMapSizePixels = lvx::kRegionMapSize;

// One map as a 24-bit picture.
QImage RegionMapImage(const lvx::RegionMap& map);

// The beta region (phi < 0, psi > 0), the right-handed alpha region (phi < 0,
// psi < 0) and the left-handed helix region (phi > 0, psi > 0), in that
// order, 140 x 140 or at the size given. Computed on each call: callers keep
// them.
std::array<QImage, kRegionMapCount> RegionMapImages();
std::array<QImage, kRegionMapCount> RegionMapImages(int width, int height);

} // namespace lvx::assets
