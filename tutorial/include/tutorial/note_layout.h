// How a viewer's note is laid out in its label: the page line layout, with
// each Greek letter on its anchor as the pages place their overlays. The note
// label paints exactly these lines and the letters' labels stand on these
// boxes, and the tests check the same places, so no letter is drawn over a
// word.
#pragma once

#include "tutorial/body_layout.h"
#include "tutorial/links.h"

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>

#include <string_view>
#include <vector>

namespace tutorial {

// The note's text as laid out: a carriage return breaks the line like a line
// feed, and each "{n}" is an anchor mark, joined to the word it touches.
QString NoteLayoutText(std::string_view text);

struct NoteLines {
    std::vector<BodyLine> lines;
    QFont font;
    int lineHeightPx = 0;
};

// A Greek letter as its label shows it: the box in pixels of the note's text
// area (on whole pixels), its font and its text.
struct LaidLetter {
    QRectF box;
    QFont font;
    QString text;
};

// One note laid out for its label, once, for placing and painting.
struct NoteLayout {
    const NoteSpec* note = nullptr;
    // Where the label goes: the note's own place, grown where the text needs
    // more lines than it has room for, and raised where it would then pass
    // the bottom of the window; in twips and in pixels of the window.
    TwipsPlace place{};
    QRect placePx;
    // In the label's text area, inside its one-pixel border.
    NoteLines lines;
    // What the note reads: its text with each Greek letter in its place.
    QString caption;
    // The note's Greek letters, in the order of its table.
    std::vector<LaidLetter> greek;
    // The side note shown with it (none or one).
    std::vector<NoteLayout> side;
};

// A note and its side note, for a window clientHeightTwips high.
NoteLayout LayOutNote(const NoteSpec& note, int clientHeightTwips);

// The font a note routine gives its label: its face (or the note label's
// face), bold like the label, at its size; and a Greek letter's font.
QFont NoteFont(const NoteSpec& note);
QFont GreekFont(const GreekOverlay& greek);

// Height in pixels the laid-out lines need.
int NoteHeightPx(const NoteLines& note);

// Ink of each letter of the laid-out note, and of Greek letter k drawn at
// the top left of its box, in pixels of the text area.
std::vector<QRectF> NoteLetterInks(const NoteLines& note);
QRectF GreekInk(const NoteLayout& layout, std::size_t k);

} // namespace tutorial
