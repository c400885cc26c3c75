// The five background pictures the viewer can put behind a molecule
// ("Bgr 1" to "Bgr 5"): calm, dark and each of its own hue, so that every
// element colour, white hydrogens and white labels stay readable on them.
#pragma once

#include <QImage>

namespace lvx::assets {

inline constexpr int kBackgroundCount = 5;
inline constexpr int kBackgroundSizePixels = 368;

// Picture `index` (0 to 4), 368 x 368 at 24 bits a pixel, drawn now; the same
// index always gives the same pixels. An index out of range gives a null image.
QImage BackgroundPicture(int index);

} // namespace lvx::assets
