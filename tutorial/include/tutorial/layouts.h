// The layout tables of the tutorial's four windows: one row per control, in
// twips, as the windows' designer placed them.
#pragma once

#include "lvxplatform/forms.h"

#include <span>

namespace tutorial {

namespace forms = lvx::forms;

inline constexpr std::uint32_t kMainBack = forms::Rgb(192, 192, 192);
inline constexpr std::uint32_t kFrontBack = forms::Rgb(192, 255, 192);

inline constexpr forms::WindowSpec kMainWindow{
    .caption = "Quarvel - a tutorial on protein structure, from The Quarvel authors",
    .clientWidthTwips = 9720,
    .clientHeightTwips = 7080,
    .backColour = kMainBack,
    .font = {"Arial", 9.75, true},
};

inline constexpr forms::WindowSpec kFrontWindow{
    .caption = "Quarvel",
    .clientWidthTwips = 7920,
    .clientHeightTwips = 6855,
    .backColour = kFrontBack,
    .font = {"Arial", 9.75, true},
    .titleBar = false,
};

inline constexpr forms::WindowSpec kContentWindow{
    .caption = "Quarvel:                                    Contents",
    .clientWidthTwips = 9720,
    .clientHeightTwips = 7080,
    .backColour = forms::kButtonFace,
    .font = {"Arial", 9.75, true},
};

inline constexpr forms::WindowSpec kAuthorWindow{
    .caption = "Quarvel",
    .clientWidthTwips = 7920,
    .clientHeightTwips = 9195,
    .backColour = forms::kButtonFace,
    .font = {"Arial", 9.75, true},
    .titleBar = false,
};

// A place a control is moved to after the load, in twips.
struct TwipsPlace {
    int leftTwips, topTwips, widthTwips, heightTwips;
};

// The print button while a viewer is shown: beside the icon, clear of every
// viewer's note and controls.
inline constexpr TwipsPlace kPrintButtonOverViewer{585, 120, 1575, 375};
// The key panel while a viewer is shown: only Exit, above Back.
inline constexpr TwipsPlace kKeyPanelOverViewer{8580, 100, 975, 450};
// Where the note label ALPHA(6) is put back between notes.
inline constexpr TwipsPlace kNoteRestPlace{1680, 60, 3135, 735};
// The viewers' places after the load.
inline constexpr TwipsPlace kPrintIconHome{1560, 2040, 480, 435};
inline constexpr int kPictureLeftTwips = 2400;
inline constexpr int kCKeyHomeLeftTwips = 8280;
inline constexpr int kCKeyPairLeftTwips = 8020;
// The chapter panel's place while it is open.
inline constexpr int kChapterPanelOpenLeftTwips = 2520;

std::span<const forms::ControlSpec> MainLayout();
// The viewers of QV_main, laid over its pages: built after MainLayout.
std::span<const forms::ControlSpec> ViewerLayout();
std::span<const forms::ControlSpec> FrontLayout();
std::span<const forms::ControlSpec> ContentLayout();
std::span<const forms::ControlSpec> AuthorLayout();

void PlaceTwips(QWidget& widget, const TwipsPlace& place);
// P_Key's place in the table: Exit and Contents side by side.
TwipsPlace KeyPanelHome();
// Print_Doc's place in the table, over the pages.
TwipsPlace PrintButtonHome();

} // namespace tutorial
