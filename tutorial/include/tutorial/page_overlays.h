// How each kind of overlay looks and where it lands over its page body.
#pragma once

#include "tutorial/body_layout.h"
#include "tutorial/page_content.h"

#include "lvxplatform/forms.h"

#include <QColor>
#include <QRectF>
#include <QSizeF>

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
// The text an overlay shows: Greek letters for the Symbol face, without the
// trailing blanks, which show nothing.
QString ShownText(const Overlay& overlay);
QFont BodyFont();

// The body text of a page as the label lays it out: the pieces joined with
// their line feeds, fixed blanks in place of '~', an anchor mark in place of
// each "{n}".
QString BodyText(const PageContent& page);

// The overlays the anchor marks stand for, by their place in the page's
// table, in the order the marks come in the body text.
std::vector<std::size_t> AnchorOrder(const PageContent& page);

// Top of the body label inside its frame after the load raised it, in twips.
int BodyTopTwips(const PageContent& page);

// Advance of an overlay's text and the height of its label, in pixels.
QSizeF OverlaySizePx(const Overlay& overlay);

// A page laid out: its body lines and the box of each overlay in frame
// pixels, by the overlay's place in the page's table: its text starts at the
// box's left edge and is as wide as the box. An anchored word sits at its mark
// on the body's baseline, a title in the two lines its mark begins, a ring
// centred over the letter after its mark; an overlay without a mark keeps its
// fixed place.
// The body text as laid out and the width its anchor marks took (a word's
// own advance, so its gap is exactly as wide as the word; none for a ring)
// come with it, so the body label paints these lines without laying its text
// out again.
struct PageLayout {
    QString text;
    std::vector<double> anchorWidthsPx;
    std::vector<BodyLine> lines;
    std::vector<QRectF> overlays;
};
PageLayout LayOutPage(const PageContent& page);

// The pixels an overlay with the box rect changes: the box when it paints a
// background, else the ink of its text.
QRectF OverlayCoverPx(const Overlay& overlay, const QRectF& rect);

// Ink of one body character in frame pixels; empty for blanks and anchors.
QRectF BodyCharInkPx(const PageContent& page, const BodyLine& line, int column);

struct OverlayFault {
    std::size_t overlay;
    std::size_t line;
    int column;
};

// For a ring: the column of the "A" under its middle, or -1 with the line.
struct RingBase {
    std::size_t line = 0;
    int column = -1;
};
RingBase RingBaseOf(const PageContent& page, const PageLayout& layout, std::size_t ring);

// Body characters that an overlay of the layout covers. A ring may only touch
// the top of the "A" it stands over.
std::vector<OverlayFault> OverlayFaults(const PageContent& page, const PageLayout& layout);
std::vector<OverlayFault> OverlaysOffBlanks(const PageContent& page);

} // namespace tutorial
