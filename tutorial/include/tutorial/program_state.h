// The few variables the tutorial's windows share, and the page turning rule.
#pragma once

#include <QString>

#include <cstdint>

namespace tutorial {

struct ProgramState {
    std::int16_t CurrentPage = 0;
    std::int16_t CurrentAAPage = 0;
    QString MusicFile;
    bool AuthorFromFront = false;
};

inline constexpr std::int16_t kLastPage = 12;
inline constexpr std::int16_t kLastAAPage = 5;

// Page turning wraps from the last page to the first and back.
constexpr std::int16_t NextPageIndex(std::int16_t page, std::int16_t lastPage) {
    return page + 1 > lastPage ? std::int16_t{0} : static_cast<std::int16_t>(page + 1);
}
constexpr std::int16_t PreviousPageIndex(std::int16_t page, std::int16_t lastPage) {
    return page - 1 < 0 ? lastPage : static_cast<std::int16_t>(page - 1);
}

} // namespace tutorial
