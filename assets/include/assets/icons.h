// The programs' icons, drawn by code.
#pragma once

#include <QIcon>
#include <QImage>

namespace lvx::assets {

inline constexpr int kViewerIconSizePixels = 32;

// The viewer's: a small ball-and-stick molecule, 32 x 32.
QImage ViewerIconImage();
QIcon ViewerIcon();
// The tutorial's: a turn of helix over a round badge, sizePixels square.
QImage TutorialIconImage(int sizePixels);
// The background button of the tutorial's turning pictures: a small molecule
// on the background a click changes to (white for W_bg, black for B_bg).
QImage BackgroundButtonImage(int sizePixels, bool toWhite);

} // namespace lvx::assets
