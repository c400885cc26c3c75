// Pictures standing for the authors on the author pages: no photograph is
// part of the programs.
#pragma once

#include <QImage>

namespace lvx::assets {

QImage ViewerPortrait(int widthPixels, int heightPixels);
QImage TutorialPortrait(int widthPixels, int heightPixels);

} // namespace lvx::assets
