#include "lvxplatform/forms.h"

#include <QColor>
#include <QFontDatabase>

#include <algorithm>
#include <array>
#include <cmath>

namespace lvx::forms {

int RoundHalfEven(double value) {
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5) {
        return static_cast<int>(down) + 1;
    }
    if (fraction < 0.5) {
        return static_cast<int>(down);
    }
    const int even = static_cast<int>(down);
    return (even % 2 == 0) ? even : even + 1;
}

int TwipsToPixels(double twips) {
    return RoundHalfEven(twips / kTwipsPerPixel);
}

QRect TwipsRect(int leftTwips, int topTwips, int widthTwips, int heightTwips) {
    return {TwipsToPixels(leftTwips), TwipsToPixels(topTwips), TwipsToPixels(widthTwips),
            TwipsToPixels(heightTwips)};
}

namespace {

struct FontSubstitution {
    const char* family;
    const char* face;
};

constexpr std::array<FontSubstitution, 2> kSubstitutions{{
    {"MS Sans Serif", "Liberation Sans"},
    {"MS Serif", "Liberation Serif"},
}};

// The serif face drawn for "Symbol" text once it is turned into Greek.
constexpr const char* kGreekFace = "Liberation Serif";

// The Latin letters of the Symbol font's encoding and the Greek letters it
// draws for them (Adobe Symbol encoding, letters only).
struct SymbolLetter {
    char latin;
    char16_t greek;
};

constexpr std::array<SymbolLetter, 52> kSymbolLetters{{
    {'A', u'\u0391'}, {'B', u'\u0392'}, {'C', u'\u03A7'}, {'D', u'\u0394'}, {'E', u'\u0395'},
    {'F', u'\u03A6'}, {'G', u'\u0393'}, {'H', u'\u0397'}, {'I', u'\u0399'}, {'J', u'\u03D1'},
    {'K', u'\u039A'}, {'L', u'\u039B'}, {'M', u'\u039C'}, {'N', u'\u039D'}, {'O', u'\u039F'},
    {'P', u'\u03A0'}, {'Q', u'\u0398'}, {'R', u'\u03A1'}, {'S', u'\u03A3'}, {'T', u'\u03A4'},
    {'U', u'\u03A5'}, {'V', u'\u03C2'}, {'W', u'\u03A9'}, {'X', u'\u039E'}, {'Y', u'\u03A8'},
    {'Z', u'\u0396'}, {'a', u'\u03B1'}, {'b', u'\u03B2'}, {'c', u'\u03C7'}, {'d', u'\u03B4'},
    {'e', u'\u03B5'}, {'f', u'\u03C6'}, {'g', u'\u03B3'}, {'h', u'\u03B7'}, {'i', u'\u03B9'},
    {'j', u'\u03D5'}, {'k', u'\u03BA'}, {'l', u'\u03BB'}, {'m', u'\u03BC'}, {'n', u'\u03BD'},
    {'o', u'\u03BF'}, {'p', u'\u03C0'}, {'q', u'\u03B8'}, {'r', u'\u03C1'}, {'s', u'\u03C3'},
    {'t', u'\u03C4'}, {'u', u'\u03C5'}, {'v', u'\u03D6'}, {'w', u'\u03C9'}, {'x', u'\u03BE'},
    {'y', u'\u03C8'}, {'z', u'\u03B6'},
}};

} // namespace

void InstallFontSubstitutions() {
    for (const auto& s : kSubstitutions) {
        QFont::insertSubstitution(QString::fromLatin1(s.family), QString::fromLatin1(s.face));
    }
}

bool IsSymbolFamily(std::string_view family) {
    return family == "Symbol";
}

QFont MakeFont(const FontSpec& desc) {
    QFont font;
    if (!desc.family.empty()) {
        const QString family =
            IsSymbolFamily(desc.family)
                ? QString::fromLatin1(kGreekFace)
                : QString::fromUtf8(desc.family.data(), static_cast<qsizetype>(desc.family.size()));
        font.setFamilies({family});
    }
    // Pixel sizes keep text in proportion with the twips layout at any DPI.
    font.setPixelSize(std::max(1, RoundHalfEven(desc.points * 96.0 / 72.0)));
    font.setBold(desc.bold);
    font.setItalic(desc.italic);
    if (desc.underline) {
        font.setUnderline(true);
    }
    if (!desc.kerning) {
        font.setKerning(false);
    }
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QString SymbolText(std::string_view latin) {
    QString out;
    out.reserve(static_cast<qsizetype>(latin.size()));
    for (char c : latin) {
        char16_t mapped = static_cast<unsigned char>(c);
        for (const auto& letter : kSymbolLetters) {
            if (letter.latin == c) {
                mapped = letter.greek;
                break;
            }
        }
        out.append(QChar(mapped));
    }
    return out;
}

QString ShownCaption(const FontSpec& font, std::string_view caption) {
    if (IsSymbolFamily(font.family)) {
        return SymbolText(caption);
    }
    return QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size()));
}

int ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) {
        code |= kLeftButton;
    }
    if (buttons & Qt::RightButton) {
        code |= kRightButton;
    }
    if (buttons & Qt::MiddleButton) {
        code |= kMiddleButton;
    }
    return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
    int code = 0;
    if (modifiers & Qt::ShiftModifier) {
        code |= kShiftKey;
    }
    if (modifiers & Qt::ControlModifier) {
        code |= kCtrlKey;
    }
    if (modifiers & Qt::AltModifier) {
        code |= kAltKey;
    }
    return code;
}

void ApplyPointer(QWidget& widget, MousePointer pointer) {
    switch (pointer) {
    case MousePointer::Default:
        widget.unsetCursor();
        break;
    case MousePointer::Crosshair:
        widget.setCursor(Qt::CrossCursor);
        break;
    case MousePointer::Hourglass:
        widget.setCursor(Qt::WaitCursor);
        break;
    case MousePointer::PointingHand:
        widget.setCursor(Qt::PointingHandCursor);
        break;
    }
}

} // namespace lvx::forms
