#include "lvxplatform/colour.h"

namespace lvx {

QColor ToQColor(OleColour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

OleColour FromQColor(const QColor& colour) {
    return rgbColour(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
                     static_cast<unsigned>(colour.blue()));
}

} // namespace lvx
