// What the programs read from an atom's five-character name field: record
// columns 12 to 16, the blank of column 12 and the four-column atom name
// (" N  ", " CA ", " O3*"), kept as AtomName.
#pragma once

#include <cstddef>
#include <string_view>

namespace lvx {

// The element letter: the field's third character (record column 14); a
// blank when the field is cut before it.
constexpr char ElementLetter(std::string_view nameField) {
    constexpr std::size_t kElementAt = 2;
    return nameField.size() > kElementAt ? nameField[kElementAt] : ' ';
}

// The atom code: length characters from the element letter on ("CA", "C ",
// "H4 "); shorter, or empty, where the field is cut, so that a cut field
// matches no full code.
constexpr std::string_view AtomCode(std::string_view nameField, std::size_t length) {
    constexpr std::size_t kCodeAt = 2;
    return nameField.size() > kCodeAt ? nameField.substr(kCodeAt, length) : std::string_view();
}

} // namespace lvx
