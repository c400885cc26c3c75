#include "tutorial/slides.h"

#include <algorithm>

namespace tutorial {

std::array<QImage, 10> TurningSlides(std::string_view molText) {
    const auto frames = lvx::assets::TurningSlides(lvx::assets::TextMolecule(molText));
    std::array<QImage, 10> slides;
    std::copy_n(frames.begin(), std::min(frames.size(), slides.size()), slides.begin());
    return slides;
}

lvx::assets::FrameSet TurningSlideFrames(std::string_view molText) {
    return lvx::assets::TurningSlideSet(lvx::assets::TextMolecule(molText));
}

} // namespace tutorial
