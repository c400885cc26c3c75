// Builders of molecule texts for the engine tests.
#pragma once

#include "lorvane/model.h"

#include <charconv>
#include <memory>
#include <string>
#include <string_view>

namespace lvx::test {

inline std::string rightAligned(std::string_view s, std::size_t width) {
    std::string out(s.substr(0, width));
    out.insert(0, width - out.size(), ' ');
    return out;
}

// Fixed three decimals with "." whatever the locale.
inline std::string coordinate(double v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
    return rightAligned(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)), 8);
}

// Columns 1 to 54 of an ATOM record; name is the PDB name from column 14.
inline std::string atomRecord(int serial, std::string_view name, std::string_view res, int resNum,
                              double x, double y, double z) {
    std::string r = "ATOM  " + rightAligned(std::to_string(serial), 5) + "  ";
    std::string n(name.substr(0, 3));
    n.resize(3, ' ');
    r += n + " " + rightAligned(res, 3) + "  " + rightAligned(std::to_string(resNum), 4) + "    " +
         coordinate(x) + coordinate(y) + coordinate(z);
    return r;
}

// Appends a record the way a text grows: one blank, then the 54 columns.
inline void appendRecord(std::string& text, const std::string& record) {
    if (!text.empty()) {
        text.push_back(' ');
    }
    text += record;
}

inline std::unique_ptr<MoleculeModel> newModel() {
    return std::make_unique<MoleculeModel>();
}

} // namespace lvx::test
