// The one colour type of the tree: 0x00BBGGRR, red in the low byte, as the
// palette, the element table and the window layouts write colours.
#pragma once

#include <cstdint>

namespace lvx {

using OleColour = std::uint32_t;

constexpr OleColour rgbColour(unsigned r, unsigned g, unsigned b) {
    return (b << 16) | (g << 8) | r;
}

constexpr int RedOf(OleColour c) {
    return static_cast<int>(c & 0xFFu);
}
constexpr int GreenOf(OleColour c) {
    return static_cast<int>((c >> 8) & 0xFFu);
}
constexpr int BlueOf(OleColour c) {
    return static_cast<int>((c >> 16) & 0xFFu);
}

inline constexpr OleColour kBlack = rgbColour(0, 0, 0);
inline constexpr OleColour kWhite = rgbColour(255, 255, 255);

} // namespace lvx
