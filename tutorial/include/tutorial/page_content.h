// The thirteen tutorial pages: each body as text pieces joined by line feeds,
// and the labels laid over it. A label stands where its anchor falls in the
// laid-out text; one without an anchor keeps its fixed place, in twips inside
// the page frame.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace tutorial {

// The control array an overlay belongs to; handlers look overlays up by it.
enum class OverlayArray { TL_A_A, Label3, Label5, Label6, ALPHA };

enum class OverlayKind {
    Title,      // red "Courier New" 12.75 bold underlined, 375 high
    SubTitle,   // red "MS Sans Serif" 9.75 bold underlined, 240 high
    Link,       // blue, pointing hand
    ItalicLink, // a Latin name: blue "Arial" bold italic, pointing hand
    NoteWord,   // RGB(192,64,0) on no background, light bulb
    Highlight,  // blue on RGB(255,255,128)
    Greek,      // a Symbol letter, black
    LinkGreek,  // a Symbol letter, blue, pointing hand
    BlueGreek,  // a Symbol letter, blue, no special pointer
    BlueWord,   // blue, no special pointer
    Ring,       // the ring of an angstrom sign, over an "A"
};

struct Overlay {
    OverlayArray array;
    int index;
    std::string_view caption;
    // Used only when the body holds no anchor for the overlay.
    int leftTwips;
    int topTwips;
    OverlayKind kind;
};

// '~' in a piece is a blank that never breaks a line. "{n}" anchors the n-th
// overlay of the page's table (counted from 0): the text leaves a gap as wide
// as the overlay, joined to the letters it touches. A title's anchor stands
// alone on a line followed by an empty one; a ring's stands before its "A".
struct BodyPiece {
    std::string_view text;
    int lineFeedsAfter;
};

struct PageContent {
    int bodyDesignTopTwips;
    std::span<const BodyPiece> body;
    std::span<const Overlay> overlays;
};

inline constexpr int kPageCount = 13;
inline constexpr int kPageWidthTwips = 4935;
inline constexpr int kPageHeightTwips = 6135;
inline constexpr int kBodyLeftTwips = 60;
inline constexpr int kBodyWidthTwips = 4815;
// The load raises each body's top by this much.
inline constexpr int kBodyTopRaiseTwips = 100;
// One line of the body font.
inline constexpr int kBodyLineTwips = 240;

extern const std::array<PageContent, kPageCount> kPages;

} // namespace tutorial
