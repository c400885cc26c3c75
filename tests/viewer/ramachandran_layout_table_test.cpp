// The Ramachandran window typed row by row: the boxes, axes, marks, axis
// names, legend with its region colours, the Greek letters centred in the
// gaps of their texts, the help labels, the hover spots and what each box
// hides first.
#include "viewer_fixture.h"

#include "viewer/ramachandran.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

using forms::TwipsToPixels;
using R = RamachandranControls;

struct PlotWindow : ViewerFixture {
    Ramachandran* w = nullptr;
    PlotWindow() {
        EnterMainWindow();
        Choose(ui.Pro_Lst, 1);
        menu.RCDP->trigger();
        QApplication::processEvents();
        w = main.RcdpCommand().Window();
    }
    const R& u() const { return w->Ui(); }
};

// A label of the window by its control name, as a row names it.
using LabelOf = std::function<forms::Label*(const R&)>;

QPoint Twips(int left, int top) {
    return {TwipsToPixels(left), TwipsToPixels(top)};
}

TEST(RamachandranRows, TheBoxesAxesAndFrameStandInTheirPlaces) {
    PlotWindow f;
    ASSERT_NE(f.w, nullptr);
    EXPECT_EQ(f.w->windowTitle().toStdString(), "Ramachandran");
    EXPECT_EQ(f.w->Client().size(), QSize(TwipsToPixels(6015), TwipsToPixels(6615)));
    EXPECT_EQ(f.u().RamPlt_H->geometry(), forms::TwipsRect(0, 0, 6015, 6615));
    EXPECT_EQ(f.u().LVX_Icon->geometry(), forms::TwipsRect(120, 300, 600, 600));
    const struct {
        int box;
        int left, top;
    } boxes[] = {{0, 960, 1755}, {3, 3090, 1755}, {1, 960, 3855}, {2, 3090, 3855}};
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        EXPECT_EQ(f.w->AreaBox(b.box).geometry(), forms::TwipsRect(b.left, b.top, 2110, 2085));
    }
    EXPECT_EQ(f.w->AreaBox(2).BackColour(), rgbColour(255, 206, 206));
    // The axes between the boxes, in olive.
    const QImage shown = f.u().RamPlt_H->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb olive = qRgb(128, 128, 0) & 0xFFFFFF;
    for (const int x : {1000, 2000, 4000, 5100}) {
        EXPECT_EQ(shown.pixel(Twips(x, 3840)) & 0xFFFFFF, olive) << "Line3 at " << x;
    }
    for (const int y : {1800, 3000, 4500, 5900}) {
        EXPECT_EQ(shown.pixel(Twips(3075, y)) & 0xFFFFFF, olive) << "Line4 at " << y;
    }
}

struct LabelRow {
    const char* name;
    LabelOf label;
    const char* caption; // as the Symbol font shows it for the Greek letters
    bool greek;
    int left, top; // twips in its container
    // Centred in its gap: the left edge is not pinned.
    bool inGap;
};

const LabelRow kLabelRows[] = {
    {"Degrs(0)", [](const R& u) { return u.Degrs[0]; }, "180", false, 600, 1830, false},
    {"Degrs(1)", [](const R& u) { return u.Degrs[1]; }, "0", false, 765, 3765, false},
    {"Degrs(2)", [](const R& u) { return u.Degrs[2]; }, "-180", false, 600, 6060, false},
    {"Degrs(3)", [](const R& u) { return u.Degrs[3]; }, "0", false, 3000, 6060, false},
    {"Degrs(4)", [](const R& u) { return u.Degrs[4]; }, "180", false, 4995, 6060, false},
    {"Degrs(5)", [](const R& u) { return u.Degrs[5]; }, "o", false, 840, 1725, false},
    {"Degrs(6)", [](const R& u) { return u.Degrs[6]; }, "o", false, 840, 3660, false},
    {"Degrs(7)", [](const R& u) { return u.Degrs[7]; }, "o", false, 900, 5955, false},
    {"Degrs(8)", [](const R& u) { return u.Degrs[8]; }, "o", false, 3075, 5955, false},
    {"Degrs(9)", [](const R& u) { return u.Degrs[9]; }, "o", false, 5235, 5955, false},
    {"Label5(0)", [](const R& u) { return u.Label5[0]; }, "f", true, 2530, 6100, false},
    {"Label10", [](const R& u) { return u.Label10; }, "(N - C   )", false, 2760, 6200, false},
    {"Label11", [](const R& u) { return u.Label11; }, "a", true, 3220, 6260, true},
    {"Label8", [](const R& u) { return u.Label8; }, "(C - C   )", false, 120, 3960, false},
    {"Label9", [](const R& u) { return u.Label9; }, "a", true, 555, 4020, true},
    {"Label1(0)", [](const R& u) { return u.Label1[0]; }, "Normaly observed     ,      values.",
     false, 960, 1035, false},
    {"Label1(1)", [](const R& u) { return u.Label1[1]; },
     "Outer limits of    ,     values for Ala residue.", false, 960, 1260, false},
    {"Label1(2)", [](const R& u) { return u.Label1[2]; }, "Forbiden values of     and    .", false,
     960, 1485, false},
    {"Label5(1)", [](const R& u) { return u.Label5[1]; }, "f", true, 2565, 960, true},
    {"Label5(2)", [](const R& u) { return u.Label5[2]; }, "f", true, 2160, 1200, true},
    {"Label4(3)", [](const R& u) { return u.Label4; }, "f", true, 2540, 1410, true},
    {"Label6(1)", [](const R& u) { return u.Label6[1]; }, nullptr, true, 2800, 960, true},
    {"Label6(2)", [](const R& u) { return u.Label6[2]; }, nullptr, true, 2380, 1190, true},
    {"Label6(3)", [](const R& u) { return u.Label6[3]; }, nullptr, true, 3030, 1410, true},
    // The help labels, in their boxes.
    {"Collag", [](const R& u) { return u.Collag; }, "Collagen helix", false, 0, 120, false},
    {"b_sheet(5)", [](const R& u) { return u.b_sheet[5]; }, "Antiparallel", false, 270, 120, false},
    {"b_sheet(4)", [](const R& u) { return u.b_sheet[4]; }, "b", true, 135, 285, false},
    {"b_sheet(3)", [](const R& u) { return u.b_sheet[3]; }, "-pleated sheet", false, 225, 285,
     false},
    {"b_sheet(2)", [](const R& u) { return u.b_sheet[2]; }, "Parallel", false, 720, 1080, false},
    {"b_sheet(0)", [](const R& u) { return u.b_sheet[0]; }, "b", true, 480, 1245, false},
    {"b_sheet(1)", [](const R& u) { return u.b_sheet[1]; }, "-pleated sheet", false, 570, 1245,
     false},
    {"R_Alf(2)", [](const R& u) { return u.R_Alf[2]; }, "3  -Helix", false, 1425, 90, false},
    {"R_Alf(3)", [](const R& u) { return u.R_Alf[3]; }, "10", false, 1470, 195, true},
    {"R_Alf(1)", [](const R& u) { return u.R_Alf[1]; }, "a", true, 120, 945, false},
    {"R_Alf(0)", [](const R& u) { return u.R_Alf[0]; }, "-Helix(right-handed)", false, 225, 960,
     false},
    {"FEC", [](const R& u) { return u.FEC; }, "Fully extended chain", false, 120, 1800, false},
    {"L_Alf(1)", [](const R& u) { return u.L_Alf[1]; }, "a", true, 870, 825, false},
    {"L_Alf(0)", [](const R& u) { return u.L_Alf[0]; }, "-Helix", false, 975, 825, false},
    {"L_Alf(2)", [](const R& u) { return u.L_Alf[2]; }, "(left-handed)", false, 750, 1020, false},
};

TEST(RamachandranRows, EveryLabelHasItsCaptionAndPlace) {
    PlotWindow f;
    ASSERT_NE(f.w, nullptr);
    for (const LabelRow& row : kLabelRows) {
        SCOPED_TRACE(row.name);
        const forms::Label* label = row.label(f.u());
        if (row.caption != nullptr) {
            const QString caption =
                row.greek ? forms::SymbolText(row.caption) : QString::fromLatin1(row.caption);
            EXPECT_EQ(label->Caption(), caption);
        }
        if (!row.inGap && label->x() != TwipsToPixels(row.left)) {
            // A text wider in this face than its place allows is moved left
            // just so far that it ends inside its box.
            EXPECT_LT(label->x(), TwipsToPixels(row.left));
            EXPECT_EQ(label->geometry().right(), label->parentWidget()->width() - 1);
        }
        EXPECT_EQ(label->y(), TwipsToPixels(row.top));
    }
}

// The region colours of the legend, as the window shows them.
TEST(RamachandranRows, TheLegendShowsTheThreeRegionColours) {
    PlotWindow f;
    ASSERT_NE(f.w, nullptr);
    const struct {
        int line;
        QRgb colour;
    } rows[] = {{0, qRgb(249, 137, 121)}, {1, qRgb(255, 159, 159)}, {2, qRgb(255, 206, 206)}};
    const QImage shown = f.u().RamPlt_H->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        const QRect place = f.u().Label1[static_cast<std::size_t>(row.line)]->geometry();
        EXPECT_EQ(MostShown(shown.copy(place)), row.colour & 0xFFFFFF);
    }
}

// Each letter stands in the middle of its gap (a run of blanks) of its text,
// whatever the face's widths.
TEST(RamachandranRows, EachLetterIsCentredInItsGap) {
    PlotWindow f;
    ASSERT_NE(f.w, nullptr);
    const struct {
        const char* name;
        LabelOf text;
        int gap; // the gap-th run of two or more blanks
        LabelOf letter;
    } rows[] = {
        {"Label5(1)", [](const R& u) { return u.Label1[0]; }, 0,
         [](const R& u) { return u.Label5[1]; }},
        {"Label6(1)", [](const R& u) { return u.Label1[0]; }, 1,
         [](const R& u) { return u.Label6[1]; }},
        {"Label5(2)", [](const R& u) { return u.Label1[1]; }, 0,
         [](const R& u) { return u.Label5[2]; }},
        {"Label6(2)", [](const R& u) { return u.Label1[1]; }, 1,
         [](const R& u) { return u.Label6[2]; }},
        {"Label4(3)", [](const R& u) { return u.Label1[2]; }, 0,
         [](const R& u) { return u.Label4; }},
        {"Label6(3)", [](const R& u) { return u.Label1[2]; }, 1,
         [](const R& u) { return u.Label6[3]; }},
        {"Label11", [](const R& u) { return u.Label10; }, 0, [](const R& u) { return u.Label11; }},
        {"Label9", [](const R& u) { return u.Label8; }, 0, [](const R& u) { return u.Label9; }},
        {"R_Alf(3)", [](const R& u) { return u.R_Alf[2]; }, 0,
         [](const R& u) { return u.R_Alf[3]; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const forms::Label& text = *row.text(f.u());
        const forms::Label& letter = *row.letter(f.u());
        EXPECT_EQ(letter.parentWidget(), text.parentWidget());
        const QString caption = text.Caption();
        const QFontMetrics metrics(text.font());
        int found = -1;
        double centre = -1.0;
        for (qsizetype i = 0; i < caption.size() && centre < 0;) {
            qsizetype end = i;
            while (end < caption.size() && caption[end] == u' ') {
                ++end;
            }
            if (end - i >= 2 && ++found == row.gap) {
                centre = text.x() + (metrics.horizontalAdvance(caption.left(i)) +
                                     metrics.horizontalAdvance(caption.left(end))) /
                                        2.0;
            }
            i = end == i ? i + 1 : end;
        }
        ASSERT_GE(centre, 0.0) << caption.toStdString();
        EXPECT_NEAR(letter.x() + letter.width() / 2.0, centre, 1.0);
    }
}

// --- Hover help -------------------------------------------------------------------------

using Group = HelpGroup;

// The labels of each help group, shown and hidden as a whole.
std::vector<QWidget*> GroupOf(const R& u, Group group) {
    switch (group) {
    case Group::CollagenHelix:
        return {u.Collag, u.CoLn};
    case Group::AntiparallelSheet:
        return {u.b_sheet[5], u.b_sheet[4], u.b_sheet[3]};
    case Group::ParallelSheet:
        return {u.b_sheet[2], u.b_sheet[0], u.b_sheet[1]};
    case Group::Helix310:
        return {u.R_Alf[2], u.R_Alf[3]};
    case Group::RightHandedAlpha:
        return {u.R_Alf[1], u.R_Alf[0]};
    case Group::FullyExtendedChain:
        return {u.FEC};
    case Group::LeftHandedAlpha:
        return {u.L_Alf[1], u.L_Alf[0], u.L_Alf[2]};
    }
    return {};
}

// The box each group's labels stand in.
struct GroupBoxes {
    Group group;
    std::vector<int> boxes;
};

const GroupBoxes kGroupBoxes[] = {
    {Group::CollagenHelix, {3, 0}},      {Group::AntiparallelSheet, {0, 0, 0}},
    {Group::ParallelSheet, {0, 0, 0}},   {Group::Helix310, {1, 1}},
    {Group::RightHandedAlpha, {1, 1}},   {Group::FullyExtendedChain, {1}},
    {Group::LeftHandedAlpha, {3, 3, 3}},
};

bool Shown(const R& u, Group group, bool& whole) {
    const std::vector<QWidget*> labels = GroupOf(u, group);
    int shown = 0;
    for (const QWidget* label : labels) {
        shown += label->isHidden() ? 0 : 1;
    }
    whole = shown == 0 || shown == static_cast<int>(labels.size());
    return shown > 0;
}

struct SpotRow {
    int box;
    int left, right, top, bottom;
    Group group;
};

// Each spot lies round the angles of the conformation it names, on the
// map's region for it.
constexpr SpotRow kSpotRows[] = {
    {0, 80, 85, 20, 25, Group::CollagenHelix},     {0, 27, 37, 30, 39, Group::AntiparallelSheet},
    {0, 42, 52, 46, 56, Group::ParallelSheet},     {1, 98, 102, 19, 23, Group::Helix310},
    {1, 88, 104, 28, 43, Group::RightHandedAlpha}, {1, 0, 6, 133, 138, Group::FullyExtendedChain},
    {3, 35, 46, 97, 107, Group::LeftHandedAlpha},
};

TEST(RamachandranRows, EachGroupStandsInItsBoxes) {
    PlotWindow f;
    ASSERT_NE(f.w, nullptr);
    for (const GroupBoxes& row : kGroupBoxes) {
        SCOPED_TRACE(static_cast<int>(row.group));
        const std::vector<QWidget*> labels = GroupOf(f.u(), row.group);
        ASSERT_EQ(labels.size(), row.boxes.size());
        for (std::size_t k = 0; k < labels.size(); ++k) {
            EXPECT_EQ(labels[k]->parentWidget(), &f.w->AreaBox(row.boxes[k]));
            EXPECT_TRUE(labels[k]->isHidden());
        }
    }
}

// On each spot, edges included, its group shows as a whole; one pixel off
// any edge it hides again.
TEST(RamachandranRows, EachSpotShowsItsGroupOnItsEdgesAndHidesItJustOutside) {
    PlotWindow f;
    ASSERT_NE(f.w, nullptr);
    for (const SpotRow& s : kSpotRows) {
        SCOPED_TRACE("box " + std::to_string(s.box) + " spot " + std::to_string(s.left) + "," +
                     std::to_string(s.top));
        const struct {
            int x, y;
            int outX, outY;
        } corners[] = {{s.left, s.top, s.left - 1, s.top},
                       {s.right, s.top, s.right + 1, s.top},
                       {s.left, s.bottom, s.left, s.bottom + 1},
                       {s.right, s.bottom, s.right, s.bottom + 1},
                       {s.left, s.top, s.left, s.top - 1}};
        for (const auto& c : corners) {
            bool whole = false;
            f.w->Area_MouseMove(s.box, 0, 0, static_cast<float>(c.x), static_cast<float>(c.y));
            EXPECT_TRUE(Shown(f.u(), s.group, whole)) << c.x << "," << c.y;
            EXPECT_TRUE(whole);
            f.w->Area_MouseMove(s.box, 0, 0, static_cast<float>(c.outX),
                                static_cast<float>(c.outY));
            EXPECT_FALSE(Shown(f.u(), s.group, whole)) << c.outX << "," << c.outY;
            EXPECT_TRUE(whole);
        }
    }
}

// What moving over a box, away from its spots, hides of a group shown from
// another box; the frame hides the fully-extended-chain label only.
TEST(RamachandranRows, EachBoxHidesTheGroupsOfItsRowFirst) {
    const struct {
        int box; // -1: the frame
        float x, y;
        std::vector<Group> hides;
    } rows[] = {
        {0, 130, 130, {Group::Helix310}},
        {1, 130, 5, {}},
        {2, 10, 10, {Group::Helix310, Group::RightHandedAlpha, Group::FullyExtendedChain}},
        {3, 130, 130, {Group::Helix310, Group::CollagenHelix}},
        {-1, 0, 0, {Group::FullyExtendedChain}},
    };
    for (const auto& row : rows) {
        for (const SpotRow& spot : kSpotRows) {
            if (spot.box == row.box) {
                continue;
            }
            SCOPED_TRACE("box " + std::to_string(row.box) + ", group " +
                         std::to_string(static_cast<int>(spot.group)));
            PlotWindow f;
            ASSERT_NE(f.w, nullptr);
            f.w->Area_MouseMove(spot.box, 0, 0, static_cast<float>(spot.left),
                                static_cast<float>(spot.top));
            bool whole = false;
            ASSERT_TRUE(Shown(f.u(), spot.group, whole));
            if (row.box < 0) {
                f.w->RamPlt_H_MouseMove();
            } else {
                f.w->Area_MouseMove(row.box, 0, 0, row.x, row.y);
            }
            const bool hides =
                std::find(row.hides.begin(), row.hides.end(), spot.group) != row.hides.end();
            EXPECT_EQ(Shown(f.u(), spot.group, whole), !hides);
            EXPECT_TRUE(whole);
        }
    }
}

} // namespace
} // namespace lvx::viewer::testing
