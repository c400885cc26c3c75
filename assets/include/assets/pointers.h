// Mouse pointers drawn by code.
#pragma once

#include <QCursor>
#include <QImage>
#include <QPoint>

namespace lvx::assets {

// A light bulb, 32 x 32, pointing with the middle of its glass: the pointer
// over the words of a page that explain themselves.
QImage LightBulbPointerImage();
inline constexpr QPoint kLightBulbHotSpot{16, 10};
QCursor LightBulbPointer();

} // namespace lvx::assets
