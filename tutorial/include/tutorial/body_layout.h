// Line breaking of a page body. The page widget paints exactly these lines,
// and the overlay check reads the same character places, so what is tested is
// what the student sees.
#pragma once

#include <QFont>
#include <QString>

#include <span>
#include <vector>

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

} // namespace tutorial
