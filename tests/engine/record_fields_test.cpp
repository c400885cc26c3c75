#include "lorvane/parse.h"

#include <gtest/gtest.h>

#include <clocale>

namespace {

struct CoordinateCase {
    const char* field;
    double expected;
};

TEST(ReadCoordinate, ReadsPdbFieldsWithPointWhateverTheLocale) {
    const CoordinateCase cases[] = {
        {"  -1.612", -1.612}, {"   1.544", 1.544}, {" -12.788", -12.788},
        {"-12.788", -12.788}, {"        ", 0.0},   {"abc", 0.0},
        {"  2.5xyz", 2.5},    {"1e2", 100.0},      {"", 0.0},
        {"  -", 0.0},
    };
    // A locale with a decimal comma must not change how fields read.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_DOUBLE_EQ(lvx::ReadCoordinate(c.field), c.expected);
    }
    std::setlocale(LC_NUMERIC, "C");
}

TEST(ReadResidueNumber, IgnoresSurroundingBlanks) {
    EXPECT_EQ(lvx::ReadResidueNumber("   1"), 1);
    EXPECT_EQ(lvx::ReadResidueNumber("  47"), 47);
    EXPECT_EQ(lvx::ReadResidueNumber(" 158"), 158);
    EXPECT_EQ(lvx::ReadResidueNumber("    "), 0);
    EXPECT_EQ(lvx::ReadResidueNumber(" 12 "), 12);
}

} // namespace
