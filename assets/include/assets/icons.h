// The programs' icons, drawn by code.
#pragma once

#include <QIcon>
#include <QImage>

#include <array>

namespace lvx::assets {

inline constexpr int kViewerIconSizePixels = 32;
// The sizes the desktop entries' icons are written at.
inline constexpr std::array<int, 3> kDesktopIconSizesPixels = {48, 128, 256};

// The viewer's: a small ball-and-stick molecule, sizePixels square. It is
// laid out on a 32-pixel grid and scaled, so every size shows the same picture.
QImage ViewerIconImage(int sizePixels = kViewerIconSizePixels);
// The viewer's icon at 32 pixels and at the sizes desktops ask for.
QIcon ViewerIcon();
// The tutorial's: a turn of helix over a round badge, sizePixels square.
QImage TutorialIconImage(int sizePixels);
// The background button of the tutorial's turning pictures: a small molecule
// on the background a click changes to (white for W_bg, black for B_bg).
QImage BackgroundButtonImage(int sizePixels, bool toWhite);

} // namespace lvx::assets
