#include "tutorial/page_fonts.h"

#include <cmath>

namespace tutorial {

int PointsToPixels(double points) {
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

int TwipsToPixels(int twips) {
    return static_cast<int>(std::nearbyint(static_cast<double>(twips) / 15.0));
}

namespace {

// The Liberation faces are metric-compatible with the Windows ones they
// replace; the MS bitmap faces take the nearest outline faces.
QString FamilyOf(FontFace face) {
    switch (face) {
    case FontFace::Arial:
    case FontFace::MsSansSerif:
        return QStringLiteral("Liberation Sans");
    case FontFace::CourierNew:
        return QStringLiteral("Liberation Mono");
    case FontFace::MsSerif:
    case FontFace::TimesNewRoman:
    // The Symbol face's letters are shown as Unicode Greek in a serif face.
    case FontFace::Symbol:
        return QStringLiteral("Liberation Serif");
    }
    return QStringLiteral("Liberation Sans");
}

} // namespace

QFont MakeFont(FontFace face, double points, bool bold, bool italic, bool underline) {
    QFont font(FamilyOf(face));
    font.setPixelSize(PointsToPixels(points));
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    // Places of overlays are computed from summed advances: no kerning.
    font.setKerning(false);
    font.setStyleStrategy(QFont::PreferOutline);
    return font;
}

QString ShownText(FontFace face, const QString& caption) {
    if (face != FontFace::Symbol) {
        return caption;
    }
    QString shown;
    for (QChar c : caption) {
        switch (c.unicode()) {
        case 'a':
            shown += QChar(0x03B1);
            break;
        case 'b':
            shown += QChar(0x03B2);
            break;
        case 'f':
            shown += QChar(0x03C6);
            break;
        case 'j':
            shown += QChar(0x03D5);
            break;
        default:
            shown += c;
        }
    }
    return shown;
}

} // namespace tutorial
