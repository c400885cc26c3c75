// The controls of the tutorial's windows, one row each, in the order they lie
// from bottom to top.
#include "tutorial/layouts.h"

#include "tutorial/cards.h"
#include "tutorial/controls.h"
#include "tutorial/links.h"
#include "tutorial/page_content.h"

#include <array>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace tutorial {

using forms::Align;
using forms::ControlKind;
using forms::ControlSpec;
using forms::Look;
using forms::MousePointer;
using forms::Rgb;

namespace {

constexpr std::uint32_t kPageBack = Rgb(255, 255, 224);
constexpr forms::FontSpec kCounterFont{"Courier New", 9, true};
constexpr forms::FontSpec kListFont{"MS Serif", 8.25, true};
constexpr forms::FontSpec kNoteFont{"MS Sans Serif", 9.75, true};
constexpr forms::FontSpec kPrintFont{"Arial", 8.25, true};
constexpr forms::FontSpec kFrontTitleFont{"Times New Roman", 20, true};
constexpr forms::FontSpec kVersionFont{"Arial", 6.75, true};
constexpr forms::FontSpec kHeadingFont{"Times New Roman", 18, true};
constexpr forms::FontSpec kAuthorLineFont{"Arial", 8.25};

// Texts of the front and author windows: neutral placeholders for people,
// places and notices.
constexpr std::string_view kAuthorName = "The Quarvel authors";
constexpr std::string_view kNoticeLine = "Proteins in three dimensions";
constexpr std::string_view kPublisher = "Published by the Quarvel project";
constexpr std::string_view kAddress = "Contact: the project's home page";

// --- QV_main -----------------------------------------------------------------

constexpr ControlSpec EdgeLine(int index, int x1, int y1, int x2, int y2) {
    return {.kind = ControlKind::Line,
            .name = "Line1",
            .index = index,
            .leftTwips = x1,
            .topTwips = y1,
            .widthTwips = x2,
            .heightTwips = y2};
}

// A tutorial page: its body and overlays are laid in it from the page texts.
constexpr ControlSpec PageFrame(int k) {
    return {.kind = ControlKind::Container,
            .name = "Frame1",
            .index = k,
            .leftTwips = 140,
            .topTwips = 840,
            .widthTwips = kPageWidthTwips,
            .heightTwips = kPageHeightTwips,
            .backColour = kPageBack,
            .visible = false};
}

constexpr ControlSpec AminoAcidPage(int k, std::string_view caption) {
    return {.kind = ControlKind::Frame,
            .name = "Frame3D1",
            .index = k,
            .leftTwips = 5100,
            .topTwips = 840,
            .widthTwips = 4455,
            .heightTwips = 6135,
            .caption = caption,
            .backColour = kMainBack,
            .visible = false};
}

constexpr ControlSpec NoteLabel(int k, std::string_view caption) {
    return {.kind = ControlKind::Label,
            .name = "ALPHA",
            .index = k,
            .leftTwips = 1880,
            .topTwips = 110,
            .widthTwips = 3135,
            .heightTwips = 735,
            .caption = caption,
            .font = kNoteFont,
            .visible = false,
            .align = Align::Left,
            .border = true,
            .transparent = true};
}

constexpr ControlSpec kWindowRows[] = {
    EdgeLine(0, 45, 45, 9675, 45),
    EdgeLine(1, 45, 7035, 9675, 7035),
    EdgeLine(2, 45, 45, 45, 7035),
    EdgeLine(3, 9675, 45, 9675, 7035),
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .leftTwips = 90,
     .topTwips = 90,
     .widthTwips = 480,
     .heightTwips = 480},
    PageFrame(0),
    PageFrame(1),
    PageFrame(2),
    PageFrame(3),
    PageFrame(4),
    PageFrame(5),
    PageFrame(6),
    PageFrame(7),
    PageFrame(8),
    PageFrame(9),
    PageFrame(10),
    PageFrame(11),
    PageFrame(12),
    AminoAcidPage(0, "HYDROPHOBIC: ALIPHATIC Amino Acids"),
    AminoAcidPage(1, " HYDROPHOBIC: AROMATIC Amino Acids"),
    AminoAcidPage(2, "HYDROPHILIC: BASIC Amino Acids"),
    AminoAcidPage(3, "HYDROPHILIC: ACIDIC  Amino Acids"),
    AminoAcidPage(4, "HYDROPHILIC: UNIONIZED Amino Acids"),
    AminoAcidPage(5, "IMINO and UNCALSSIFIED Amino Acids"),
    {.kind = ControlKind::Image,
     .name = "Image11",
     .leftTwips = 80,
     .topTwips = 435,
     .widthTwips = 480,
     .heightTwips = 480,
     .visible = false},
    {.kind = ControlKind::Image,
     .name = "Image9",
     .leftTwips = 920,
     .topTwips = 435,
     .widthTwips = 480,
     .heightTwips = 480,
     .visible = false},
    {.kind = ControlKind::Label,
     .name = "Page_Counter",
     .leftTwips = 600,
     .topTwips = 540,
     .widthTwips = 255,
     .heightTwips = 255,
     .font = kCounterFont,
     .visible = false,
     .align = Align::Centre,
     .transparent = true},
    {.kind = ControlKind::Combo,
     .name = "Page_Scroll",
     .leftTwips = 560,
     .topTwips = 510,
     .widthTwips = 735,
     .heightTwips = 315,
     .backColour = Rgb(192, 255, 255),
     .font = kListFont,
     .visible = false},
    {.kind = ControlKind::Panel,
     .name = "P_Key",
     .leftTwips = 7620,
     .topTwips = 100,
     .widthTwips = 1935,
     .heightTwips = 450,
     .visible = false},
    {.kind = ControlKind::Command,
     .name = "P_Exit",
     .container = "P_Key",
     .leftTwips = 120,
     .topTwips = 75,
     .widthTwips = 735,
     .heightTwips = 300,
     .caption = "Exit"},
    {.kind = ControlKind::Command,
     .name = "P_content",
     .container = "P_Key",
     .leftTwips = 960,
     .topTwips = 75,
     .widthTwips = 945,
     .heightTwips = 300,
     .caption = "Contents"},
    {.kind = ControlKind::Panel,
     .name = "P_Go_Back",
     .leftTwips = 8580,
     .topTwips = 580,
     .widthTwips = 975,
     .heightTwips = 450,
     .visible = false},
    {.kind = ControlKind::Command,
     .name = "Go_Back",
     .container = "P_Go_Back",
     .leftTwips = 120,
     .topTwips = 75,
     .widthTwips = 735,
     .heightTwips = 300,
     .caption = "Back"},
    {.kind = ControlKind::Frame,
     .name = "Key_Panel",
     .leftTwips = 4365,
     .topTwips = 4320,
     .widthTwips = 735,
     .heightTwips = 2655,
     .backColour = kMainBack,
     .visible = false},
    {.kind = ControlKind::Text,
     .name = "USENot",
     .leftTwips = 8520,
     .topTwips = 3960,
     .widthTwips = 975,
     .heightTwips = 285,
     .backColour = Rgb(255, 255, 255)},
    NoteLabel(5, "Some amino acids have more than one carboxyl group (see Acidic amino acids)."),
    NoteLabel(6, "Some amino acids have more than one amino group (see Basic amino acids)."),
    // Shown and hidden by a double click on the window, for printing.
    {.kind = ControlKind::Command,
     .name = "Print_Doc",
     .leftTwips = 5160,
     .topTwips = 120,
     .widthTwips = 1575,
     .heightTwips = 375,
     .caption = "Print Document",
     .font = kPrintFont,
     .visible = false},
};

// --- QV_main: the viewers -------------------------------------------------------

constexpr forms::FontSpec kSmallButtonFont{"Arial", 6.75, true};
constexpr forms::FontSpec kHelixNoteFont{"Times New Roman", 8.25, true, false, false, false};
constexpr forms::FontSpec kGreekFont{"Symbol", 8.5, false, false, false, false};

// A button picture of the viewers, 480 wide; 360 high, so that the boxes
// stacked 360 apart do not cover each other.
constexpr ControlSpec ViewerButton(std::string_view name, int index, int top) {
    return {.kind = ControlKind::Image,
            .name = name,
            .index = index,
            .leftTwips = 1560,
            .topTwips = top,
            .widthTwips = 480,
            .heightTwips = 360,
            .visible = false,
            .stretch = false,
            .pointer = MousePointer::PointingHand};
}

// A structure box in P_Img_Hldr: the 400 x 400 frames at their natural size.
constexpr ControlSpec StructureBox(std::string_view name, int side) {
    return {.kind = ControlKind::Image,
            .name = name,
            .container = "P_Img_Hldr",
            .leftTwips = 30,
            .topTwips = 20,
            .widthTwips = side,
            .heightTwips = side,
            .visible = false,
            .stretch = false,
            .border = true};
}

constexpr ControlSpec HiddenPicture(std::string_view name) {
    return {.kind = ControlKind::Image,
            .name = name,
            .widthTwips = 480,
            .heightTwips = 480,
            .visible = false,
            .stretch = false};
}

constexpr ControlSpec ResetPanel(std::string_view name, std::string_view caption) {
    return {.kind = ControlKind::Panel,
            .name = name,
            .leftTwips = 1320,
            .topTwips = 4560,
            .widthTwips = 840,
            .heightTwips = 495,
            .caption = caption,
            .font = kSmallButtonFont,
            .visible = false};
}

constexpr ControlSpec GreekLabel(int index) {
    return {.kind = ControlKind::Label,
            .name = "ALPHA",
            .index = index,
            .widthTwips = 180,
            .heightTwips = 240,
            .caption = "a",
            .font = kGreekFont,
            .visible = false,
            .align = Align::Left,
            .transparent = true};
}

constexpr ControlSpec kViewerLayout[] = {
    HiddenPicture("SilkWorm"),
    HiddenPicture("LCasei"),
    HiddenPicture("P_fibril"),
    HiddenPicture("M_fibril"),
    {.kind = ControlKind::Panel,
     .name = "P_Img_Hldr",
     .leftTwips = 2160,
     .topTwips = 840,
     .widthTwips = 6105,
     .heightTwips = 6075,
     .visible = false},
    StructureBox("IMG_TET", 6030),
    StructureBox("IMG_PEPTIDE", 6045),
    StructureBox("Image5", 6045),
    {.kind = ControlKind::Panel,
     .name = "P_Pf_Mf",
     .leftTwips = 3000,
     .topTwips = 1200,
     .widthTwips = 6540,
     .heightTwips = 4740,
     .visible = false},
    // Its design size is the protofibril drawing's, so that drawing is shown
    // at its own size while the box still stretches.
    {.kind = ControlKind::Image,
     .name = "Pf_Mf_img",
     .container = "P_Pf_Mf",
     .leftTwips = 120,
     .topTwips = 120,
     .widthTwips = 6300,
     .heightTwips = 4500,
     .border = true},
    {.kind = ControlKind::Frame,
     .name = "Sterio",
     .leftTwips = 2160,
     .topTwips = 1800,
     .widthTwips = 5055,
     .heightTwips = 2775,
     .backColour = kMainBack,
     .visible = false},
    {.kind = ControlKind::Image,
     .name = "IMG_str",
     .index = 0,
     .container = "Sterio",
     .leftTwips = 240,
     .topTwips = 360,
     .widthTwips = 2175,
     .heightTwips = 2175},
    {.kind = ControlKind::Image,
     .name = "IMG_str",
     .index = 1,
     .container = "Sterio",
     .leftTwips = 2640,
     .topTwips = 360,
     .widthTwips = 2175,
     .heightTwips = 2175},
    {.kind = ControlKind::Image,
     .name = "Mirror",
     .container = "Sterio",
     .leftTwips = 4510,
     .topTwips = 240,
     .widthTwips = 105,
     .heightTwips = 3700,
     .visible = false},
    {.kind = ControlKind::Panel,
     .name = "P_Waals",
     .leftTwips = 1575,
     .topTwips = 4560,
     .widthTwips = 600,
     .heightTwips = 495,
     .font = kSmallButtonFont,
     .visible = false},
    ResetPanel("Reset_Zwitterion", "    Reset zwitterion"),
    ResetPanel("Reset_Peptide", "  Reset     Peptide"),
    ResetPanel("Reset_Alpha", "  Reset     Alpha"),
    {.kind = ControlKind::Image,
     .name = "C_Key",
     .leftTwips = 8280,
     .topTwips = 5565,
     .widthTwips = 1275,
     .heightTwips = 1380,
     .visible = false,
     .border = true},
    {.kind = ControlKind::Image,
     .name = "Image7",
     .leftTwips = 1560,
     .topTwips = 2040,
     .widthTwips = 480,
     .heightTwips = 435,
     .visible = false,
     .stretch = false,
     .pointer = MousePointer::PointingHand},
    ViewerButton("Image10", -1, 2520),
    ViewerButton("Image4", 4, 3000),
    ViewerButton("Image3", 4, 3360),
    ViewerButton("Image4", 3, 3840),
    ViewerButton("Image3", 3, 4200),
    // Its text is the alpha helix's side note, laid out when it is shown.
    {.kind = ControlKind::Label,
     .name = "Helix_LB",
     .leftTwips = 60,
     .topTwips = 5310,
     .widthTwips = 2040,
     .heightTwips = 1605,
     .backColour = kMainBack,
     .font = kHelixNoteFont,
     .visible = false,
     .align = Align::Left,
     .border = true},
    GreekLabel(12),
    GreekLabel(7),
    GreekLabel(14),
    GreekLabel(18),
    GreekLabel(19),
};

// --- QV_main: the amino-acid cards and their key panel ---------------------

constexpr forms::FontSpec kCardNameFont{"Arial", 8.25, true};
constexpr forms::FontSpec kDescriptionFont{"MS Serif", 8};

// A card: its amino-acid page and, in twips inside that page, the places of
// its picture, its name and its description box.
struct CardPlace {
    int id;
    int page;
    int pictureLeft, pictureTop;
    int nameLeft, nameTop;
    int boxLeft, boxTop;
};

constexpr CardPlace kCardPlaces[] = {
    {0, 1, 240, 960, 240, 2640, 120, 240},       {1, 1, 2400, 960, 2400, 2640, 2280, 240},
    {2, 1, 1200, 3960, 1200, 5640, 1080, 3240},  {3, 2, 240, 960, 240, 2640, 120, 240},
    {4, 2, 2400, 960, 2400, 2640, 2280, 240},    {5, 2, 1320, 3960, 1320, 5640, 1200, 3240},
    {6, 0, 240, 960, 240, 2640, 120, 240},       {7, 0, 2280, 960, 2280, 2640, 2160, 240},
    {8, 0, 4320, 960, 4320, 2640, 4200, 240},    {9, 0, 1080, 3960, 1080, 5640, 960, 3240},
    {10, 0, 3480, 3960, 3480, 5640, 3360, 3240}, {11, 3, 240, 960, 240, 2640, 120, 240},
    {12, 3, 2400, 960, 2400, 2640, 2280, 240},   {13, 3, 240, 3960, 240, 5640, 120, 3240},
    {14, 3, 2400, 3960, 2400, 5640, 2280, 3240}, {15, 4, 240, 960, 240, 2640, 120, 240},
    {16, 4, 2400, 960, 2400, 2640, 2280, 240},   {17, 4, 1320, 3960, 1320, 5640, 1200, 3240},
    {18, 5, 1320, 960, 1320, 2640, 1200, 240},   {20, 5, 1320, 3960, 1320, 5640, 1200, 3240},
};

constexpr int kCardRowsPerCard = 4;

// The two cards of the first page that show only while it is widened.
constexpr bool ShownOnlyWidened(int id) {
    return id == 8 || id == 10;
}

constexpr std::array<ControlSpec, std::size(kCardPlaces) * kCardRowsPerCard> CardRows() {
    std::array<ControlSpec, std::size(kCardPlaces) * kCardRowsPerCard> rows{};
    std::size_t n = 0;
    for (const CardPlace& c : kCardPlaces) {
        const bool shown = !ShownOnlyWidened(c.id);
        rows[n++] = {.kind = ControlKind::Image,
                     .name = "Image1",
                     .index = c.id,
                     .container = "Frame3D1",
                     .containerIndex = c.page,
                     .leftTwips = c.pictureLeft,
                     .topTwips = c.pictureTop,
                     .widthTwips = 1815,
                     .heightTwips = 1575,
                     .visible = shown,
                     .stretch = true,
                     .border = true};
        rows[n++] = {.kind = ControlKind::Label,
                     .name = "Label1",
                     .index = c.id,
                     .container = "Frame3D1",
                     .containerIndex = c.page,
                     .leftTwips = c.nameLeft,
                     .topTwips = c.nameTop,
                     .widthTwips = 1815,
                     .heightTwips = 375,
                     .backColour = kMainBack,
                     .font = kCardNameFont,
                     .visible = shown,
                     .align = Align::Left};
        // Keeps the description while the box shows it or not.
        rows[n++] = {.kind = ControlKind::Label,
                     .name = "Label2",
                     .index = c.id,
                     .container = "Frame3D1",
                     .containerIndex = c.page,
                     .leftTwips = c.nameLeft,
                     .topTwips = c.nameTop,
                     .widthTwips = 1815,
                     .heightTwips = 375,
                     .visible = false};
        rows[n++] = {.kind = ControlKind::TextArea,
                     .name = "Text1",
                     .index = c.id,
                     .container = "Frame3D1",
                     .containerIndex = c.page,
                     .leftTwips = c.boxLeft,
                     .topTwips = c.boxTop,
                     .widthTwips = 2055,
                     .heightTwips = 615,
                     .backColour = kPageBack,
                     .foreColour = Rgb(0, 0, 255),
                     .font = kDescriptionFont,
                     .visible = shown && c.page == 1,
                     .border = true};
    }
    return rows;
}

constexpr ControlSpec KeyButton(std::string_view name, int index, int left, int top, int width,
                                int height) {
    return {.kind = ControlKind::Image,
            .name = name,
            .index = index,
            .container = "Key_Panel",
            .leftTwips = left,
            .topTwips = top,
            .widthTwips = width,
            .heightTwips = height,
            .stretch = true};
}

constexpr ControlSpec kCardKeyRows[] = {
    KeyButton("Image6", 4, 120, 240, 480, 480),
    KeyButton("Image4", 6, 120, 720, 480, 360),
    KeyButton("Image3", 6, 120, 1080, 480, 360),
    KeyButton("Image8", -1, 120, 1680, 480, 480),
    KeyButton("Image2", 1, 40, 2280, 240, 240),
    KeyButton("Image2", 0, 440, 2280, 240, 240),
    {.kind = ControlKind::Panel,
     .name = "Enlarge",
     .container = "Frame3D1",
     .containerIndex = 0,
     .leftTwips = 60,
     .topTwips = 5820,
     .widthTwips = 735,
     .heightTwips = 255,
     .caption = "Enlarge",
     .font = kCardNameFont},
};

template <std::size_t N>
constexpr std::array<ControlSpec, N>
JoinRows(std::initializer_list<std::span<const ControlSpec>> parts) {
    std::array<ControlSpec, N> rows{};
    std::size_t n = 0;
    for (const auto part : parts) {
        for (const ControlSpec& row : part) {
            rows[n++] = row;
        }
    }
    return rows;
}

constexpr auto kCardRows = CardRows();

constexpr auto kMainLayout =
    JoinRows<std::size(kWindowRows) + kCardRows.size() + std::size(kCardKeyRows)>(
        {kWindowRows, kCardRows, kCardKeyRows});

// --- QV_Front ----------------------------------------------------------------

constexpr ControlSpec FrontPanel(std::string_view name, int left, int top, int width, int height,
                                 std::string_view caption) {
    return {.kind = ControlKind::Panel,
            .name = name,
            .container = "Panel3D1",
            .leftTwips = left,
            .topTwips = top,
            .widthTwips = width,
            .heightTwips = height,
            .caption = caption};
}

constexpr ControlSpec SlideHolder(std::string_view name, int left) {
    return {.kind = ControlKind::Panel,
            .name = name,
            .container = "Panel3D1",
            .leftTwips = left,
            .topTwips = 120,
            .widthTwips = 1500,
            .heightTwips = 1395,
            .look = Look::Pressed};
}

constexpr ControlSpec SlideBox(int index, std::string_view holder) {
    return {.kind = ControlKind::Image,
            .name = "Image1",
            .index = index,
            .container = holder,
            .leftTwips = 45,
            .topTwips = 47,
            .widthTwips = 1410,
            .heightTwips = 1300,
            .border = true};
}

constexpr ControlSpec kFrontLayout[] = {
    {.kind = ControlKind::Panel,
     .name = "Panel3D1",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 7920,
     .heightTwips = 6855,
     .backColour = kFrontBack},
    SlideHolder("Panel3D3", 120),
    SlideBox(0, "Panel3D3"),
    SlideHolder("Panel3D2", 6315),
    SlideBox(1, "Panel3D2"),
    {.kind = ControlKind::Panel,
     .name = "Title",
     .container = "Panel3D1",
     .leftTwips = 1635,
     .topTwips = 2040,
     .widthTwips = 4605,
     .heightTwips = 1845,
     .caption = "Quarvel (QV)",
     .font = kFrontTitleFont,
     .align = Align::CentreTop},
    {.kind = ControlKind::Panel,
     .name = "Panel3D5",
     .container = "Title",
     .leftTwips = 2640,
     .topTwips = 1440,
     .widthTwips = 975,
     .heightTwips = 195,
     .caption = "Version 2.0",
     .font = kVersionFont},
    {.kind = ControlKind::Image,
     .name = "QV_Icon",
     .container = "Title",
     .leftTwips = 960,
     .topTwips = 720,
     .widthTwips = 960,
     .heightTwips = 960},
    {.kind = ControlKind::Panel,
     .name = "By",
     .container = "Panel3D1",
     .leftTwips = 2100,
     .topTwips = 4080,
     .widthTwips = 375,
     .heightTwips = 255,
     .caption = "By",
     .backColour = kFrontBack,
     .look = Look::Flat},
    {.kind = ControlKind::Panel,
     .name = "Author_Lb",
     .container = "Panel3D1",
     .leftTwips = 2520,
     .topTwips = 4320,
     .widthTwips = 3015,
     .heightTwips = 375,
     .caption = kAuthorName,
     .pointer = MousePointer::PointingHand},
    FrontPanel("Panel3D4", 2520, 4920, 3015, 375, kNoticeLine),
    FrontPanel("Host", 1560, 5520, 5175, 615, kPublisher),
    FrontPanel("SSPanel1", 1560, 6120, 5175, 375, kAddress),
    {.kind = ControlKind::Image,
     .name = "Get_in",
     .container = "Panel3D1",
     .leftTwips = 7360,
     .topTwips = 6280,
     .widthTwips = 480,
     .heightTwips = 480,
     .pointer = MousePointer::PointingHand},
    {.kind = ControlKind::Command,
     .name = "Print_Doc",
     .container = "Panel3D1",
     .leftTwips = 3000,
     .topTwips = 240,
     .widthTwips = 1575,
     .heightTwips = 375,
     .caption = "Print Document",
     .visible = false},
};

// --- Content -----------------------------------------------------------------

// The caption cell of an entry: index 0 when the entry also has a page cell,
// -1 when it stands alone.
constexpr ControlSpec EntryCell(std::string_view name, int index, int column, int top,
                                std::string_view caption, int height = 255) {
    return {.kind = ControlKind::Panel,
            .name = name,
            .index = index,
            .container = "Panel3D1",
            .containerIndex = column,
            .leftTwips = 120,
            .topTwips = top,
            .widthTwips = 3735,
            .heightTwips = height,
            .caption = caption,
            .align = Align::Left};
}

constexpr ControlSpec PageCell(std::string_view name, int column, int top, std::string_view page) {
    return {.kind = ControlKind::Panel,
            .name = name,
            .index = 1,
            .container = "Panel3D1",
            .containerIndex = column,
            .leftTwips = 3840,
            .topTwips = top,
            .widthTwips = 735,
            .heightTwips = 255,
            .caption = page};
}

constexpr ControlSpec kContentLayout[] = {
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .leftTwips = 80,
     .topTwips = 80,
     .widthTwips = 480,
     .heightTwips = 480},
    {.kind = ControlKind::Panel,
     .name = "P3D_AP",
     .leftTwips = 2640,
     .topTwips = 720,
     .widthTwips = 4680,
     .heightTwips = 6135,
     .caption = "        Amino Acids          and  Proteins",
     .font = kHeadingFont,
     .visible = false},
    {.kind = ControlKind::Panel,
     .name = "Panel3D1",
     .index = 0,
     .leftTwips = 120,
     .topTwips = 720,
     .widthTwips = 4680,
     .heightTwips = 6135,
     .caption = " Contents                                                       1",
     .align = Align::LeftTop},
    {.kind = ControlKind::Panel,
     .name = "Panel3D1",
     .index = 1,
     .leftTwips = 4920,
     .topTwips = 720,
     .widthTwips = 4695,
     .heightTwips = 6135,
     .caption = " Contents                                                       2",
     .align = Align::LeftTop},
    {.kind = ControlKind::Panel,
     .name = "FrontPage",
     .container = "Panel3D1",
     .containerIndex = 0,
     .leftTwips = 120,
     .topTwips = 720,
     .widthTwips = 3735,
     .heightTwips = 255,
     .caption = "Front Page",
     .align = Align::Left,
     .pointer = MousePointer::PointingHand},
    EntryCell("P_A_Author", -1, 0, 1080, "About the Author"),
    EntryCell("P_HowTS", -1, 0, 1485, "How to use Quarvel"),
    EntryCell("Panel3D2", -1, 0, 1965, "Chapter 1: Amino acids and Proteins"),
    EntryCell("Panel3D3", 0, 0, 2520, " Amino acids  "),
    PageCell("Panel3D3", 0, 2520, "1"),
    EntryCell("Panel3D4", 0, 0, 2955, " Proteins"),
    PageCell("Panel3D4", 0, 2955, "2"),
    EntryCell("Panel3D5", 0, 0, 3360, " Peptide bonds"),
    PageCell("Panel3D5", 0, 3360, "3"),
    EntryCell("Panel3D6", 0, 0, 3765, " Protein organisation levels"),
    PageCell("Panel3D6", 0, 3765, "3"),
    EntryCell("Panel3D7", 0, 0, 4200, " Secondary structure"),
    PageCell("Panel3D7", 0, 4200, "3"),
    EntryCell("Panel3D8", 0, 0, 4635, " Tertiary stucture"),
    PageCell("Panel3D8", 0, 4635, "6"),
    EntryCell("Panel3D12", 0, 0, 5085, " Quaternary Structure"),
    PageCell("Panel3D12", 0, 5085, "7"),
    EntryCell("Panel3D13", 0, 0, 5520, " Protein stability"),
    PageCell("Panel3D13", 0, 5520, "8"),
    EntryCell("Panel3D9", 0, 1, 960, " Hydrogen bonds"),
    PageCell("Panel3D9", 1, 960, "8"),
    EntryCell("Panel3D10", 0, 1, 1440, " Ionic interactions"),
    PageCell("Panel3D10", 1, 1440, "9"),
    EntryCell("Panel3D14", 0, 1, 1920, " van der Waals forces"),
    PageCell("Panel3D14", 1, 1920, "10"),
    EntryCell("Panel3D11", 0, 1, 2400, " Dipole-Dipole interactions"),
    PageCell("Panel3D11", 1, 2400, "10"),
    EntryCell("Panel3D15", 0, 1, 2880, " Dipole-induced dipole interactions"),
    PageCell("Panel3D15", 1, 2880, "11"),
    EntryCell("Panel3D16", 0, 1, 3360,
              " Induced dipole-induced dipole                       interactions", 510),
    PageCell("Panel3D16", 1, 3360, "12"),
    EntryCell("Panel3D17", 0, 1, 4080, " Disulfide bonds"),
    PageCell("Panel3D17", 1, 4080, "13"),
    EntryCell("Music", -1, 1, 4485, " Play background music"),
    EntryCell("C_Exit", -1, 1, 4965, " Exit"),
    // The music browser; its three lists are added by the window.
    {.kind = ControlKind::Panel,
     .name = "P_Dir_Holder",
     .container = "Panel3D1",
     .containerIndex = 1,
     .leftTwips = 2760,
     .topTwips = 360,
     .widthTwips = 1830,
     .heightTwips = 4500,
     .caption = "Load Music",
     .visible = false,
     .align = Align::CentreTop},
    {.kind = ControlKind::Command,
     .name = "Hide_bt",
     .container = "P_Dir_Holder",
     .leftTwips = 600,
     .topTwips = 4140,
     .widthTwips = 735,
     .heightTwips = 300,
     .caption = "Hide"},
    {.kind = ControlKind::Command,
     .name = "Print_Doc",
     .leftTwips = 3960,
     .topTwips = 120,
     .widthTwips = 1575,
     .heightTwips = 375,
     .caption = "Print Document",
     .visible = false},
};

// --- Author_frm --------------------------------------------------------------

constexpr ControlSpec Bullet(int index, int top) {
    return {.kind = ControlKind::Image,
            .name = "Image1",
            .index = index,
            .container = "Panel3D1",
            .leftTwips = 3405,
            .topTwips = top,
            .widthTwips = 300,
            .heightTwips = 225};
}

constexpr ControlSpec AuthorLine(int index, int top, std::string_view text) {
    return {.kind = ControlKind::Panel,
            .name = "Line",
            .index = index,
            .container = "Panel3D1",
            .leftTwips = 3705,
            .topTwips = top,
            .widthTwips = 4095,
            .heightTwips = 255,
            .caption = text,
            .font = kAuthorLineFont,
            .align = Align::Left};
}

constexpr ControlSpec kAuthorLayout[] = {
    {.kind = ControlKind::Panel,
     .name = "Panel3D1",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 7920,
     .heightTwips = 9195},
    {.kind = ControlKind::Panel,
     .name = "Title",
     .container = "Panel3D1",
     .leftTwips = 2160,
     .topTwips = 120,
     .widthTwips = 3735,
     .heightTwips = 660,
     .caption = "Author in breif",
     .font = kHeadingFont},
    {.kind = ControlKind::Panel,
     .name = "Author",
     .container = "Panel3D1",
     .leftTwips = 120,
     .topTwips = 1160,
     .widthTwips = 3255,
     .heightTwips = 4815,
     .caption = kAuthorName,
     .align = Align::CentreBottom},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .index = 0,
     .container = "Author",
     .leftTwips = 240,
     .topTwips = 240,
     .widthTwips = 2775,
     .heightTwips = 3975},
    {.kind = ControlKind::Panel,
     .name = "Panel3D8",
     .container = "Panel3D1",
     .leftTwips = 3480,
     .topTwips = 900,
     .widthTwips = 2415,
     .heightTwips = 255,
     .caption = "Qualifications",
     .look = Look::Flat},
    {.kind = ControlKind::Panel,
     .name = "Panel3D7",
     .container = "Panel3D1",
     .leftTwips = 3480,
     .topTwips = 2400,
     .widthTwips = 2415,
     .heightTwips = 255,
     .caption = "Professional Experience",
     .look = Look::Flat},
    Bullet(1, 1155),
    AuthorLine(1, 1140, "The Quarvel authors studied biochemistry"),
    Bullet(2, 1515),
    AuthorLine(2, 1500, "They went on to study structural biology"),
    Bullet(3, 1875),
    AuthorLine(3, 1860, "They are qualified teachers"),
    Bullet(4, 2655),
    AuthorLine(4, 2640, "They teach protein structure"),
    Bullet(5, 3415),
    AuthorLine(5, 3400, "They work with molecular graphics"),
    Bullet(6, 4175),
    AuthorLine(6, 4160, "They write course material"),
    Bullet(7, 4935),
    AuthorLine(7, 4920, "They have studied enzymes in the laboratory"),
    Bullet(8, 5695),
    AuthorLine(8, 5680, "They supervise student projects"),
    Bullet(9, 6455),
    AuthorLine(9, 6440, "They review teaching software"),
    Bullet(10, 7215),
    AuthorLine(10, 7200, "They give talks on protein folding"),
    {.kind = ControlKind::Image,
     .name = "QV_Icon",
     .container = "Panel3D1",
     .leftTwips = 120,
     .topTwips = 120,
     .widthTwips = 960,
     .heightTwips = 960},
    {.kind = ControlKind::Image,
     .name = "Get_in",
     .container = "Panel3D1",
     .leftTwips = 1560,
     .topTwips = 6240,
     .widthTwips = 480,
     .heightTwips = 480,
     .pointer = MousePointer::PointingHand},
};

// --- binding the tables' controls to the windows' structs ------------------

using forms::ControlRow;
using forms::RowOf;
using forms::RowsOf;

// Members of a control array at the given indices.
template <typename T, std::size_t M>
consteval std::array<ControlRow<T>, M> RowsAt(std::span<const ControlSpec> table,
                                              std::string_view name, std::array<int, M> indices) {
    std::array<ControlRow<T>, M> rows{};
    for (std::size_t k = 0; k < M; ++k) {
        rows[k] = RowOf<T>(table, name, indices[k]);
    }
    return rows;
}

template <typename T, std::size_t N, std::size_t M>
void BindMembers(ControlArray<T, N>& array, const forms::Controls& built,
                 const std::array<ControlRow<T>, M>& rows) {
    for (const ControlRow<T>& row : rows) {
        array.Set(row.index, built.Get(row));
    }
}

constexpr std::array<int, std::size(kCardPlaces)> CardIds() {
    std::array<int, std::size(kCardPlaces)> ids{};
    for (std::size_t k = 0; k < ids.size(); ++k) {
        ids[k] = kCardPlaces[k].id;
    }
    return ids;
}
constexpr auto kCardIds = CardIds();

ContentEntry Entry(const forms::Controls& built,
                   const std::array<ControlRow<forms::ThreedPanel>, 2>& cells) {
    return {&built.Get(cells[0]), &built.Get(cells[1])};
}

consteval TwipsPlace DesignPlace(std::span<const ControlSpec> table, std::string_view name) {
    for (const ControlSpec& row : table) {
        if (row.name == name) {
            return {row.leftTwips, row.topTwips, row.widthTwips, row.heightTwips};
        }
    }
    throw std::logic_error("the table has no control of that name");
}

} // namespace

MainControls BindMainControls(const forms::Controls& main, const forms::Controls& viewers) {
    using forms::ImageBox;
    using forms::Label;
    using forms::ThreedCommand;
    using forms::ThreedFrame;
    using forms::ThreedPanel;
    constexpr std::span<const ControlSpec> kMain = kMainLayout;
    constexpr std::span<const ControlSpec> kView = kViewerLayout;
    MainControls c;
    BindMembers(c.Line1, main, RowsOf<forms::LineShape, 4>(kMain, "Line1"));
    c.LVX_Icon = &main.Get(RowOf<ImageBox>(kMain, "LVX_Icon"));
    BindMembers(c.Frame1, main, RowsOf<QWidget, kPageCount>(kMain, "Frame1"));
    BindMembers(c.Frame3D1, main, RowsOf<ThreedFrame, kAAPageCount>(kMain, "Frame3D1"));
    c.Image11 = &main.Get(RowOf<ImageBox>(kMain, "Image11"));
    c.Image9 = &main.Get(RowOf<ImageBox>(kMain, "Image9"));
    c.Page_Counter = &main.Get(RowOf<Label>(kMain, "Page_Counter"));
    c.Page_Scroll = &main.Get(RowOf<forms::ComboBox>(kMain, "Page_Scroll"));
    c.P_Key = &main.Get(RowOf<ThreedPanel>(kMain, "P_Key"));
    c.P_Exit = &main.Get(RowOf<ThreedCommand>(kMain, "P_Exit"));
    c.P_content = &main.Get(RowOf<ThreedCommand>(kMain, "P_content"));
    c.P_Go_Back = &main.Get(RowOf<ThreedPanel>(kMain, "P_Go_Back"));
    c.Go_Back = &main.Get(RowOf<ThreedCommand>(kMain, "Go_Back"));
    c.Key_Panel = &main.Get(RowOf<ThreedFrame>(kMain, "Key_Panel"));
    c.USENot = &main.Get(RowOf<forms::TextBox>(kMain, "USENot"));
    BindMembers(c.ALPHA, main, RowsAt<Label>(kMain, "ALPHA", std::array{5, 6}));
    c.Print_Doc = &main.Get(RowOf<ThreedCommand>(kMain, "Print_Doc"));

    BindMembers(c.Image1, main, RowsAt<ImageBox>(kMain, "Image1", kCardIds));
    BindMembers(c.Label1, main, RowsAt<Label>(kMain, "Label1", kCardIds));
    BindMembers(c.Label2, main, RowsAt<Label>(kMain, "Label2", kCardIds));
    BindMembers(c.Text1, main, RowsAt<forms::TextArea>(kMain, "Text1", kCardIds));
    BindMembers(c.Image6, main, RowsAt<ImageBox>(kMain, "Image6", std::array{4}));
    BindMembers(c.Image4, main, RowsAt<ImageBox>(kMain, "Image4", std::array{6}));
    BindMembers(c.Image3, main, RowsAt<ImageBox>(kMain, "Image3", std::array{6}));
    c.Image8 = &main.Get(RowOf<ImageBox>(kMain, "Image8"));
    BindMembers(c.Image2, main, RowsOf<ImageBox, 2>(kMain, "Image2"));
    c.Enlarge = &main.Get(RowOf<ThreedPanel>(kMain, "Enlarge"));

    c.SilkWorm = &viewers.Get(RowOf<ImageBox>(kView, "SilkWorm"));
    c.LCasei = &viewers.Get(RowOf<ImageBox>(kView, "LCasei"));
    c.P_fibril = &viewers.Get(RowOf<ImageBox>(kView, "P_fibril"));
    c.M_fibril = &viewers.Get(RowOf<ImageBox>(kView, "M_fibril"));
    c.P_Img_Hldr = &viewers.Get(RowOf<ThreedPanel>(kView, "P_Img_Hldr"));
    c.IMG_TET = &viewers.Get(RowOf<ImageBox>(kView, "IMG_TET"));
    c.IMG_PEPTIDE = &viewers.Get(RowOf<ImageBox>(kView, "IMG_PEPTIDE"));
    c.Image5 = &viewers.Get(RowOf<ImageBox>(kView, "Image5"));
    c.P_Pf_Mf = &viewers.Get(RowOf<ThreedPanel>(kView, "P_Pf_Mf"));
    c.Pf_Mf_img = &viewers.Get(RowOf<ImageBox>(kView, "Pf_Mf_img"));
    c.Sterio = &viewers.Get(RowOf<ThreedFrame>(kView, "Sterio"));
    BindMembers(c.IMG_str, viewers, RowsOf<ImageBox, 2>(kView, "IMG_str"));
    c.Mirror = &viewers.Get(RowOf<ImageBox>(kView, "Mirror"));
    c.P_Waals = &viewers.Get(RowOf<ThreedPanel>(kView, "P_Waals"));
    c.Reset_Zwitterion = &viewers.Get(RowOf<ThreedPanel>(kView, "Reset_Zwitterion"));
    c.Reset_Peptide = &viewers.Get(RowOf<ThreedPanel>(kView, "Reset_Peptide"));
    c.Reset_Alpha = &viewers.Get(RowOf<ThreedPanel>(kView, "Reset_Alpha"));
    c.C_Key = &viewers.Get(RowOf<ImageBox>(kView, "C_Key"));
    c.Image7 = &viewers.Get(RowOf<ImageBox>(kView, "Image7"));
    c.Image10 = &viewers.Get(RowOf<ImageBox>(kView, "Image10"));
    BindMembers(c.Image4, viewers, RowsAt<ImageBox>(kView, "Image4", std::array{3, 4}));
    BindMembers(c.Image3, viewers, RowsAt<ImageBox>(kView, "Image3", std::array{3, 4}));
    c.Helix_LB = &viewers.Get(RowOf<Label>(kView, "Helix_LB"));
    BindMembers(c.ALPHA, viewers, RowsAt<Label>(kView, "ALPHA", std::array{7, 12, 14, 18, 19}));
    return c;
}

FrontControls BindFrontControls(const forms::Controls& front) {
    using forms::ThreedPanel;
    constexpr std::span<const ControlSpec> kFront = kFrontLayout;
    FrontControls c;
    c.Panel3D1 = &front.Get(RowOf<ThreedPanel>(kFront, "Panel3D1"));
    c.Panel3D3 = &front.Get(RowOf<ThreedPanel>(kFront, "Panel3D3"));
    c.Panel3D2 = &front.Get(RowOf<ThreedPanel>(kFront, "Panel3D2"));
    BindMembers(c.Image1, front, RowsOf<forms::ImageBox, 2>(kFront, "Image1"));
    c.Title = &front.Get(RowOf<ThreedPanel>(kFront, "Title"));
    c.Panel3D5 = &front.Get(RowOf<ThreedPanel>(kFront, "Panel3D5"));
    c.QV_Icon = &front.Get(RowOf<forms::ImageBox>(kFront, "QV_Icon"));
    c.By = &front.Get(RowOf<ThreedPanel>(kFront, "By"));
    c.Author_Lb = &front.Get(RowOf<ThreedPanel>(kFront, "Author_Lb"));
    c.Panel3D4 = &front.Get(RowOf<ThreedPanel>(kFront, "Panel3D4"));
    c.Host = &front.Get(RowOf<ThreedPanel>(kFront, "Host"));
    c.SSPanel1 = &front.Get(RowOf<ThreedPanel>(kFront, "SSPanel1"));
    c.Get_in = &front.Get(RowOf<forms::ImageBox>(kFront, "Get_in"));
    c.Print_Doc = &front.Get(RowOf<forms::ThreedCommand>(kFront, "Print_Doc"));
    return c;
}

ContentControls BindContentControls(const forms::Controls& content) {
    using forms::ThreedPanel;
    constexpr std::span<const ControlSpec> kContent = kContentLayout;
    ContentControls c;
    c.LVX_Icon = &content.Get(RowOf<forms::ImageBox>(kContent, "LVX_Icon"));
    c.P3D_AP = &content.Get(RowOf<ThreedPanel>(kContent, "P3D_AP"));
    BindMembers(c.Panel3D1, content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D1"));
    c.FrontPage = &content.Get(RowOf<ThreedPanel>(kContent, "FrontPage"));
    c.P_A_Author = &content.Get(RowOf<ThreedPanel>(kContent, "P_A_Author"));
    c.P_HowTS = &content.Get(RowOf<ThreedPanel>(kContent, "P_HowTS"));
    c.Panel3D2 = &content.Get(RowOf<ThreedPanel>(kContent, "Panel3D2"));
    c.Panel3D3 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D3"));
    c.Panel3D4 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D4"));
    c.Panel3D5 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D5"));
    c.Panel3D6 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D6"));
    c.Panel3D7 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D7"));
    c.Panel3D8 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D8"));
    c.Panel3D12 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D12"));
    c.Panel3D13 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D13"));
    c.Panel3D9 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D9"));
    c.Panel3D10 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D10"));
    c.Panel3D14 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D14"));
    c.Panel3D11 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D11"));
    c.Panel3D15 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D15"));
    c.Panel3D16 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D16"));
    c.Panel3D17 = Entry(content, RowsOf<ThreedPanel, 2>(kContent, "Panel3D17"));
    c.Music = &content.Get(RowOf<ThreedPanel>(kContent, "Music"));
    c.C_Exit = &content.Get(RowOf<ThreedPanel>(kContent, "C_Exit"));
    c.P_Dir_Holder = &content.Get(RowOf<ThreedPanel>(kContent, "P_Dir_Holder"));
    c.Hide_bt = &content.Get(RowOf<forms::ThreedCommand>(kContent, "Hide_bt"));
    c.Print_Doc = &content.Get(RowOf<forms::ThreedCommand>(kContent, "Print_Doc"));
    return c;
}

AuthorControls BindAuthorControls(const forms::Controls& author) {
    using forms::ThreedPanel;
    constexpr std::span<const ControlSpec> kAuthor = kAuthorLayout;
    AuthorControls c;
    c.Panel3D1 = &author.Get(RowOf<ThreedPanel>(kAuthor, "Panel3D1"));
    c.Title = &author.Get(RowOf<ThreedPanel>(kAuthor, "Title"));
    c.Author = &author.Get(RowOf<ThreedPanel>(kAuthor, "Author"));
    BindMembers(c.Image1, author, RowsOf<forms::ImageBox, 11>(kAuthor, "Image1"));
    c.Panel3D8 = &author.Get(RowOf<ThreedPanel>(kAuthor, "Panel3D8"));
    c.Panel3D7 = &author.Get(RowOf<ThreedPanel>(kAuthor, "Panel3D7"));
    BindMembers(c.Line, author,
                RowsAt<ThreedPanel>(kAuthor, "Line", std::array{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    c.QV_Icon = &author.Get(RowOf<forms::ImageBox>(kAuthor, "QV_Icon"));
    c.Get_in = &author.Get(RowOf<forms::ImageBox>(kAuthor, "Get_in"));
    return c;
}

TwipsPlace KeyPanelHome() {
    constexpr TwipsPlace kHome = DesignPlace(kMainLayout, "P_Key");
    return kHome;
}

TwipsPlace PrintButtonHome() {
    constexpr TwipsPlace kHome = DesignPlace(kMainLayout, "Print_Doc");
    return kHome;
}

std::span<const ControlSpec> MainLayout() {
    return kMainLayout;
}

std::span<const ControlSpec> ViewerLayout() {
    return kViewerLayout;
}

std::span<const ControlSpec> FrontLayout() {
    return kFrontLayout;
}

std::span<const ControlSpec> ContentLayout() {
    return kContentLayout;
}

std::span<const ControlSpec> AuthorLayout() {
    return kAuthorLayout;
}

void PlaceTwips(QWidget& widget, const TwipsPlace& place) {
    widget.setGeometry(
        forms::TwipsRect(place.leftTwips, place.topTwips, place.widthTwips, place.heightTwips));
}

} // namespace tutorial
