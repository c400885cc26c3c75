// What a repaint of the main window's picture draws: first the picture as a
// command asks for it, then the overlays that follow it, each when it is on
// (the stereo pair, the D/L pair, the red-green image, in that order, then the
// planes again where asked). Every handler that repaints goes through
// Lorvane::RedrawShown with these.
#pragma once

#include <cstdint>

namespace lvx::viewer {

enum class Repaint : std::uint8_t {
    // The current style: the molecule or its C-alpha trace, then the planes
    // when they are on.
    Style,
    // The same, but while the red-green image is on only its planes: the
    // image then draws both of its passes itself. The colour and background
    // commands repaint so.
    StyleUnlessRedGreen,
    // The whole molecule, whatever the style.
    Molecule,
    CaTrace,
    Planes,
    // The view coordinates projected to the screen again, then the current
    // style: the single view after a pair.
    Projected,
    // Nothing first: a turn, a zoom or a pan has drawn the picture already.
    None,
};

struct Overlays {
    bool StereoPair = true;
    bool DLPair = true;
    bool RedGreen = true;
    // The peptide planes once more, over what the overlays left, when they
    // are on: a molecule colour repaints the molecule under them.
    bool PlanesOver = false;
};

inline constexpr Overlays kAllOverlays{};
// The two pair views without the red-green image.
inline constexpr Overlays kPairOverlays{.StereoPair = true, .DLPair = true, .RedGreen = false};
inline constexpr Overlays kNoOverlays{.StereoPair = false, .DLPair = false, .RedGreen = false};
// One overlay alone: a pair as its button switches it on, the red-green image
// over the single view a pair leaves.
inline constexpr Overlays kStereoPairOnly{.StereoPair = true, .DLPair = false, .RedGreen = false};
inline constexpr Overlays kDLPairOnly{.StereoPair = false, .DLPair = true, .RedGreen = false};
inline constexpr Overlays kRedGreenOnly{.StereoPair = false, .DLPair = false, .RedGreen = true};

} // namespace lvx::viewer
