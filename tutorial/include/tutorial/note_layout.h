// How a viewer's note is laid out in its label, and where its Greek letters
// go. The note label paints exactly these lines, and the tests check the same
// places, so no letter is drawn over a word.
#pragma once

#include "tutorial/body_layout.h"
#include "tutorial/links.h"

#include <QFont>
#include <QRectF>

#include <optional>
#include <string_view>
#include <vector>

namespace tutorial {

// The note's text as laid out: a carriage return breaks the line like a line
// feed, and every run of two or more blanks (a gap left for a Greek letter)
// is held to the words on both sides, so it never falls at a line break.
QString NoteLayoutText(std::string_view text);

struct NoteLines {
    std::vector<BodyLine> lines;
    QFont font;
    int lineHeightPx = 0;
};

// The lines of a note in a font, for a text area widthPx wide.
NoteLines LayOutNote(std::string_view text, const QFont& font, int widthPx);

// The gap-th run of two or more blanks, in pixels of the text area: from the
// end of the word before to the start of the word after, one line high.
std::optional<QRectF> GapRect(const NoteLines& note, int gap);

// Where a Greek letter's label goes in the text area (its top left), given
// its font: centred in its gap, on the line's baseline.
std::optional<QPointF> GreekPlace(const NoteLines& note, const QFont& greekFont,
                                  const GreekOverlay& greek);

// The ink of a Greek letter placed at GreekPlace, in pixels of the text area.
QRectF GreekInk(const QFont& greekFont, const GreekOverlay& greek, QPointF place);

// Ink of each letter of the laid-out note, in pixels of the text area.
std::vector<QRectF> NoteLetterInks(const NoteLines& note);

// The font a note routine gives ALPHA(6): its face (or the note label's
// face), bold like the label, at its size.
QFont NoteFont(const NoteSpec& note);
QFont GreekFont(const GreekOverlay& greek);

// Height in pixels the laid-out note needs.
int NoteHeightPx(const NoteLines& note);

// The lines of a note routine's text in its label, with the label's border.
NoteLines LayOutNote(const NoteSpec& note);
// Where a note routine puts ALPHA(6): its own place, grown where the text
// needs more lines than it has room for, and raised where it would then pass
// the bottom of a window clientHeightTwips high.
TwipsPlace NotePlace(const NoteSpec& note, int clientHeightTwips);

} // namespace tutorial
