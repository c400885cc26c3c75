// The viewer's pictures, made by the picture maker: the program icon, the
// entry and bullet pictures, the placeholder portrait and the front window's
// slides.
#pragma once

#include "assets/front_slides.h"

#include <QIcon>
#include <QImage>

#include <array>

namespace lvx::viewer {

inline constexpr int kSlideCount = assets::kFrontSlideCount;
inline constexpr int kSlideSizePixels = assets::kFrontSlideSizePixels;

// A small ball-and-stick molecule, 32 x 32, drawn the first time it is asked
// for.
const QImage& ProgramIconImage();
// The window icon: that picture.
QIcon ProgramIcon();
// An arrow entering a door, 32 x 32: the way in (and back).
QImage EntryImage();
// A round red bullet, 20 x 15.
QImage BulletImage();
// A neutral head-and-shoulders outline standing for the authors.
QImage PortraitImage(int width, int height);

// The front window's slides, each made the first time it is shown.
struct SlidePictures {
    std::array<QImage, kSlideCount> protein;
    std::array<QImage, kSlideCount> dna;
};

// One of the front window's slides, `index` 0 to kSlideCount - 1 of a show:
// a 400 x 400 picture drawn by the engine from a built-in molecule in
// ball-and-stick style, at its own turn.
QImage MakeSlidePicture(assets::ViewerSlideShow show, int index);

} // namespace lvx::viewer
