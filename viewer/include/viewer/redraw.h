// What a repaint of the main window's picture draws: first the picture as a
// command asks for it, then the overlays that follow it, each when it is on
// (the stereo pair, the D/L pair, the red-green image, in that order). Every
// handler that repaints goes through Lorvane::RedrawShown with these.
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
    // Nothing first: a turn, a zoom or a pan has drawn the picture already.
    None,
};

struct Overlays {
    bool StereoPair = true;
    bool DLPair = true;
    bool RedGreen = true;
};

inline constexpr Overlays kAllOverlays{};
// The two pair views without the red-green image.
inline constexpr Overlays kPairOverlays{.StereoPair = true, .DLPair = true, .RedGreen = false};
inline constexpr Overlays kNoOverlays{.StereoPair = false, .DLPair = false, .RedGreen = false};

} // namespace lvx::viewer
