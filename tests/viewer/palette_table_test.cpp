// The 33 swatches of the palette panel typed row by row: the colour each
// shows and its place in the grid of 3 rows and 11 columns.
#include "lvxplatform/colour.h"
#include "viewer_fixture.h"

#include <QImage>

#include <gtest/gtest.h>

#include <map>

namespace lvx::viewer::testing {
namespace {

struct SwatchRow {
    int index;
    int red, green, blue;
    int row, column;
};

constexpr SwatchRow kSwatchRows[] = {
    {0, 181, 200, 200, 1, 1},  {1, 192, 192, 0, 1, 3},     {2, 128, 128, 128, 1, 4},
    {3, 64, 64, 64, 1, 5},     {4, 0, 0, 0, 1, 6},         {5, 128, 0, 0, 1, 11},
    {6, 128, 64, 0, 1, 10},    {7, 128, 128, 0, 3, 4},     {8, 192, 192, 0, 3, 3},
    {9, 0, 128, 0, 3, 5},      {10, 0, 192, 0, 3, 2},      {11, 0, 0, 128, 2, 2},
    {12, 0, 0, 192, 2, 3},     {13, 0, 0, 255, 2, 4},      {14, 128, 128, 255, 2, 5},
    {15, 192, 192, 255, 2, 6}, {16, 255, 192, 255, 2, 11}, {17, 255, 128, 255, 2, 8},
    {18, 192, 0, 192, 2, 9},   {19, 128, 0, 128, 2, 10},   {20, 0, 255, 0, 3, 1},
    {21, 255, 0, 0, 3, 11},    {22, 255, 128, 128, 3, 10}, {23, 255, 192, 192, 3, 9},
    {24, 255, 224, 192, 3, 8}, {25, 255, 255, 0, 3, 7},    {26, 192, 255, 192, 2, 1},
    {27, 255, 255, 128, 3, 6}, {28, 255, 128, 0, 1, 8},    {29, 192, 64, 0, 1, 9},
    {30, 255, 255, 255, 1, 2}, {31, 255, 192, 128, 1, 7},  {32, 192, 255, 255, 2, 7},
};

TEST(SwatchRows, EachSwatchShowsItsColourInItsPlaceOfTheGrid) {
    ViewerFixture f;
    f.menu.MlClr->trigger();
    auto& holder = *f.ui.P_Clr_Holder;
    ASSERT_TRUE(holder.isVisibleTo(&f.main));
    EXPECT_EQ(holder.BackColour(), rgbColour(128, 128, 128));
    EXPECT_EQ(holder.geometry(), forms::TwipsRect(120, 0, 4095, 1215));
    const QImage shown = holder.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const SwatchRow& s : kSwatchRows) {
        SCOPED_TRACE(s.index);
        const forms::ThreedPanel& panel = *f.ui.P_Clr[s.index];
        EXPECT_EQ(panel.parentWidget(), &holder);
        EXPECT_EQ(panel.BackColour(), rgbColour(s.red, s.green, s.blue));
        const QRect place =
            forms::TwipsRect(120 + 360 * (s.column - 1), 120 + 360 * (s.row - 1), 255, 255);
        EXPECT_EQ(panel.geometry(), place);
        EXPECT_EQ(MostShown(shown.copy(place)), qRgb(s.red, s.green, s.blue) & 0xFFFFFF);
        EXPECT_EQ(panel.Caption(), s.index == 0 ? QString("CPK") : QString());
    }
    // The small "CPK" of swatch 0 is written in black, smoothed into the
    // grey-green: dark pixels with no red cast.
    const QImage cpk = shown.copy(f.ui.P_Clr[0]->geometry());
    int dark = 0;
    for (int y = 0; y < cpk.height(); ++y) {
        for (int x = 0; x < cpk.width(); ++x) {
            const QRgb p = cpk.pixel(x, y);
            if (qGray(p) < 128) {
                ++dark;
                EXPECT_LE(qRed(p), qGreen(p)) << x << "," << y;
            }
        }
    }
    EXPECT_GT(dark, 3);
}

} // namespace
} // namespace lvx::viewer::testing
