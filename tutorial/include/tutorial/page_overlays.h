// How each kind of overlay looks and where it lands over its page body.
#pragma once

#include "tutorial/body_layout.h"
#include "tutorial/page_content.h"

#include "lvxplatform/forms.h"

#include <QColor>
#include <QRectF>

#include <vector>

namespace tutorial {

enum class OverlayPointer { Default, PointingHand, LightBulb };

struct OverlayLook {
    lvx::forms::FontSpec font;
    QColor fore;
    // Invalid when the label lets the page show through.
    QColor back;
    OverlayPointer pointer;
    // Label height in twips; 0: the font's height.
    int heightTwips;
};

inline const QColor kPageBackColour(255, 255, 224);

OverlayLook LookOf(OverlayKind kind);
QFont FontOf(const OverlayLook& look);
// The text an overlay shows: Greek letters for the Symbol face.
QString ShownText(const Overlay& overlay);
QFont BodyFont();

// The body text of a page as the label shows it: the pieces joined with their
// line feeds, fixed blanks in place of '~'.
QString BodyText(const PageContent& page);

// Top of the body label inside its frame after the load raised it, in twips.
int BodyTopTwips(const PageContent& page);

std::vector<BodyLine> LayoutPageBody(const PageContent& page);

// The label's rectangle in frame pixels (left, top, width of its text, height).
QRectF OverlayRectPx(const Overlay& overlay);

// The pixels an overlay changes: its rectangle when it paints a background,
// else the ink of its text.
QRectF OverlayCoverPx(const Overlay& overlay);

// Ink of one body character in frame pixels; empty for blanks.
QRectF BodyCharInkPx(const PageContent& page, const BodyLine& line, int column);

struct OverlayFault {
    std::size_t overlay;
    std::size_t line;
    int column;
};

// Body characters that an overlay covers. A ring may only touch the top of the
// "A" it stands over.
std::vector<OverlayFault> OverlaysOffBlanks(const PageContent& page);

// For a ring: the column of the "A" under its middle, or -1 with the line.
struct RingBase {
    std::size_t line = 0;
    int column = -1;
};
RingBase RingBaseOf(const PageContent& page, const Overlay& ring);

} // namespace tutorial
