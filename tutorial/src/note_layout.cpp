#include "tutorial/note_layout.h"

#include "lvxplatform/forms.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tutorial {

namespace {

bool IsBlank(QChar c) {
    return c == u' ' || c == QChar(kFixedBlank);
}

QRectF InkOf(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(0.0, 0.0, font, text);
    return path.boundingRect();
}

// The label's face between notes.
constexpr lvx::forms::FontSpec kNoteLabelFace{"MS Sans Serif", 9.75, true, false, false, false};

} // namespace

QString NoteLayoutText(std::string_view text) {
    QString laid = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    laid.replace(u'\r', u'\n');
    for (qsizetype i = 0; i < laid.size();) {
        if (laid[i] != u' ') {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < laid.size() && laid[end] == u' ') {
            ++end;
        }
        if (end - i >= 2) {
            for (qsizetype k = i; k < end; ++k) {
                laid[k] = QChar(kFixedBlank);
            }
        }
        i = end;
    }
    return laid;
}

NoteLines LayOutNote(std::string_view text, const QFont& font, int widthPx) {
    NoteLines note;
    note.font = font;
    note.lineHeightPx = static_cast<int>(std::ceil(QFontMetricsF(font).height()));
    note.lines = LayoutBody(NoteLayoutText(text), font, widthPx, note.lineHeightPx);
    return note;
}

std::optional<QRectF> GapRect(const NoteLines& note, int gap) {
    int seen = 0;
    for (const BodyLine& line : note.lines) {
        const auto size = line.text.size();
        for (qsizetype i = 0; i < size;) {
            if (!IsBlank(line.text[i])) {
                ++i;
                continue;
            }
            qsizetype end = i;
            while (end < size && IsBlank(line.text[end])) {
                ++end;
            }
            if (end - i >= 2) {
                if (seen == gap) {
                    const double left = line.edgesPx[static_cast<std::size_t>(i)];
                    const double right = line.edgesPx[static_cast<std::size_t>(end)];
                    return QRectF(left, line.topPx, right - left, note.lineHeightPx);
                }
                ++seen;
            }
            i = end;
        }
    }
    return std::nullopt;
}

std::optional<QPointF> GreekPlace(const NoteLines& note, const QFont& greekFont,
                                  const GreekOverlay& greek) {
    const std::optional<QRectF> gap = GapRect(note, greek.gap);
    if (!gap) {
        return std::nullopt;
    }
    const QFontMetricsF greekMetrics(greekFont);
    const QString shown = lvx::forms::SymbolText(greek.caption);
    const QRectF ink = InkOf(greekFont, shown);
    // The ink, not the advance, is centred: the gap is only a few blanks wide.
    const double left = gap->center().x() - (ink.left() + ink.width() / 2.0);
    const double baseline = gap->top() + QFontMetricsF(note.font).ascent();
    return QPointF(std::round(left), std::round(baseline - greekMetrics.ascent()));
}

QRectF GreekInk(const QFont& greekFont, const GreekOverlay& greek, QPointF place) {
    const QString shown = lvx::forms::SymbolText(greek.caption);
    return InkOf(greekFont, shown)
        .translated(place.x(), place.y() + QFontMetricsF(greekFont).ascent());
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

NoteLines LayOutNote(const NoteSpec& note) {
    // One pixel of border on each side.
    return LayOutNote(note.text, NoteFont(note),
                      lvx::forms::TwipsToPixels(note.place.widthTwips) - 2);
}

TwipsPlace NotePlace(const NoteSpec& note, int clientHeightTwips) {
    constexpr int kTwips = lvx::forms::kTwipsPerPixel;
    TwipsPlace place = note.place;
    const int neededTwips = (NoteHeightPx(LayOutNote(note)) + 2) * kTwips;
    place.heightTwips = std::max(place.heightTwips, neededTwips);
    place.topTwips = std::min(place.topTwips, clientHeightTwips - place.heightTwips - kTwips);
    return place;
}

} // namespace tutorial
