// The front window's slide pictures, made by the picture maker from the
// built-in molecules: one molecule turning about the vertical axis.
#pragma once

#include "assets/front_slides.h"

#include <QImage>

#include <array>
#include <string_view>

namespace tutorial {

inline constexpr int kSlideSizePx = lvx::assets::kFrontSlideSizePixels;

// Ten poses 36 degrees apart of the molecule a text of atom records holds,
// drawn as ball and stick on black.
std::array<QImage, 10> TurningSlides(std::string_view molText);
// The same ten poses as a set to draw one at a time.
lvx::assets::FrameSet TurningSlideFrames(std::string_view molText);

} // namespace tutorial
