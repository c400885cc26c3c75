#include "lvxplatform/forms.h"

#include <QFontInfo>

#include <gtest/gtest.h>

namespace lvx::forms {
namespace {

struct RoundCase {
    double value;
    int expected;
};

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    constexpr RoundCase kCases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4}, {-0.5, 0},  {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {7.0, 7}, {-7.2, -7}, {-7.8, -8},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.expected);
    }
}

TEST(TwipsToPixels, DividesByFifteenToTheNearestPixel) {
    constexpr RoundCase kCases[] = {
        {0, 0},    {7, 0},      {8, 1},      {15, 1},     {22.5, 2},   {37.5, 2},
        {52.5, 4}, {525, 35},   {5400, 360}, {8385, 559}, {6465, 431}, {1935, 129},
        {40, 3},   {-22.5, -2}, {255, 17},   {1215, 81},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TwipsToPixels(c.value), c.expected);
    }
}

TEST(TwipsRect, ConvertsEachPartOnItsOwn) {
    EXPECT_EQ(TwipsRect(720, 360, 5535, 5535), QRect(48, 24, 369, 369));
    // 7 twips rounds down on its own even though 7 + 7 would round up.
    EXPECT_EQ(TwipsRect(7, 7, 7, 8), QRect(0, 0, 0, 1));
}

TEST(OleColours, RedIsInTheLowByte) {
    EXPECT_EQ(Rgb(255, 0, 0), 0x0000FFu);
    EXPECT_EQ(Rgb(0, 0, 128), 0x800000u);
    EXPECT_EQ(ToQColor(Rgb(181, 200, 200)), QColor(181, 200, 200));
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), Rgb(1, 2, 3));
}

TEST(SymbolText, LatinLettersBecomeTheirGreekLetters) {
    struct Case {
        const char* latin;
        const char16_t* greek;
    };
    constexpr Case kCases[] = {
        {"a", u"\u03B1"}, {"b", u"\u03B2"}, {"f", u"\u03C6"},          {"j", u"\u03D5"},
        {"D", u"\u0394"}, {"p", u"\u03C0"}, {"a-b", u"\u03B1-\u03B2"}, {"1 2", u"1 2"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.latin);
        EXPECT_EQ(SymbolText(c.latin), QString::fromUtf16(c.greek));
    }
}

TEST(MakeFont, SizesArePixelsAtNinetySixDotsAnInch) {
    struct Case {
        double points;
        int pixels;
    };
    constexpr Case kCases[] = {{8.25, 11}, {12, 16}, {9.75, 13}, {24, 32}, {1, 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(MakeFont({"Arial", c.points}).pixelSize(), c.pixels);
    }
}

TEST(MakeFont, OldFacesMapToTheLiberationFaces) {
    InstallFontSubstitutions();
    struct Case {
        const char* family;
        const char* resolved;
    };
    constexpr Case kCases[] = {
        {"MS Sans Serif", "Liberation Sans"}, {"MS Serif", "Liberation Serif"},
        {"Arial", "Liberation Sans"},         {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},   {"Symbol", "Liberation Serif"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.family);
        const QFontInfo info(MakeFont({c.family, 8.25}));
        EXPECT_EQ(info.family(), QString::fromLatin1(c.resolved));
    }
}

TEST(MakeFont, UnderlineAndKerningAreKeptOnlyWhenAsked) {
    const QFont plain = MakeFont({"Arial", 9.75, true});
    EXPECT_FALSE(plain.underline());
    EXPECT_TRUE(plain.kerning());
    const QFont title = MakeFont({"Courier New", 12.75, true, false, true, false});
    EXPECT_TRUE(title.underline());
    EXPECT_FALSE(title.kerning());
}

TEST(ShownCaption, GreekOnlyInTheSymbolFace) {
    EXPECT_EQ(ShownCaption({"Symbol", 9.75}, "a"), QString(QChar(0x03B1)));
    EXPECT_EQ(ShownCaption({"Arial", 9.75}, "a"), QStringLiteral("a"));
    EXPECT_EQ(ShownCaption({}, "ab"), QStringLiteral("ab"));
}

TEST(MouseCodes, ButtonsAndKeysAsMasks) {
    EXPECT_EQ(ButtonCode(Qt::LeftButton), 1);
    EXPECT_EQ(ButtonCode(Qt::RightButton), 2);
    EXPECT_EQ(ButtonCode(Qt::LeftButton | Qt::RightButton), 3);
    EXPECT_EQ(ButtonCode(Qt::MiddleButton), 4);
    EXPECT_EQ(ButtonCode(Qt::NoButton), 0);
    EXPECT_EQ(ShiftCode(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftCode(Qt::ControlModifier), 2);
}

TEST(ApplyPointer, SetsAndClearsTheCursor) {
    QWidget w;
    ApplyPointer(w, MousePointer::Crosshair);
    EXPECT_EQ(w.cursor().shape(), Qt::CrossCursor);
    ApplyPointer(w, MousePointer::Hourglass);
    EXPECT_EQ(w.cursor().shape(), Qt::WaitCursor);
    ApplyPointer(w, MousePointer::Default);
    EXPECT_EQ(w.cursor().shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace lvx::forms
