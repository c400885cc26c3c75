// Neutral head-and-shoulders outlines standing for the authors: no
// photograph is part of the programs.
#pragma once

#include <QImage>

namespace lvx::assets {

QImage ViewerPortrait(int widthPixels, int heightPixels);
QImage TutorialPortrait(int widthPixels, int heightPixels);

} // namespace lvx::assets
