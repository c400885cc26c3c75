// List bullets of the page windows.
#pragma once

#include <QImage>

namespace lvx::assets {

// The viewer's: a round red ball, 20 x 15.
QImage ViewerBullet();
// The tutorial's: a flat dark-blue dot centred in widthPixels x heightPixels.
QImage TutorialBullet(int widthPixels, int heightPixels);

} // namespace lvx::assets
