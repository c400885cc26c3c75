#include "lvxplatform/colour.h"

namespace lvx {

QColor ToQColor(OleColour colour) {
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

OleColour FromQColor(const QColor& colour) {
    return rgbColour(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
                     static_cast<unsigned>(colour.blue()));
}

} // namespace lvx
