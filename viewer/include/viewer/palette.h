// The 33 colour swatches of the main window's palette panel P_Clr_Holder:
// colour and grid place of each. The exports build their picture palettes
// from the same table, so it stays free of any window code.
#pragma once

#include "lorvane/model.h"

#include <array>

namespace lvx::viewer {

struct PaletteSwatch {
    int Index;
    OleColour Colour;
    int Row;    // 1 to 3
    int Column; // 1 to 11
};

inline constexpr int kSwatchCount = 33;
// Swatch 0 chosen for the molecule means colour by element.
inline constexpr int kCpkSwatch = 0;
// The red-green image takes its two colours from these swatches.
inline constexpr int kGreenSwatch = 20;
inline constexpr int kRedSwatch = 21;

// Swatches 1 and 8 hold the same colour.
inline constexpr std::array<PaletteSwatch, kSwatchCount> kPaletteSwatches{{
    {0, rgbColour(181, 200, 200), 1, 1},   {1, rgbColour(192, 192, 0), 1, 3},
    {2, rgbColour(128, 128, 128), 1, 4},   {3, rgbColour(64, 64, 64), 1, 5},
    {4, rgbColour(0, 0, 0), 1, 6},         {5, rgbColour(128, 0, 0), 1, 11},
    {6, rgbColour(128, 64, 0), 1, 10},     {7, rgbColour(128, 128, 0), 3, 4},
    {8, rgbColour(192, 192, 0), 3, 3},     {9, rgbColour(0, 128, 0), 3, 5},
    {10, rgbColour(0, 192, 0), 3, 2},      {11, rgbColour(0, 0, 128), 2, 2},
    {12, rgbColour(0, 0, 192), 2, 3},      {13, rgbColour(0, 0, 255), 2, 4},
    {14, rgbColour(128, 128, 255), 2, 5},  {15, rgbColour(192, 192, 255), 2, 6},
    {16, rgbColour(255, 192, 255), 2, 11}, {17, rgbColour(255, 128, 255), 2, 8},
    {18, rgbColour(192, 0, 192), 2, 9},    {19, rgbColour(128, 0, 128), 2, 10},
    {20, rgbColour(0, 255, 0), 3, 1},      {21, rgbColour(255, 0, 0), 3, 11},
    {22, rgbColour(255, 128, 128), 3, 10}, {23, rgbColour(255, 192, 192), 3, 9},
    {24, rgbColour(255, 224, 192), 3, 8},  {25, rgbColour(255, 255, 0), 3, 7},
    {26, rgbColour(192, 255, 192), 2, 1},  {27, rgbColour(255, 255, 128), 3, 6},
    {28, rgbColour(255, 128, 0), 1, 8},    {29, rgbColour(192, 64, 0), 1, 9},
    {30, rgbColour(255, 255, 255), 1, 2},  {31, rgbColour(255, 192, 128), 1, 7},
    {32, rgbColour(192, 255, 255), 2, 7},
}};

// Places inside the palette panel, in twips.
inline constexpr int kSwatchSizeTwips = 255;
constexpr int SwatchLeftTwips(int column) {
    return 120 + 360 * (column - 1);
}
constexpr int SwatchTopTwips(int row) {
    return 120 + 360 * (row - 1);
}

// Caption colours: swatch 0 carries its "CPK" caption in black.
inline constexpr OleColour kSwatchTextColour = rgbColour(128, 64, 64);
inline constexpr OleColour kCpkTextColour = rgbColour(0, 0, 0);

} // namespace lvx::viewer
