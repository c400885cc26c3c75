#include "tutorial/page_overlays.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>

namespace tutorial {

namespace {

const QColor kTitleRed(255, 0, 0);
const QColor kLinkBlue(0, 0, 255);
const QColor kNoteBrown(192, 64, 0);
const QColor kHighlightYellow(255, 255, 128);
const QColor kBlack(0, 0, 0);

const int kBodyLinePx = lvx::forms::TwipsToPixels(kBodyLineTwips);

// Exact ink of a text drawn with its baseline at the origin: the glyph
// outlines, not the whole-pixel rectangles of the font metrics.
QRectF InkOf(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    return path.boundingRect();
}

bool IsBlank(QChar c) {
    return c == u' ' || c == QChar(kFixedBlank);
}

// How far the ring may reach into the top of its "A", in pixels.
constexpr double kRingOverlapPx = 3.0;

// Places of overlays are computed from summed advances: the page fonts keep
// no kerning.
constexpr lvx::forms::FontSpec kBodyFace{"Arial", 9.75, true, false, false, false};
constexpr lvx::forms::FontSpec kItalicFace{"Arial", 9.75, true, true, false, false};
constexpr lvx::forms::FontSpec kTitleFace{"Courier New", 12.75, true, false, true, false};
constexpr lvx::forms::FontSpec kSubTitleFace{"MS Sans Serif", 9.75, true, false, true, false};
constexpr lvx::forms::FontSpec kGreekFace{"Symbol", 9.75, false, false, false, false};
constexpr lvx::forms::FontSpec kRingFace{"MS Serif", 6.75, true, false, false, false};

} // namespace

OverlayLook LookOf(OverlayKind kind) {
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

QString ShownText(const Overlay& overlay) {
    return lvx::forms::ShownCaption(LookOf(overlay.kind).font, overlay.caption);
}

QFont BodyFont() {
    return lvx::forms::MakeFont(kBodyFace);
}

QString BodyText(const PageContent& page) {
    QString text;
    for (const BodyPiece& piece : page.body) {
        QString part =
            QString::fromUtf8(piece.text.data(), static_cast<qsizetype>(piece.text.size()));
        part.replace(u'~', QChar(kFixedBlank));
        text += part;
        text += QString(piece.lineFeedsAfter, u'\n');
    }
    return text;
}

int BodyTopTwips(const PageContent& page) {
    return page.bodyDesignTopTwips + kBodyTopRaiseTwips;
}

std::vector<BodyLine> LayoutPageBody(const PageContent& page) {
    return LayoutBody(BodyText(page), BodyFont(), lvx::forms::TwipsToPixels(kBodyWidthTwips),
                      kBodyLinePx);
}

QRectF OverlayRectPx(const Overlay& overlay) {
    const OverlayLook look = LookOf(overlay.kind);
    const QFontMetricsF metrics(FontOf(look));
    const QString shown = ShownText(overlay);
    double width = std::ceil(metrics.horizontalAdvance(shown));
    if (look.font.italic) {
        width += 2.0;
    }
    const double height = look.heightTwips > 0 ? lvx::forms::TwipsToPixels(look.heightTwips)
                                               : std::ceil(metrics.height());
    return {static_cast<double>(lvx::forms::TwipsToPixels(overlay.leftTwips)),
            static_cast<double>(lvx::forms::TwipsToPixels(overlay.topTwips)), width, height};
}

QRectF OverlayCoverPx(const Overlay& overlay) {
    const OverlayLook look = LookOf(overlay.kind);
    const QRectF rect = OverlayRectPx(overlay);
    if (look.back.isValid()) {
        return rect;
    }
    const QFont font = FontOf(look);
    const QString shown = ShownText(overlay);
    return InkOf(font, shown).translated(rect.left(), rect.top() + QFontMetricsF(font).ascent());
}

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

RingBase RingBaseOf(const PageContent& page, const Overlay& ring) {
    const QRectF ink = OverlayCoverPx(ring);
    const std::vector<BodyLine> lines = LayoutPageBody(page);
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

std::vector<OverlayFault> OverlaysOffBlanks(const PageContent& page) {
    std::vector<OverlayFault> faults;
    const std::vector<BodyLine> lines = LayoutPageBody(page);
    for (std::size_t o = 0; o < page.overlays.size(); ++o) {
        const Overlay& overlay = page.overlays[o];
        const QRectF cover = OverlayCoverPx(overlay);
        const RingBase base =
            overlay.kind == OverlayKind::Ring ? RingBaseOf(page, overlay) : RingBase{};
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

} // namespace tutorial
