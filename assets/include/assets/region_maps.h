// The three quadrant maps of the Ramachandran window, ram(0) to ram(2):
// the computed regions of allowed, outer-limit and forbidden (phi, psi) in
// the legend's colours, 140 x 140 pixels of 24 bits, phi rising to the right
// and psi upwards.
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
// order. Computed on each call: callers keep them.
std::array<QImage, kRegionMapCount> RegionMapImages();

} // namespace lvx::assets
