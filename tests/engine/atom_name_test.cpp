#include "lorvane/atom_name.h"
#include "lorvane/render.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Fields as records give them, and fields cut short where a record ends early.
TEST(AtomName, ElementLetterAndCodesOfNameFields) {
    const struct {
        std::string_view field;
        char element;
        std::string_view code2, code3;
    } cases[] = {
        {"  CA ", 'C', "CA", "CA "}, {"  N  ", 'N', "N ", "N  "}, {"  O3*", 'O', "O3", "O3*"},
        {"  H4 ", 'H', "H4", "H4 "}, {"  CA2", 'C', "CA", "CA2"}, {"  C", 'C', "C", "C"},
        {"  ", ' ', "", ""},         {"", ' ', "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field));
        EXPECT_EQ(lvx::ElementLetter(c.field), c.element);
        EXPECT_EQ(lvx::AtomCode(c.field, 2), c.code2);
        EXPECT_EQ(lvx::AtomCode(c.field, 3), c.code3);
    }
}

TEST(AtomName, StyleRowFollowsTheElementLetter) {
    const struct {
        std::string_view field;
        char letter; // 0: no row
    } cases[] = {
        {"  CA ", 'C'}, {"  SG ", 'S'}, {"  HP4", 'H'}, {"  R  ", 'R'},
        {"  ZN ", 0},   {" CA  ", 0},   {"  ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.field));
        const lvx::ElementStyleRow* row = lvx::ElementStyleOf(c.field);
        if (c.letter == 0) {
            EXPECT_EQ(row, nullptr);
        } else {
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Letter, c.letter);
        }
    }
}

} // namespace
