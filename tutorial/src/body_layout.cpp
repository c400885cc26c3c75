#include "tutorial/body_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace tutorial {

namespace {

// Ordinary blanks and the words between them, as places in the paragraph; a
// word keeps its fixed blanks.
struct Piece {
    qsizetype blanksStart;
    qsizetype wordStart;
    qsizetype end;
};

std::vector<Piece> SplitPieces(const QString& paragraph) {
    std::vector<Piece> pieces;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        Piece piece{i, i, i};
        while (i < paragraph.size() && paragraph[i] == u' ') {
            ++i;
        }
        piece.wordStart = i;
        while (i < paragraph.size() && paragraph[i] != u' ') {
            ++i;
        }
        piece.end = i;
        pieces.push_back(piece);
    }
    return pieces;
}

// The caret places of a text set on one line as the text engine shapes it:
// the text is shaped once, as a whole, and set in short lines, a word and its
// blanks each, so that finding a caret walks one word only; the lines' widths
// add up, since no shaping joins letters across a blank.
std::vector<double> ShapedCaretPlaces(const QString& text, const QFont& font) {
    std::vector<double> places;
    places.reserve(static_cast<std::size_t>(text.size()) + 1);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    double offset = 0.0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const int start = line.textStart();
        int end = start;
        while (end < text.size() && text[end] == u' ') {
            ++end;
        }
        while (end < text.size() && text[end] != u' ') {
            ++end;
        }
        // The line takes the blanks after its word too.
        line.setNumColumns(std::max(1, end - start));
        end = start + line.textLength();
        for (int i = start; i < end; ++i) {
            places.push_back(offset + line.cursorToX(i));
        }
        offset += line.cursorToX(end);
        if (end == start) {
            break;
        }
    }
    layout.endLayout();
    places.push_back(offset);
    return places;
}

// The caret places of a text laid out on one line, without wrapping: entry i
// is the left edge of character i, the last entry the right edge of the text.
// Where the letters' own advances add up to the width of the shaped text (no
// kerning, no letters joined) the places are those sums, found at a cost in
// proportion to the text's length; else the shaped text's own places.
std::vector<double> PlainCaretPlaces(const QString& text, const QFont& font) {
    const QFontMetricsF metrics(font);
    std::array<double, 256> latin;
    latin.fill(-1.0);
    std::vector<double> places;
    places.reserve(static_cast<std::size_t>(text.size()) + 1);
    double x = 0.0;
    places.push_back(x);
    for (const QChar c : text) {
        if (c.unicode() < latin.size()) {
            double& advance = latin[c.unicode()];
            if (advance < 0.0) {
                advance = metrics.horizontalAdvance(c);
            }
            x += advance;
        } else {
            x += metrics.horizontalAdvance(c);
        }
        places.push_back(x);
    }
    if (text.isEmpty() || x == metrics.horizontalAdvance(text)) {
        return places;
    }
    return ShapedCaretPlaces(text, font);
}

// Caret places of a text whose anchor marks take the widths given, from
// widths[firstAnchor] on. The rest is measured without the marks: the page
// fonts keep no kerning, so advances add up across an anchor.
std::vector<double> CaretPlaces(const QString& text, const QFont& font,
                                std::span<const double> widths, std::size_t firstAnchor) {
    QString plain = text;
    plain.remove(QChar(kAnchorMark));
    if (plain.size() == text.size()) {
        return PlainCaretPlaces(text, font);
    }
    const std::vector<double> measured = PlainCaretPlaces(plain, font);
    std::vector<double> places;
    places.reserve(static_cast<std::size_t>(text.size()) + 1);
    std::size_t plainAt = 0;
    std::size_t anchor = firstAnchor;
    double shift = 0.0;
    places.push_back(measured[0]);
    for (const QChar c : text) {
        if (c == QChar(kAnchorMark)) {
            shift += anchor < widths.size() ? widths[anchor] : 0.0;
            ++anchor;
        } else {
            ++plainAt;
        }
        places.push_back(measured[plainAt] + shift);
    }
    return places;
}

// A line cut from a measured paragraph: its edges are the paragraph's caret
// places from its start, taken from the start's place.
BodyLine MakeLine(const QString& paragraph, std::span<const double> places, qsizetype start,
                  qsizetype end, int topPx) {
    BodyLine line;
    line.text = paragraph.mid(start, end - start);
    line.topPx = topPx;
    const double left = places[static_cast<std::size_t>(start)];
    line.edgesPx.reserve(static_cast<std::size_t>(end - start) + 1);
    for (qsizetype i = start; i <= end; ++i) {
        line.edgesPx.push_back(places[static_cast<std::size_t>(i)] - left);
    }
    return line;
}

} // namespace

std::vector<BodyLine> LayoutBody(const QString& text, const QFont& font, int widthPx,
                                 int lineHeightPx, std::span<const double> anchorWidthsPx) {
    std::vector<BodyLine> lines;
    int top = 0;
    std::size_t firstAnchor = 0;
    const QStringList paragraphs = text.split(u'\n');
    for (const QString& paragraph : paragraphs) {
        // The paragraph measured once: the width of a run is the distance
        // between the caret places at its ends, and its lines are cut from it.
        const std::vector<double> places =
            CaretPlaces(paragraph, font, anchorWidthsPx, firstAnchor);
        const auto makeLine = [&](qsizetype start, qsizetype end) {
            return MakeLine(paragraph, places, start, end, top);
        };
        const auto at = [&places](qsizetype i) { return places[static_cast<std::size_t>(i)]; };
        qsizetype lineStart = 0;
        qsizetype lineEnd = 0;
        bool lineHasWord = false;
        for (const Piece& piece : SplitPieces(paragraph)) {
            if (!lineHasWord || at(piece.end) - at(lineStart) <= widthPx) {
                lineEnd = piece.end;
                lineHasWord = lineHasWord || piece.wordStart < piece.end;
                continue;
            }
            lines.push_back(makeLine(lineStart, lineEnd));
            top += lineHeightPx;
            lineStart = piece.wordStart;
            lineEnd = piece.end;
            lineHasWord = true;
        }
        lines.push_back(makeLine(lineStart, lineEnd));
        top += lineHeightPx;
        firstAnchor += static_cast<std::size_t>(paragraph.count(QChar(kAnchorMark)));
    }
    return lines;
}

void DrawBodyLines(QPainter& painter, std::span<const BodyLine> lines, QPointF origin) {
    const double ascent = QFontMetricsF(painter.font()).ascent();
    for (const BodyLine& line : lines) {
        qsizetype start = 0;
        while (start < line.text.size()) {
            qsizetype end = line.text.indexOf(QChar(kAnchorMark), start);
            if (end < 0) {
                end = line.text.size();
            }
            if (end > start) {
                painter.drawText(origin + QPointF(line.edgesPx[static_cast<std::size_t>(start)],
                                                  line.topPx + ascent),
                                 line.text.mid(start, end - start));
            }
            start = end + 1;
        }
    }
}

void AppendAnchoredText(std::string_view piece, QString& text, std::vector<std::size_t>& anchors) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const char c = piece[i];
        if (c == '~') {
            text += QChar(kFixedBlank);
            continue;
        }
        if (c == '\r') {
            text += u'\n';
            continue;
        }
        const std::size_t close = c == '{' ? piece.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            text += QChar(static_cast<unsigned char>(c));
            continue;
        }
        std::size_t n = 0;
        for (std::size_t k = i + 1; k < close; ++k) {
            n = n * 10 + static_cast<std::size_t>(piece[k] - '0');
        }
        anchors.push_back(n);
        text += QChar(kAnchorMark);
        i = close;
    }
}

std::vector<MarkPlace> AnchorMarkPlaces(std::span<const BodyLine> lines) {
    std::vector<MarkPlace> places;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const QString& text = lines[l].text;
        for (int c = 0; c < text.size(); ++c) {
            if (text[c] == QChar(kAnchorMark)) {
                places.push_back({l, c});
            }
        }
    }
    return places;
}

QRectF AnchoredWordBox(const BodyLine& line, int column, double textAscent, const QFont& wordFont,
                       QSizeF size) {
    const double left = line.edgesPx[static_cast<std::size_t>(column)];
    const double drop = textAscent - QFontMetricsF(wordFont).ascent();
    return {left, line.topPx + std::round(drop), size.width(), size.height()};
}

AnchoredLines LayOutAnchoredText(std::string_view text, const QFont& font, int widthPx,
                                 int lineHeightPx, std::span<const AnchoredWord> words) {
    AnchoredLines laid;
    AppendAnchoredText(text, laid.text, laid.anchors);
    for (const std::size_t n : laid.anchors) {
        laid.anchorWidthsPx.push_back(n < words.size() ? words[n].size.width() : 0.0);
    }
    laid.lines = LayoutBody(laid.text, font, widthPx, lineHeightPx, laid.anchorWidthsPx);
    laid.marks = AnchorMarkPlaces(laid.lines);
    laid.boxes.assign(words.size(), QRectF());
    const double ascent = QFontMetricsF(font).ascent();
    for (std::size_t m = 0; m < laid.marks.size() && m < laid.anchors.size(); ++m) {
        const std::size_t n = laid.anchors[m];
        if (n < words.size()) {
            laid.boxes[n] = AnchoredWordBox(laid.lines[laid.marks[m].line], laid.marks[m].column,
                                            ascent, words[n].font, words[n].size);
        }
    }
    return laid;
}

} // namespace tutorial
