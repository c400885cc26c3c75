#include "tutorial/note_layout.h"

#include "lvxplatform/forms.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tutorial {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == QChar(kFixedBlank) || c == QChar(kAnchorMark);
}

QRectF InkOf(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    return path.boundingRect();
}

QString GreekText(const GreekOverlay& greek) {
    return lvx::forms::SymbolText(greek.caption);
}

// The label's face between notes.
constexpr lvx::forms::FontSpec kNoteLabelFace{"MS Sans Serif", 9.75, true, false, false, false};

} // namespace

QString NoteLayoutText(std::string_view text) {
    QString laid;
    std::vector<std::size_t> anchors;
    AppendAnchoredText(text, laid, anchors);
    return laid;
}

NoteLayout LayOutNote(const NoteSpec& note, int clientHeightTwips) {
    constexpr int kTwips = lvx::forms::kTwipsPerPixel;
    NoteLayout laid;
    laid.note = &note;
    if (note.side != nullptr) {
        laid.side.push_back(LayOutNote(*note.side, clientHeightTwips));
    }
    NoteLines& lines = laid.lines;
    lines.font = NoteFont(note);
    lines.lineHeightPx = static_cast<int>(std::ceil(QFontMetricsF(lines.font).height()));
    std::vector<AnchoredWord> letters;
    for (const GreekOverlay& greek : note.greek) {
        const QFont font = GreekFont(greek);
        const QFontMetricsF metrics(font);
        const QString text = GreekText(greek);
        letters.push_back({font, {metrics.horizontalAdvance(text), std::ceil(metrics.height())}});
        laid.greek.push_back({{}, font, text});
    }
    // One pixel of border on each side.
    const int widthPx = lvx::forms::TwipsToPixels(note.place.widthTwips) - 2;
    const AnchoredLines text =
        LayOutAnchoredText(note.text, lines.font, widthPx, lines.lineHeightPx, letters);
    lines.lines = text.lines;

    laid.place = note.place;
    const int neededTwips = (NoteHeightPx(lines) + 2) * kTwips;
    laid.place.heightTwips = std::max(laid.place.heightTwips, neededTwips);
    laid.place.topTwips =
        std::min(laid.place.topTwips, clientHeightTwips - laid.place.heightTwips - kTwips);
    laid.placePx = lvx::forms::TwipsRect(laid.place.leftTwips, laid.place.topTwips,
                                         laid.place.widthTwips, laid.place.heightTwips);

    for (std::size_t n = 0; n < laid.greek.size(); ++n) {
        // A letter's label stands on whole pixels.
        QRectF box = text.boxes[n];
        box.moveLeft(std::round(box.left()));
        laid.greek[n].box = box;
    }
    std::size_t next = 0;
    for (const QChar c : text.text) {
        if (c != QChar(kAnchorMark)) {
            laid.caption += c == QChar(kFixedBlank) ? QChar(u' ') : c;
            continue;
        }
        const std::size_t n = next < text.anchors.size() ? text.anchors[next] : laid.greek.size();
        ++next;
        if (n < laid.greek.size()) {
            laid.caption += laid.greek[n].text;
        }
    }
    return laid;
}

std::vector<QRectF> NoteLetterInks(const NoteLines& note) {
    std::vector<QRectF> inks;
    const double ascent = QFontMetricsF(note.font).ascent();
    for (const BodyLine& line : note.lines) {
        for (qsizetype i = 0; i < line.text.size(); ++i) {
            if (IsBlank(line.text[i])) {
                continue;
            }
            inks.push_back(
                InkOf(note.font, QString(line.text[i]))
                    .translated(line.edgesPx[static_cast<std::size_t>(i)], line.topPx + ascent));
        }
    }
    return inks;
}

QRectF GreekInk(const NoteLayout& layout, std::size_t k) {
    const LaidLetter& letter = layout.greek[k];
    return InkOf(letter.font, letter.text)
        .translated(letter.box.left(), letter.box.top() + QFontMetricsF(letter.font).ascent());
}

QFont NoteFont(const NoteSpec& note) {
    lvx::forms::FontSpec face = kNoteLabelFace;
    if (!note.family.empty()) {
        face.family = note.family;
    }
    face.points = note.points;
    return lvx::forms::MakeFont(face);
}

QFont GreekFont(const GreekOverlay& greek) {
    return lvx::forms::MakeFont({"Symbol", greek.points, false, false, false, false});
}

int NoteHeightPx(const NoteLines& note) {
    return static_cast<int>(note.lines.size()) * note.lineHeightPx;
}

} // namespace tutorial
