// The pictures of the amino-acid pages' key panel that are not arrows: the
// enlarged-card button and the panel's idle button.
#pragma once

#include <QImage>

namespace lvx::assets {

// A magnifying glass over a small card, sizePixels square.
QImage EnlargeCardButton(int sizePixels);
// The same glass in greys, for a button that does nothing.
QImage IdleKeyButton(int sizePixels);

} // namespace lvx::assets
