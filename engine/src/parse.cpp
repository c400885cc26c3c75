#include "lorvane/parse.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace lvx {

namespace {

bool isNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E';
}

} // namespace

double ReadCoordinate(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    std::string digits;
    while (i < field.size() && isNumberChar(field[i])) {
        digits.push_back(field[i]);
        ++i;
    }
    // Parse by hand so the locale's decimal separator never matters.
    std::size_t k = 0;
    double sign = 1.0;
    if (k < digits.size() && (digits[k] == '+' || digits[k] == '-')) {
        sign = digits[k] == '-' ? -1.0 : 1.0;
        ++k;
    }
    double value = 0.0;
    bool any = false;
    while (k < digits.size() && std::isdigit(static_cast<unsigned char>(digits[k]))) {
        value = value * 10.0 + (digits[k] - '0');
        any = true;
        ++k;
    }
    if (k < digits.size() && digits[k] == '.') {
        ++k;
        double scale = 0.1;
        while (k < digits.size() && std::isdigit(static_cast<unsigned char>(digits[k]))) {
            value += (digits[k] - '0') * scale;
            scale /= 10.0;
            any = true;
            ++k;
        }
    }
    if (!any) {
        return 0.0;
    }
    if (k < digits.size() && (digits[k] == 'e' || digits[k] == 'E')) {
        ++k;
        int expSign = 1;
        if (k < digits.size() && (digits[k] == '+' || digits[k] == '-')) {
            expSign = digits[k] == '-' ? -1 : 1;
            ++k;
        }
        int exponent = 0;
        while (k < digits.size() && std::isdigit(static_cast<unsigned char>(digits[k])) &&
               exponent < 400) {
            exponent = exponent * 10 + (digits[k] - '0');
            ++k;
        }
        double factor = 1.0;
        for (int e = 0; e < exponent; ++e) {
            factor *= 10.0;
        }
        value = expSign > 0 ? value * factor : value / factor;
    }
    return sign * value;
}

std::int16_t ReadResidueNumber(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && field[i] == ' ') {
        ++i;
    }
    int sign = 1;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) {
        sign = field[i] == '-' ? -1 : 1;
        ++i;
    }
    int value = 0;
    while (i < field.size() && std::isdigit(static_cast<unsigned char>(field[i]))) {
        value = value * 10 + (field[i] - '0');
        if (value > 32767) {
            value = 32767;
        }
        ++i;
    }
    return static_cast<std::int16_t>(sign * value);
}

} // namespace lvx
