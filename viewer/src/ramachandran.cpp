/*
 * Builds the Ramachandran plot window from a constant table of twip-placed controls and binds
 * those controls by name into typed pointers. It then corrects label places for the real font:
 * texts are pulled back inside their boxes, and Greek letters are centred on the runs of blanks
 * left for them. Each of the four Area boxes gets a canvas, and three of them take region maps as
 * background pictures. Mouse moves over a box show or hide hover help by spot, after first hiding
 * groups that belong to other boxes. RamachandranCommand makes the maps once, rebuilds the window
 * after an unload, titles it by template, shows it and draws the plot.
 */
#include "viewer/ramachandran.h"

#include "assets/region_maps.h"
#include "viewer/artwork.h"

#include <QFontMetrics>

#include <algorithm>
#include <string>
#include <utility>

namespace lvx::viewer {

using forms::Align;
using forms::ControlKind;
using forms::ControlSpec;
using forms::FontSpec;
using forms::kDefaultColour;
using forms::Look;
using forms::Rgb;

namespace {

constexpr std::uint32_t kNavy = Rgb(0, 0, 128);
constexpr std::uint32_t kAxisColour = Rgb(128, 128, 0);
constexpr std::uint32_t kBoxForeColour = Rgb(0, 0, 40);
// The legend's colours of the three regions.
constexpr std::uint32_t kNormalColour = Rgb(249, 137, 121);
constexpr std::uint32_t kOuterColour = Rgb(255, 159, 159);
// Also the back colour of every Area box and of its canvas.
constexpr std::uint32_t kForbiddenColour = Rgb(255, 206, 206);

constexpr FontSpec kWindowFont{"Arial", 8.25};
constexpr FontSpec kAxisGreek{"Symbol", 18};
constexpr FontSpec kLegendGreek{"Symbol", 12};
constexpr FontSpec kSubscriptGreek{"Symbol", 9};
constexpr FontSpec kAxisWords{"Times New Roman", 9};
constexpr FontSpec kHelpWords{"MS Serif", 8.25};
constexpr FontSpec kHelpGreek{"Symbol", 7.5};
constexpr FontSpec kDegreeSign{"Arial", 6};

// The client area is exactly the size of the RamPlt_H frame, which sits at 0, 0 and so fills it.
constexpr forms::WindowSpec kRamachandranWindow{.caption = "Ramachandran",
                                                .clientWidthTwips = 6015,
                                                .clientHeightTwips = 6615,
                                                .font = kWindowFont,
                                                .titleBar = true,
                                                .maximiseButton = false};

// A label that sizes itself to its text; navy, on its back colour or, with
// none, transparent.
constexpr ControlSpec label(std::string_view name, int index, std::string_view container, int left,
                            int top, std::string_view caption, FontSpec font, bool visible = true,
                            std::uint32_t back = kDefaultColour) {
    // Only a label given no back colour is transparent; the three legend lines pass their region's
    // colour and so show as opaque swatches.
    return {.kind = ControlKind::Label,
            .name = name,
            .index = index,
            .container = container,
            .leftTwips = left,
            .topTwips = top,
            .caption = caption,
            .backColour = back,
            .foreColour = kNavy,
            .font = font,
            .visible = visible,
            .align = Align::Left,
            .transparent = back == kDefaultColour};
}

// Every quadrant box has this size; RamachandranBoxSize turns it into pixels, and the region maps
// are made at that pixel size.
constexpr int kAreaWidthTwips = 2110;
constexpr int kAreaHeightTwips = 2085;

constexpr ControlSpec area(int index, int left, int top) {
    return {.kind = ControlKind::Picture,
            .name = "Area",
            .index = index,
            .container = "RamPlt_H",
            .leftTwips = left,
            .topTwips = top,
            .widthTwips = kAreaWidthTwips,
            .heightTwips = kAreaHeightTwips,
            .backColour = kForbiddenColour,
            .foreColour = kBoxForeColour};
}

// A degree mark: a number, or the raised "o" after it. Marks stand closer
// than their text is wide, so they are drawn without a background.
constexpr ControlSpec degrees(int index, int left, int top, std::string_view caption,
                              FontSpec font = kWindowFont) {
    // All ten marks share the name Degrs and the container RamPlt_H, told apart by index 0 to 9,
    // which is how bindControls finds them.
    return label("Degrs", index, "RamPlt_H", left, top, caption, font);
}

constexpr ControlSpec line(std::string_view name, std::string_view container, int x1, int y1,
                           int x2, int y2, std::uint32_t colour, bool visible = true) {
    // A Line keeps its second end point in the width and height fields, not a size: Line3 runs
    // from (960, 3840) to (5200, 3840) and is the horizontal axis.
    return {.kind = ControlKind::Line,
            .name = name,
            .container = container,
            .leftTwips = x1,
            .topTwips = y1,
            .widthTwips = x2,
            .heightTwips = y2,
            .foreColour = colour,
            .visible = visible};
}

// Controls not in an array carry index -1. The boxes are quadrants split by the axes, with phi
// running left to right and psi bottom to top: Area(0) is top left, Area(3) top right, Area(1)
// bottom left and Area(2) bottom right. Hover help names its box as container, so its twips are
// relative to that box.
constexpr ControlSpec kLayout[] = {
    {.kind = ControlKind::Frame,
     .name = "RamPlt_H",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 6015,
     .heightTwips = 6615,
     .caption = kPlotTitle},
    {.kind = ControlKind::Image,
     .name = "LVX_Icon",
     .container = "RamPlt_H",
     .leftTwips = 120,
     .topTwips = 300,
     .widthTwips = 600,
     .heightTwips = 600},
    // Legend
    label("Label1", 0, "RamPlt_H", 960, 1035, "Normaly observed     ,      values.", {}, true,
          kNormalColour),
    label("Label1", 1, "RamPlt_H", 960, 1260, "Outer limits of    ,     values for Ala residue.",
          {}, true, kOuterColour),
    label("Label1", 2, "RamPlt_H", 960, 1485, "Forbiden values of     and    .", {}, true,
          kForbiddenColour),
    label("Label5", 1, "RamPlt_H", 2565, 960, "f", kLegendGreek),
    label("Label5", 2, "RamPlt_H", 2160, 1200, "f", kLegendGreek),
    label("Label4", 3, "RamPlt_H", 2540, 1410, "f", kLegendGreek),
    label("Label6", 1, "RamPlt_H", 2800, 960, "y", kLegendGreek),
    label("Label6", 2, "RamPlt_H", 2380, 1190, "y", kLegendGreek),
    label("Label6", 3, "RamPlt_H", 3030, 1410, "y", kLegendGreek),
    // Quadrant boxes
    area(0, 960, 1755),
    area(3, 3090, 1755),
    area(1, 960, 3855),
    area(2, 3090, 3855),
    // Axes and their marks
    line("Line3", "RamPlt_H", 960, 3840, 5200, 3840, kAxisColour),
    line("Line4", "RamPlt_H", 3075, 1755, 3075, 5945, kAxisColour),
    degrees(0, 600, 1830, "180"),
    degrees(1, 765, 3765, "0"),
    degrees(2, 600, 6060, "-180"),
    degrees(3, 3000, 6060, "0"),
    degrees(4, 4995, 6060, "180"),
    degrees(5, 840, 1725, "o", kDegreeSign),
    degrees(6, 840, 3660, "o", kDegreeSign),
    degrees(7, 900, 5955, "o", kDegreeSign),
    degrees(8, 3075, 5955, "o", kDegreeSign),
    degrees(9, 5235, 5955, "o", kDegreeSign),
    label("Label5", 0, "RamPlt_H", 2530, 6100, "f", kAxisGreek),
    label("Label10", -1, "RamPlt_H", 2760, 6200, "(N - C   )", kAxisWords),
    label("Label11", -1, "RamPlt_H", 3220, 6260, "a", kSubscriptGreek),
    label("Label6", 0, "RamPlt_H", 420, 3600, "y", kAxisGreek),
    label("Label8", -1, "RamPlt_H", 120, 3960, "(C - C   )", kAxisWords),
    label("Label9", -1, "RamPlt_H", 555, 4020, "a", kSubscriptGreek),
    // Hover help, hidden until the pointer rests on its spot
    label("Collag", -1, "Area(3)", 0, 120, "Collagen helix", kHelpWords, false),
    line("CoLn", "Area(0)", 1290, 330, 2100, 195, kNavy, false),
    label("b_sheet", 5, "Area(0)", 270, 120, "Antiparallel", kHelpWords, false),
    label("b_sheet", 4, "Area(0)", 135, 285, "b", kHelpGreek, false),
    label("b_sheet", 3, "Area(0)", 225, 285, "-pleated sheet", kHelpWords, false),
    label("b_sheet", 2, "Area(0)", 720, 1080, "Parallel", kHelpWords, false),
    label("b_sheet", 0, "Area(0)", 480, 1245, "b", kHelpGreek, false),
    label("b_sheet", 1, "Area(0)", 570, 1245, "-pleated sheet", kHelpWords, false),
    label("R_Alf", 2, "Area(1)", 1425, 90, "3  -Helix", kHelpWords, false),
    label("R_Alf", 3, "Area(1)", 1470, 195, "10", kHelpWords, false),
    label("R_Alf", 1, "Area(1)", 120, 945, "a", kHelpGreek, false),
    label("R_Alf", 0, "Area(1)", 225, 960, "-Helix(right-handed)", kHelpWords, false),
    label("FEC", -1, "Area(1)", 120, 1800, "Fully extended chain", kHelpWords, false),
    label("L_Alf", 1, "Area(3)", 870, 825, "a", kHelpGreek, false),
    label("L_Alf", 0, "Area(3)", 975, 825, "-Helix", kHelpWords, false),
    label("L_Alf", 2, "Area(3)", 750, 1020, "(left-handed)", kHelpWords, false),
};

// The pixel span, from the text's left edge, of its gap-th run of two or
// more blanks; an empty span when there is none.
std::pair<int, int> gapSpan(const QLabel& text, int gap) {
    const QString caption = text.text();
    const QFontMetrics metrics(text.font());
    int found = 0;
    for (qsizetype i = 0; i < caption.size();) {
        if (caption[i] != QLatin1Char(' ')) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < caption.size() && caption[end] == QLatin1Char(' ')) {
            ++end;
        }
        // A single blank, as between words, is passed over without being counted: in "Normaly
        // observed     ,      values." gap 0 is the run before the comma and gap 1 the run after
        // it.
        if (end - i >= 2 && found++ == gap) {
            // The advances of the text up to the run's start and up to its end give the run's left
            // and right edges in pixels, in the label's own font.
            return {metrics.horizontalAdvance(caption.left(i)),
                    metrics.horizontalAdvance(caption.left(end))};
        }
        i = end;
    }
    // Also returned for a gap index past the last run; the caller reads an empty span as nothing
    // to centre.
    return {0, 0};
}

// Spots in box pixels, in the order they are looked at. Each lies round the
// angles of the conformation it names, on the map's region for them: the
// collagen helix (-75, 150), the antiparallel (-139, 135) and parallel
// (-119, 113) sheets, the 3-10 helix (-49, -26, near the edge of the outer
// limit: its spot stays on the outer limit), the right-handed alpha-helix
// (-57, -47), the fully extended chain (-180, -180) and the left-handed
// alpha-helix (57, 47, its spot on the narrow outer-limit band beside it).
constexpr HoverSpot kHoverSpots[] = {
    {0, 80, 85, 20, 25, HelpGroup::CollagenHelix},
    {0, 27, 37, 30, 39, HelpGroup::AntiparallelSheet},
    {0, 42, 52, 46, 56, HelpGroup::ParallelSheet},
    {1, 98, 102, 19, 23, HelpGroup::Helix310},
    {1, 88, 104, 28, 43, HelpGroup::RightHandedAlpha},
    {1, 0, 6, 133, 138, HelpGroup::FullyExtendedChain},
    {3, 35, 46, 97, 107, HelpGroup::LeftHandedAlpha},
};

// Indexed by box. On any move in a box, its first hideCount groups are hidden before its own spots
// are checked; these groups have their spots in another box, so help left showing when the pointer
// crossed over is cleared. Box 2, with no spots, hides the three groups of box 1.
constexpr BoxHover kBoxHover[kRamachandranBoxes] = {
    {{HelpGroup::Helix310}, 1},
    {{}, 0},
    {{HelpGroup::Helix310, HelpGroup::RightHandedAlpha, HelpGroup::FullyExtendedChain}, 3},
    {{HelpGroup::Helix310, HelpGroup::CollagenHelix}, 2},
};

// The plot titles by template, each compared on its own.
struct PlotTitleRow {
    TemplateId Template;
    const char* Title;
};
constexpr PlotTitleRow kPlotTitles[] = {
    {TemplateId::Alfa, "Ramachandran Plot: Right Handed A-Helix"},
    {TemplateId::Beta, "Ramachandran Plot: B-Strand"},
    {TemplateId::Pbs, "Ramachandran Plot: Parallel B-pleated Sheet"},
    {TemplateId::Apbs, "Ramachandran Plot: Antiparallel B-pleated Sheet"},
};

// Where each region map goes: ram(k) into Area(kMapBox[k]).
constexpr int kMapBox[3] = {0, 1, 3};
// This box gets no map; RestorePictures sets it to kNoBackgroundPicture instead of picture 0.
constexpr int kPicturelessBox = 2;

} // namespace

std::span<const HoverSpot> HoverSpots() {
    return kHoverSpots;
}

// Expects a box from 0 to kRamachandranBoxes - 1, which Area_MouseMove checks before calling.
const BoxHover& BoxHoverOf(int box) {
    return kBoxHover[static_cast<std::size_t>(box)];
}

std::span<const ControlSpec> RamachandranLayout() {
    return kLayout;
}

// The pixel size of one box, taken from the same twips as its layout row, so that maps and boxes
// agree.
QSize RamachandranBoxSize() {
    return forms::TwipsRect(0, 0, kAreaWidthTwips, kAreaHeightTwips).size();
}

namespace {

// Each count given to RowsOf is the number of rows of that name in kLayout, for example ten for
// Degrs and six for b_sheet; adding or removing a row means changing its count here. Label4 has a
// single row, found by its index 3.
RamachandranControls bindControls(const forms::Controls& c) {
    using forms::Label;
    using forms::RowOf;
    using forms::RowsOf;
    return RamachandranControls{
        .RamPlt_H = &c.Get(RowOf<forms::ThreedFrame>(kLayout, "RamPlt_H")),
        .LVX_Icon = &c.Get(RowOf<forms::ImageBox>(kLayout, "LVX_Icon")),
        .Label1 = c.Get(RowsOf<Label, 3>(kLayout, "Label1")),
        .Label5 = c.Get(RowsOf<Label, 3>(kLayout, "Label5")),
        .Label4 = &c.Get(RowOf<Label>(kLayout, "Label4", 3)),
        .Label6 = c.Get(RowsOf<Label, 4>(kLayout, "Label6")),
        .Area = c.Get(RowsOf<forms::PictureBox, kRamachandranBoxes>(kLayout, "Area")),
        .Line3 = &c.Get(RowOf<forms::LineShape>(kLayout, "Line3")),
        .Line4 = &c.Get(RowOf<forms::LineShape>(kLayout, "Line4")),
        .Degrs = c.Get(RowsOf<Label, 10>(kLayout, "Degrs")),
        .Label10 = &c.Get(RowOf<Label>(kLayout, "Label10")),
        .Label11 = &c.Get(RowOf<Label>(kLayout, "Label11")),
        .Label8 = &c.Get(RowOf<Label>(kLayout, "Label8")),
        .Label9 = &c.Get(RowOf<Label>(kLayout, "Label9")),
        .Collag = &c.Get(RowOf<Label>(kLayout, "Collag")),
        .CoLn = &c.Get(RowOf<forms::LineShape>(kLayout, "CoLn")),
        .b_sheet = c.Get(RowsOf<Label, 6>(kLayout, "b_sheet")),
        .R_Alf = c.Get(RowsOf<Label, 4>(kLayout, "R_Alf")),
        .FEC = &c.Get(RowOf<Label>(kLayout, "FEC")),
        .L_Alf = c.Get(RowsOf<Label, 3>(kLayout, "L_Alf")),
    };
}

} // namespace

// The single labels come first, then every array. The constructor sizes each of these to its text,
// so a new label gets that treatment only if it is listed here.
std::vector<forms::Label*> RamachandranControls::Labels() const {
    std::vector<forms::Label*> labels{Label4, Label10, Label11, Label8, Label9, Collag, FEC};
    auto add = [&labels](const auto& array) {
        labels.insert(labels.end(), array.begin(), array.end());
    };
    add(Label1);
    add(Label5);
    add(Label6);
    add(Degrs);
    add(b_sheet);
    add(R_Alf);
    add(L_Alf);
    return labels;
}

// --- Ramachandran -------------------------------------------------------------

Ramachandran::Ramachandran(const std::array<QImage, 3>& maps)
    : forms::FormWindow(kRamachandranWindow),
      ui_(bindControls(forms::BuildControls(Client(), kLayout))) {
    setWindowIcon(ProgramIcon());
    ui_.LVX_Icon->SetPicture(ProgramIconImage());
    // Word wrap is turned off before adjustSize, so each label grows to the width of its one-line
    // text in the font actually used, not the twip width of the layout.
    for (forms::Label* text : ui_.Labels()) {
        text->setWordWrap(false);
        text->adjustSize();
        // A text wider in this face than its place allows stays inside its box.
        const int overflow = text->geometry().right() - text->parentWidget()->width() + 1;
        if (overflow > 0) {
            text->move(std::max(0, text->x() - overflow), text->y());
        }
    }
    // Help shown over a map must not keep the pointer from the map.
    for (std::size_t g = 0; g < kHelpGroupCount; ++g) {
        // GroupLabels also yields the CoLn line, so it too lets mouse moves through.
        for (QWidget* help : GroupLabels(static_cast<HelpGroup>(g))) {
            help->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
    }
    // The Greek letters that fill the gaps (runs of blanks) of a text: each
    // is centred on its gap, whatever the face's widths.
    struct GapLetter {
        const forms::Label* text;
        int gap;
        forms::Label* letter;
    };
    const GapLetter gapLetters[] = {
        {ui_.Label1[0], 0, ui_.Label5[1]}, {ui_.Label1[0], 1, ui_.Label6[1]},
        {ui_.Label1[1], 0, ui_.Label5[2]}, {ui_.Label1[1], 1, ui_.Label6[2]},
        {ui_.Label1[2], 0, ui_.Label4},    {ui_.Label1[2], 1, ui_.Label6[3]},
        {ui_.Label10, 0, ui_.Label11},     {ui_.Label8, 0, ui_.Label9},
        {ui_.R_Alf[2], 0, ui_.R_Alf[3]},
    };
    // Runs after the sizing loop, since both the text's x and the letter's width must be final
    // first.
    for (const GapLetter& g : gapLetters) {
        const auto [from, to] = gapSpan(*g.text, g.gap);
        if (to > from) {
            // Only x changes. With a gap from 60 to 90 pixels and a letter 10 wide, the letter
            // goes to text x + 70, covering 70 to 80 and centred in the gap. An empty span leaves
            // the letter where the layout put it.
            g.letter->move(g.text->x() + (from + to - g.letter->width()) / 2, g.letter->y());
        }
    }
    for (int b = 0; b < kRamachandranBoxes; ++b) {
        forms::PictureBox* box = ui_.Area[static_cast<std::size_t>(b)];
        // The window owns the canvases in canvases_, one per box, at the same index as ui_.Area.
        auto canvas = std::make_unique<PictureCanvas>(*box);
        canvas->SetBackColour(kForbiddenColour);
        canvases_[static_cast<std::size_t>(b)] = std::move(canvas);
        // b is captured by value, so each box reports its own index to Area_MouseMove.
        connect(box, &forms::PictureBox::MouseMove, this,
                [this, b](int button, int shift, float x, float y) {
                    Area_MouseMove(b, button, shift, x, y);
                });
    }
    for (std::size_t k = 0; k < maps.size(); ++k) {
        // maps[k] becomes picture 0 of box kMapBox[k], so maps 0, 1 and 2 go to boxes 0, 1 and 3.
        Area(kMapBox[k]).Raster().SetBackgroundPicture(0, maps[k]);
    }
    // Brings every box to its starting picture once the maps are in place.
    RestorePictures();
    connect(ui_.RamPlt_H, &forms::ThreedFrame::MouseMove, this, [this] { RamPlt_H_MouseMove(); });
    // A resize puts the window back in its place; the user may move it.
    HoldAt(kRamachandranLeftTwips, kRamachandranTopTwips);
}

Ramachandran::~Ramachandran() = default;

forms::PictureBox& Ramachandran::AreaBox(int index) const {
    // at() throws std::out_of_range for an index outside 0 to kRamachandranBoxes - 1.
    return *ui_.Area.at(static_cast<std::size_t>(index));
}

PictureCanvas& Ramachandran::Area(int index) const {
    return *canvases_.at(static_cast<std::size_t>(index));
}

// The pointers are owned by this window and stay valid only while it lives; RamachandranCommand
// builds a new window after an unload.
std::array<Canvas*, kRamachandranBoxes> Ramachandran::Areas() const {
    std::array<Canvas*, kRamachandranBoxes> areas{};
    for (std::size_t b = 0; b < areas.size(); ++b) {
        areas[b] = canvases_[b].get();
    }
    return areas;
}

QString Ramachandran::PlotTitle() const {
    return ui_.RamPlt_H->Caption();
}

void Ramachandran::SetPlotTitle(const QString& title) {
    ui_.RamPlt_H->SetCaption(title);
}

void Ramachandran::RestorePictures() {
    for (int box : kMapBox) {
        Area(box).ResetPicture(0);
    }
    Area(kPicturelessBox).ResetPicture(kNoBackgroundPicture);
}

// Every group lists its widgets here. GroupShown reads only the first widget, so a group is always
// shown or hidden as a whole through showGroup.
std::vector<QWidget*> Ramachandran::GroupLabels(HelpGroup group) const {
    const auto& u = ui_;
    switch (group) {
    case HelpGroup::CollagenHelix:
        return {u.CoLn, u.Collag};
    case HelpGroup::AntiparallelSheet:
        return {u.b_sheet[3], u.b_sheet[5], u.b_sheet[4]};
    case HelpGroup::ParallelSheet:
        return {u.b_sheet[0], u.b_sheet[2], u.b_sheet[1]};
    case HelpGroup::Helix310:
        return {u.R_Alf[2], u.R_Alf[3]};
    case HelpGroup::RightHandedAlpha:
        return {u.R_Alf[0], u.R_Alf[1]};
    case HelpGroup::FullyExtendedChain:
        return {u.FEC};
    case HelpGroup::LeftHandedAlpha:
        return {u.L_Alf[0], u.L_Alf[1], u.L_Alf[2]};
    }
    return {};
}

// isHidden looks at the widget's own state, so this stays true while the window itself is hidden
// or minimised.
bool Ramachandran::GroupShown(HelpGroup group) const {
    return !GroupLabels(group).front()->isHidden();
}

void Ramachandran::showGroup(HelpGroup group, bool shown) {
    for (QWidget* help : GroupLabels(group)) {
        help->setVisible(shown);
    }
}

// Groups belonging to other boxes are hidden first; then each spot of this box switches its group
// to match whether the point lies on it. Visibility changes only when the pointer crosses a spot's
// edge, not on every move. Moving from box 1 into box 2 hides the 3-10 helix, alpha-helix and
// extended-chain help, since box 2 has no spots of its own.
void Ramachandran::Area_MouseMove(int index, int /*button*/, int /*shift*/, float x, float y) {
    if (index < 0 || index >= kRamachandranBoxes) {
        return;
    }
    const BoxHover& hover = BoxHoverOf(index);
    for (std::size_t k = 0; k < hover.hideCount; ++k) {
        if (GroupShown(hover.hideFirst[k])) {
            showGroup(hover.hideFirst[k], false);
        }
    }
    // Each spot of the box is checked on its own, so several of its groups may change on one move.
    for (const HoverSpot& spot : kHoverSpots) {
        if (spot.box != index) {
            continue;
        }
        const bool on = spot.Contains(x, y);
        const bool shown = GroupShown(spot.group);
        if (on && !shown) {
            showGroup(spot.group, true);
        } else if (!on && shown) {
            showGroup(spot.group, false);
        }
    }
}

// The extended-chain spot lies at the corner of box 1, at -180, -180. From there the pointer can
// leave the box straight into the frame with no further box move to hide the help, so any move
// over the frame hides it.
void Ramachandran::RamPlt_H_MouseMove() {
    if (GroupShown(HelpGroup::FullyExtendedChain)) {
        showGroup(HelpGroup::FullyExtendedChain, false);
    }
}

// --- RamachandranCommand ------------------------------------------------------

RamachandranCommand::RamachandranCommand(MoleculeModel& model, ViewHost& host,
                                         std::function<void()> hidePanels)
    : model_(model), host_(host), hidePanels_(std::move(hidePanels)) {}

RamachandranCommand::~RamachandranCommand() = default;

Ramachandran& RamachandranCommand::window() {
    // The maps are made on first use and kept, then reused by every window built later.
    if (!maps_) {
        // Made at the boxes' size, so that every pixel of a map stands at the
        // angles its place on the axes gives, as the dots do.
        const QSize box = RamachandranBoxSize();
        maps_ = assets::RegionMapImages(box.width(), box.height());
    }
    // A window that has unloaded is destroyed before its replacement is built, so two never exist
    // together.
    if (!window_ || unloaded_) {
        window_.reset();
        window_ = std::make_unique<Ramachandran>(*maps_);
        unloaded_ = false;
        // Unload only sets a flag, and the window object is kept until the next window() call
        // replaces it. Using the window as the context object drops the connection along with it.
        QObject::connect(window_.get(), &forms::FormWindow::Unload, window_.get(),
                         [this] { unloaded_ = true; });
    }
    return *window_;
}

Ramachandran* RamachandranCommand::Window() const {
    // Null before any window is built and after one has unloaded, even though the unloaded object
    // is still held.
    return unloaded_ ? nullptr : window_.get();
}

bool RamachandranCommand::Shown() const {
    const Ramachandran* w = Window();
    // A minimised window counts as not shown.
    return w != nullptr && w->isVisible() && !w->isMinimized();
}

void RamachandranCommand::Hide() {
    if (Ramachandran* w = Window()) {
        w->hide();
    }
}

void RamachandranCommand::RCDP_Click() {
    // hidePanels_ may be empty, in which case nothing is hidden.
    if (hidePanels_) {
        hidePanels_();
    }
    Ramachandran& w = window();
    const std::string& text = model_.Text.MolText;
    // Every row is tried with no break, so a later match would win. With no match, or an empty
    // MolText, the title stays as it was, which is kPlotTitle on a new window.
    for (const PlotTitleRow& row : kPlotTitles) {
        if (!text.empty() && text == TemplateText(model_.Templates, row.Template)) {
            w.SetPlotTitle(QString::fromLatin1(row.Title));
        }
    }
    // Never left minimised: on a desktop without a taskbar a minimised window
    // could not be found again, and the command would seem to do nothing.
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    w.show();
    w.raise();
    // The pictures are reset after the window is shown and before the drawing, so the plot goes
    // onto the boxes' starting pictures.
    w.RestorePictures();
    DrawRamachandranPlot();
    // The view mode is set last, once the plot is drawn.
    model_.Display.ViewMode = ShownView::Ramachandran;
}

void RamachandranCommand::DrawRamachandranPlot() {
    // window() may build a new window here if the last one unloaded; the returned plot is kept in
    // plot_.
    plot_ = lvx::DrawRamachandranPlot(model_, host_, window().Areas());
}

} // namespace lvx::viewer
