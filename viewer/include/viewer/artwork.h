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

// A small ball-and-stick molecule, 32 x 32.
QImage ProgramIconImage();
QIcon ProgramIcon();
// An arrow entering a door, 32 x 32: the way in (and back).
QImage EntryImage();
// A round red bullet, 20 x 15.
QImage BulletImage();
// A neutral head-and-shoulders outline standing for the authors.
QImage PortraitImage(int width, int height);

struct SlidePictures {
    std::array<QImage, kSlideCount> protein;
    std::array<QImage, kSlideCount> dna;
};

// Ten protein and ten DNA pictures of 400 x 400 pixels, drawn by the engine
// from the built-in molecules in ball-and-stick style, each at its own turn.
SlidePictures MakeSlidePictures();

enum class SlideRow { Protein, Dna };

// One of those pictures, `index` 0 to kSlideCount - 1.
QImage MakeSlidePicture(SlideRow row, int index);

} // namespace lvx::viewer
