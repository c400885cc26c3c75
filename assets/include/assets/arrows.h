// Arrows and the pictures that lead from one window to the next.
#pragma once

#include <QImage>

namespace lvx::assets {

// Direction +1: a right arrow (next page), -1: a left arrow.
QImage PageArrow(int sizePixels, int direction);
// The viewer's way in (and back): an arrow entering a door, 32 x 32.
QImage ViewerEntryPicture();
// The tutorial's: a right arrow in a frame, sizePixels square.
QImage TutorialEnterPicture(int sizePixels);

} // namespace lvx::assets
