/*
 * Lays out a tutorial page and checks that its overlays land only on blank parts of the body text.
 * LayOutPage measures each overlay with the font, colours and height that LookOf gives its kind,
 * then flows the body through LayOutAnchoredText with each overlay standing as a word on its mark.
 * Overlays without a mark keep their twip position, marked words take the boxes from the layout,
 * and rings and titles are placed by AnchoredBox. OverlayFaults compares each overlay's cover with
 * the ink of every body character and excuses only a ring resting on its own "A".
 * OverlaysOffBlanks runs both steps in that order.
 */
#include "tutorial/page_overlays.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <string>

namespace tutorial {

namespace {

const QColor kTitleRed(255, 0, 0);
const QColor kLinkBlue(0, 0, 255);
const QColor kNoteBrown(192, 64, 0);
const QColor kHighlightYellow(255, 255, 128);
const QColor kBlack(0, 0, 0);

// Pixel pitch of one body line; AnchoredBox puts a title's bottom two of these below its mark
// line's top.
const int kBodyLinePx = lvx::forms::TwipsToPixels(kBodyLineTwips);

// Exact ink of a text drawn with its baseline at the origin: the glyph
// outlines, not the whole-pixel rectangles of the font metrics.
QRectF InkOf(const QFont& font, const QString& text) {
    // Glyph coordinates are relative to the baseline, so ink above it has negative y; callers add
    // the font ascent to move it into box coordinates.
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    return path.boundingRect();
}

// Blanks give BodyCharInkPx an empty rectangle, so they can never collide with an overlay or serve
// as a ring's base.
bool IsBlank(QChar c) {
    return c == u' ' || c == QChar(kFixedBlank) || c == QChar(kAnchorMark);
}

// How far the ring may reach into the top of its "A", in pixels, and how far
// a ring placed from its mark does.
constexpr double kRingOverlapPx = 3.0;
// AnchoredBox sets the ring's ink bottom 1 px below the top of the "A" ink, well inside the 3 px
// that RingBaseOf and OverlayFaults allow.
constexpr double kRingDipPx = 1.0;

// Places of overlays are computed from summed advances: the page fonts keep
// no kerning.
constexpr lvx::forms::FontSpec kBodyFace{"Arial", 9.75, true, false, false, false};
constexpr lvx::forms::FontSpec kItalicFace{"Arial", 9.75, true, true, false, false};
constexpr lvx::forms::FontSpec kTitleFace{"Courier New", 12.75, true, false, true, false};
constexpr lvx::forms::FontSpec kSubTitleFace{"MS Sans Serif", 9.75, true, false, true, false};
constexpr lvx::forms::FontSpec kGreekFace{"Symbol", 9.75, false, false, false, false};
constexpr lvx::forms::FontSpec kRingFace{"MS Serif", 6.75, true, false, false, false};

} // namespace

// The last value is the box height in twips; 0 makes OverlaySizePx take the font's height instead.
// The final return covers a value that matches no case.
OverlayLook LookOf(OverlayKind kind) {
    // A default QColor is invalid, which OverlayCoverPx reads as "no back": the cover is then the
    // glyph ink alone, not the whole box.
    const QColor none;
    switch (kind) {
    case OverlayKind::Title:
        return {kTitleFace, kTitleRed, kPageBackColour, OverlayPointer::Default, 375};
    case OverlayKind::SubTitle:
        return {kSubTitleFace, kTitleRed, kPageBackColour, OverlayPointer::Default, 240};
    case OverlayKind::Link:
        return {kBodyFace, kLinkBlue, kPageBackColour, OverlayPointer::PointingHand, 0};
    case OverlayKind::ItalicLink:
        return {kItalicFace, kLinkBlue, kPageBackColour, OverlayPointer::PointingHand, 0};
    case OverlayKind::NoteWord:
        return {kBodyFace, kNoteBrown, none, OverlayPointer::LightBulb, 0};
    case OverlayKind::Highlight:
        return {kBodyFace, kLinkBlue, kHighlightYellow, OverlayPointer::Default, 0};
    case OverlayKind::Greek:
        return {kGreekFace, kBlack, none, OverlayPointer::Default, 0};
    case OverlayKind::LinkGreek:
        return {kGreekFace, kLinkBlue, none, OverlayPointer::PointingHand, 0};
    // Blue words that are no links are shown as highlights, so that only the
    // links look like links.
    case OverlayKind::BlueGreek:
        return {kGreekFace, kLinkBlue, kHighlightYellow, OverlayPointer::Default, 0};
    case OverlayKind::BlueWord:
        return {kBodyFace, kLinkBlue, kHighlightYellow, OverlayPointer::Default, 0};
    case OverlayKind::Ring:
        return {kRingFace, kBlack, none, OverlayPointer::Default, 0};
    }
    return {kBodyFace, kBlack, none, OverlayPointer::Default, 0};
}

QFont FontOf(const OverlayLook& look) {
    return lvx::forms::MakeFont(look.font);
}

// Trailing spaces are cut, so a caption such as "example " is measured and drawn as "example".
QString ShownText(const Overlay& overlay) {
    QString shown = lvx::forms::ShownCaption(LookOf(overlay.kind).font, overlay.caption);
    while (!shown.isEmpty() && shown.back() == u' ') {
        shown.chop(1);
    }
    return shown;
}

QFont BodyFont() {
    return lvx::forms::MakeFont(kBodyFace);
}

namespace {

// The body's pieces joined with their line feeds, anchors and all.
std::string BodySource(const PageContent& page) {
    // Each piece adds lineFeedsAfter line feeds: 0 joins the next piece to the same paragraph, 2
    // leaves one empty line.
    std::string source;
    for (const BodyPiece& piece : page.body) {
        source += piece.text;
        source.append(static_cast<std::size_t>(piece.lineFeedsAfter), '\n');
    }
    return source;
}

// Text and anchors come from one pass, so BodyText and AnchorOrder always describe the same parse.
QString BodyTextAndAnchors(const PageContent& page, std::vector<std::size_t>& anchors) {
    QString text;
    AppendAnchoredText(BodySource(page), text, anchors);
    return text;
}

bool IsTitle(OverlayKind kind) {
    return kind == OverlayKind::Title;
}

} // namespace

QString BodyText(const PageContent& page) {
    std::vector<std::size_t> anchors;
    return BodyTextAndAnchors(page, anchors);
}

std::vector<std::size_t> AnchorOrder(const PageContent& page) {
    std::vector<std::size_t> anchors;
    BodyTextAndAnchors(page, anchors);
    return anchors;
}

int BodyTopTwips(const PageContent& page) {
    return page.bodyDesignTopTwips + kBodyTopRaiseTwips;
}

// The width is the advance of the shown text; the height is either the look's twips or the
// rounded-up font height.
QSizeF OverlaySizePx(const Overlay& overlay) {
    const OverlayLook look = LookOf(overlay.kind);
    const QFontMetricsF metrics(FontOf(look));
    const double height = look.heightTwips > 0 ? lvx::forms::TwipsToPixels(look.heightTwips)
                                               : std::ceil(metrics.height());
    return {metrics.horizontalAdvance(ShownText(overlay)), height};
}

namespace {

// The box of a ring or a title of the given size whose mark stands at column
// of line; the words stand on their marks as the line layout puts them.
QRectF AnchoredBox(const PageContent& page, const Overlay& overlay, QSizeF size,
                   const BodyLine& line, int column) {
    const int bodyLeft = lvx::forms::TwipsToPixels(kBodyLeftTwips);
    const int lineTop = lvx::forms::TwipsToPixels(BodyTopTwips(page)) + line.topPx;
    const QFont font = FontOf(LookOf(overlay.kind));
    // The ring goes over the character right after its mark; a mark at the end of a line finds no
    // such character.
    if (overlay.kind == OverlayKind::Ring) {
        const QRectF a =
            column + 1 < line.text.size() ? BodyCharInkPx(page, line, column + 1) : QRectF();
        const QRectF ring =
            InkOf(font, ShownText(overlay)).translated(0.0, QFontMetricsF(font).ascent());
        // The ring's ink is moved into box coordinates by the ascent, so top + ring.bottom()
        // equals the A's ink top plus kRingDipPx.
        const double top = std::round(a.top() + kRingDipPx - ring.bottom());
        return {a.center().x() - ring.center().x(), top, size.width(), size.height()};
    }
    // A title stands alone in two lines, its mark's and an empty one, at
    // their foot: nearer the text it heads than the text before it.
    const double left = bodyLeft + line.edgesPx[static_cast<std::size_t>(column)];
    const double top = lineTop + 2 * kBodyLinePx - size.height();
    return {left, top, size.width(), size.height()};
}

} // namespace

// Sizes are measured once and reused for both the flow and the final boxes, so they cannot
// disagree.
PageLayout LayOutPage(const PageContent& page) {
    // Every overlay is measured once; its mark is as wide as its text, a
    // ring's takes no room.
    std::vector<QSizeF> sizes;
    std::vector<AnchoredWord> words;
    for (const Overlay& overlay : page.overlays) {
        sizes.push_back(OverlaySizePx(overlay));
        QSizeF size = sizes.back();
        if (overlay.kind == OverlayKind::Ring) {
            // A ring's mark gets zero width, so the "A" right after it keeps its own column.
            size.setWidth(0.0);
        }
        words.push_back({FontOf(LookOf(overlay.kind)), size});
    }
    AnchoredLines text =
        LayOutAnchoredText(BodySource(page), BodyFont(), lvx::forms::TwipsToPixels(kBodyWidthTwips),
                           kBodyLinePx, words);
    PageLayout layout;
    // text.marks, text.anchors and text.boxes are still read below; only the three fields moved
    // here leave text.
    layout.anchorWidthsPx = std::move(text.anchorWidthsPx);
    layout.text = std::move(text.text);
    layout.lines = std::move(text.lines);
    // Each overlay starts at its twip position; the loop below replaces the boxes of marked ones.
    for (std::size_t o = 0; o < page.overlays.size(); ++o) {
        const Overlay& overlay = page.overlays[o];
        layout.overlays.emplace_back(QPointF(lvx::forms::TwipsToPixels(overlay.leftTwips),
                                             lvx::forms::TwipsToPixels(overlay.topTwips)),
                                     sizes[o]);
    }
    const QPointF body(lvx::forms::TwipsToPixels(kBodyLeftTwips),
                       lvx::forms::TwipsToPixels(BodyTopTwips(page)));
    // Anchor indices outside the overlay array are skipped rather than read.
    for (std::size_t m = 0; m < text.marks.size() && m < text.anchors.size(); ++m) {
        const std::size_t o = text.anchors[m];
        if (o >= page.overlays.size()) {
            continue;
        }
        const Overlay& overlay = page.overlays[o];
        // Every kind other than Ring and Title, SubTitle included, takes its box from the flow,
        // shifted from body coordinates to page coordinates.
        const bool word = overlay.kind != OverlayKind::Ring && !IsTitle(overlay.kind);
        layout.overlays[o] =
            word ? text.boxes[o].translated(body)
                 : AnchoredBox(page, overlay, sizes[o], layout.lines[text.marks[m].line],
                               text.marks[m].column);
    }
    return layout;
}

QRectF OverlayCoverPx(const Overlay& overlay, const QRectF& rect) {
    const OverlayLook look = LookOf(overlay.kind);
    if (look.back.isValid()) {
        return rect;
    }
    const QFont font = FontOf(look);
    return InkOf(font, ShownText(overlay))
        .translated(rect.left(), rect.top() + QFontMetricsF(font).ascent());
}

// column must index line.text.
QRectF BodyCharInkPx(const PageContent& page, const BodyLine& line, int column) {
    const QChar c = line.text[column];
    if (IsBlank(c)) {
        return {};
    }
    const QFontMetricsF metrics(BodyFont());
    const double left =
        lvx::forms::TwipsToPixels(kBodyLeftTwips) + line.edgesPx[static_cast<std::size_t>(column)];
    const double baseline =
        lvx::forms::TwipsToPixels(BodyTopTwips(page)) + line.topPx + metrics.ascent();
    return InkOf(BodyFont(), QString(c)).translated(left, baseline);
}

// Scans the "A"s line by line and returns the first one whose ink top lies within kRingOverlapPx
// of the ring's ink bottom and whose horizontal span holds the ring's centre.
RingBase RingBaseOf(const PageContent& page, const PageLayout& layout, std::size_t ring) {
    const QRectF ink = OverlayCoverPx(page.overlays[ring], layout.overlays[ring]);
    const std::vector<BodyLine>& lines = layout.lines;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        for (int c = 0; c < lines[l].text.size(); ++c) {
            if (lines[l].text[c] != u'A') {
                continue;
            }
            const QRectF a = BodyCharInkPx(page, lines[l], c);
            const bool above = std::abs(ink.bottom() - a.top()) <= kRingOverlapPx;
            const bool centred = ink.center().x() >= a.left() && ink.center().x() <= a.right();
            if (above && centred) {
                return {l, c};
            }
        }
    }
    return {};
}

// Every overlay is tested against every inked body character, and each overlap yields one fault. A
// ring overlapping its own base "A" is excused only if its cover bottom is at most kRingOverlapPx
// below that letter's top.
std::vector<OverlayFault> OverlayFaults(const PageContent& page, const PageLayout& layout) {
    std::vector<OverlayFault> faults;
    const std::vector<BodyLine>& lines = layout.lines;
    for (std::size_t o = 0; o < page.overlays.size(); ++o) {
        const Overlay& overlay = page.overlays[o];
        const QRectF cover = OverlayCoverPx(overlay, layout.overlays[o]);
        const RingBase base =
            overlay.kind == OverlayKind::Ring ? RingBaseOf(page, layout, o) : RingBase{};
        for (std::size_t l = 0; l < lines.size(); ++l) {
            for (int c = 0; c < lines[l].text.size(); ++c) {
                const QRectF ink = BodyCharInkPx(page, lines[l], c);
                if (ink.isEmpty() || !ink.intersects(cover)) {
                    continue;
                }
                const bool ringOnItsA = base.column == c && base.line == l &&
                                        cover.bottom() <= ink.top() + kRingOverlapPx;
                if (!ringOnItsA) {
                    faults.push_back({o, l, c});
                }
            }
        }
    }
    return faults;
}

std::vector<OverlayFault> OverlaysOffBlanks(const PageContent& page) {
    return OverlayFaults(page, LayOutPage(page));
}

} // namespace tutorial
