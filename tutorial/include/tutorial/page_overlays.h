// How each kind of overlay looks and where it lands over its page body.
#pragma once

#include "tutorial/body_layout.h"
#include "tutorial/page_content.h"

#include "lvxplatform/forms.h"

#include <QColor>
#include <QRect>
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

// The width each anchor mark takes in the body text, in that order: a word
// overlay's own width and a pixel to spare, so that its label, which starts on
// a whole pixel, never reaches the next letter; a ring takes none.
std::vector<double> AnchorWidthsPx(const PageContent& page);

// Top of the body label inside its frame after the load raised it, in twips.
int BodyTopTwips(const PageContent& page);

std::vector<BodyLine> LayoutPageBody(const PageContent& page);

// Width of an overlay's text and the height of its label, in pixels.
QSize OverlaySizePx(const Overlay& overlay);

// A page laid out: its body lines and the rectangle of each overlay in frame
// pixels, by the overlay's place in the page's table. An anchored word sits at
// its mark on the body's baseline, a title in the two lines its mark begins, a
// ring centred over the letter after its mark; an overlay without a mark keeps
// its fixed place.
struct PageLayout {
    std::vector<BodyLine> lines;
    std::vector<QRect> overlays;
};
PageLayout LayOutPage(const PageContent& page);

// The pixels an overlay at rect changes: the rectangle when it paints a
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
