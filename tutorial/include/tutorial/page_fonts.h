// The fonts of the tutorial's windows, named as the window designer names them
// and sized in points at 96 pixels an inch, so that twips, pixels and font
// sizes agree on every screen.
#pragma once

#include <QFont>
#include <QString>

namespace tutorial {

enum class FontFace { Arial, CourierNew, MsSerif, MsSansSerif, TimesNewRoman, Symbol };

// Pixel size of a point size at 96 dpi, to the nearest pixel.
int PointsToPixels(double points);

// Pixels from twips: 15 twips a pixel, to the nearest pixel (halves to even).
int TwipsToPixels(int twips);

QFont MakeFont(FontFace face, double points, bool bold, bool italic = false,
               bool underline = false);

// Text drawn for a caption in a face: the Symbol face's Latin letters stand
// for Greek ones ("a" alpha, "b" beta, "f" phi, "j" the variant phi).
QString ShownText(FontFace face, const QString& caption);

} // namespace tutorial
