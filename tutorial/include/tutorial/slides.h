// The front window's slide pictures, drawn by the molecule engine from its
// built-in molecules: one molecule turning about the vertical axis.
#pragma once

#include <QImage>

#include <array>
#include <string_view>

namespace tutorial {

inline constexpr int kSlideSizePx = 400;

// Ten poses 36 degrees apart of the molecule a text of atom records holds,
// drawn as ball and stick on black.
std::array<QImage, 10> TurningSlides(std::string_view molText);

} // namespace tutorial
