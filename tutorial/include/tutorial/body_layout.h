// Line breaking of a page body. The page widget paints exactly these lines,
// and the overlay check reads the same character places, so what is tested is
// what the student sees.
#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

class QPainter;

namespace tutorial {

// A blank that never breaks a line: the blank runs under overlays are written
// with it so that they stay on the line the overlay sits on.
inline constexpr char16_t kFixedBlank = u'\u00a0';

// Stands in a text for a label laid over it: it takes the width given for it
// and belongs to the word it touches, so a line never breaks beside it.
inline constexpr char16_t kAnchorMark = u'\ufffc';

struct BodyLine {
    QString text;
    int topPx = 0;
    // Left edge of each character and, last, the right edge of the line.
    std::vector<double> edgesPx;
};

// Lines of text laid out in the given width: breaks only at ordinary blanks,
// a word that does not fit starts the next line, the blanks at a break are
// dropped, a line feed ends a line. A word wider than the line stands alone.
// The k-th anchor mark of the text is anchorWidthsPx[k] wide (0 past the end).
std::vector<BodyLine> LayoutBody(const QString& text, const QFont& font, int widthPx,
                                 int lineHeightPx, std::span<const double> anchorWidthsPx = {});

// Draws laid-out lines in the painter's font and pen, the first line's top at
// origin. Each run between anchor marks starts where the layout put it, so
// the gap an overlay stands in is as wide as the overlay; the marks
// themselves draw nothing.
void DrawBodyLines(QPainter& painter, std::span<const BodyLine> lines, QPointF origin);

// A text piece as the layout takes it, appended to text: '~' becomes a fixed
// blank, a carriage return a line feed, and each "{n}" an anchor mark for the
// n-th overlay of the text's table; the n's are appended to anchors in the
// order their marks come.
void AppendAnchoredText(std::string_view piece, QString& text, std::vector<std::size_t>& anchors);

// Where an anchor mark fell in laid-out lines.
struct MarkPlace {
    std::size_t line;
    int column;
};
// The places of the anchor marks, in the order the marks come.
std::vector<MarkPlace> AnchorMarkPlaces(std::span<const BodyLine> lines);

// The box of a word laid over the mark at column of line, in pixels of the
// text (its first line's top at 0): it starts at the mark, is size wide and
// high, and stands on the line's baseline, textAscent below the line's top,
// whatever the ascent of its own face.
QRectF AnchoredWordBox(const BodyLine& line, int column, double textAscent, const QFont& wordFont,
                       QSizeF size);

// What stands on an anchor: its face and the size of its text. Its mark is
// as wide as it is.
struct AnchoredWord {
    QFont font;
    QSizeF size;
};

// A text with anchors laid out: the text as laid out, the overlay of each
// mark, the width it took and where it fell, and the box of each word by its
// place in the table (AnchoredWordBox on its mark; empty for a word without a
// mark).
struct AnchoredLines {
    QString text;
    std::vector<std::size_t> anchors;
    std::vector<double> anchorWidthsPx;
    std::vector<BodyLine> lines;
    std::vector<MarkPlace> marks;
    std::vector<QRectF> boxes;
};
AnchoredLines LayOutAnchoredText(std::string_view text, const QFont& font, int widthPx,
                                 int lineHeightPx, std::span<const AnchoredWord> words);

} // namespace tutorial
