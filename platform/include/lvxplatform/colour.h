// Conversions between the tree's colour type and Qt's.
#pragma once

#include "lorvane/colour.h"

#include <QColor>

namespace lvx {

QColor ToQColor(OleColour colour);
OleColour FromQColor(const QColor& colour);

} // namespace lvx
