#include "tutorial/body_layout.h"

#include <QFontMetricsF>
#include <QStringList>

namespace tutorial {

namespace {

BodyLine MakeLine(const QString& text, const QFontMetricsF& metrics, int topPx) {
    BodyLine line;
    line.text = text;
    line.topPx = topPx;
    line.edgesPx.reserve(static_cast<std::size_t>(text.size()) + 1);
    for (qsizetype i = 0; i <= text.size(); ++i) {
        line.edgesPx.push_back(metrics.horizontalAdvance(text.left(i)));
    }
    return line;
}

// Ordinary blanks and the words between them; a word keeps its fixed blanks.
struct Piece {
    QString blanks;
    QString word;
};

std::vector<Piece> SplitPieces(const QString& paragraph) {
    std::vector<Piece> pieces;
    qsizetype i = 0;
    while (i < paragraph.size()) {
        Piece piece;
        while (i < paragraph.size() && paragraph[i] == u' ') {
            piece.blanks += paragraph[i++];
        }
        while (i < paragraph.size() && paragraph[i] != u' ') {
            piece.word += paragraph[i++];
        }
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

std::vector<BodyLine> LayoutBody(const QString& text, const QFont& font, int widthPx,
                                 int lineHeightPx) {
    const QFontMetricsF metrics(font);
    std::vector<BodyLine> lines;
    int top = 0;
    const QStringList paragraphs = text.split(u'\n');
    for (const QString& paragraph : paragraphs) {
        QString current;
        bool lineHasWord = false;
        for (const Piece& piece : SplitPieces(paragraph)) {
            const QString candidate = current + piece.blanks + piece.word;
            if (!lineHasWord || metrics.horizontalAdvance(candidate) <= widthPx) {
                current = candidate;
                lineHasWord = lineHasWord || !piece.word.isEmpty();
                continue;
            }
            lines.push_back(MakeLine(current, metrics, top));
            top += lineHeightPx;
            current = piece.word;
            lineHasWord = true;
        }
        lines.push_back(MakeLine(current, metrics, top));
        top += lineHeightPx;
    }
    return lines;
}

} // namespace tutorial
