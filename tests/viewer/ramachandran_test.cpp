/*
 * These tests drive the main window's Ramachandran command end to end: they choose a protein
 * template in Pro_Lst, trigger the RCDP menu action, and inspect the window that RcdpCommand()
 * hands back. They check menu availability, the four plot boxes pixel by pixel (yellow dots, their
 * rings, the region maps beneath), hover help driven by mouse moves in box coordinates, the
 * window's lifecycle (hide, minimise, close, move, resize) and the twip layout of boxes and
 * labels. Most tests build their own PlotFixture, so each starts with no Ramachandran window and
 * no region maps. Pixel checks compare exact QRgb values, so any change to a drawn colour breaks
 * them.
 */
#include "viewer_fixture.h"

#include "assets/region_maps.h"
#include "viewer/ramachandran.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

// Dot fill colour. Counting exact matches of it is how these tests tell whether a box holds any
// plotted pair.
constexpr QRgb kYellow = qRgb(255, 255, 0);
// Colour expected at both corners of box 2, the one box without a region map.
constexpr QRgb kForbidden = qRgb(255, 206, 206);
// Colour of the dark outline drawn around each dot. A dot has more of these pixels than yellow
// ones.
constexpr QRgb kRing = qRgb(0, 0, 40);

// Each fixture enters the main window in its constructor, so the main controls and menu are live
// before any choice is made.
struct PlotFixture : ViewerFixture {
    PlotFixture() { EnterMainWindow(); }

    // Selects the protein item and triggers the command. It processes pending events so the window
    // is shown and painted before the caller inspects it. It throws rather than returning a null
    // reference, so a missing window fails the test loudly.
    Ramachandran& Plot(int proteinItem) {
        Choose(ui.Pro_Lst, proteinItem);
        menu.RCDP->trigger();
        QApplication::processEvents();
        Ramachandran* w = main.RcdpCommand().Window();
        if (w == nullptr) {
            throw std::logic_error("no Ramachandran window");
        }
        return *w;
    }
};

// Counts exact matches of kYellow over every pixel. An empty image gives 0.
int yellowPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == kYellow) {
                ++n;
            }
        }
    }
    return n;
}

// One template: its Pro_Lst index, the plot title it must show, the PairCount the command must
// collect, and the only box (0 to 3) that may hold yellow dots.
struct TemplateCase {
    int item;
    const char* title;
    int collected;
    int box;
};

// Items 1, 3, 5 and 6 are exactly the Pro_Lst entries for which
// MenuIsAvailableForTheFourTemplatesOnly expects the menu to be enabled.
constexpr TemplateCase kTemplates[] = {
    {1, "Ramachandran Plot: Right Handed A-Helix", 11, 1},
    {3, "Ramachandran Plot: B-Strand", 5, 0},
    {5, "Ramachandran Plot: Parallel B-pleated Sheet", 19, 0},
    {6, "Ramachandran Plot: Antiparallel B-pleated Sheet", 20, 0},
};

// A fresh fixture per template means no dots or window state carry over from the previous case.
TEST(RamachandranWindow, CommandShowsThePlotOfEachTemplate) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.title);
        PlotFixture f;
        Ramachandran& w = f.Plot(c.item);
        EXPECT_TRUE(f.main.RcdpCommand().Shown());
        EXPECT_EQ(w.PlotTitle().toStdString(), c.title);
        EXPECT_EQ(w.windowTitle().toStdString(), "Ramachandran");
        EXPECT_EQ(f.Model().Display.ViewMode, ShownView::Ramachandran);
        EXPECT_EQ(f.main.RcdpCommand().LastPlot().PairCount, c.collected);
        // Yellow must appear in exactly one box. For the helix (item 1) that is box 1, so boxes 0,
        // 2 and 3 must count zero.
        for (int b = 0; b < 4; ++b) {
            const int yellow = yellowPixels(w.AreaBox(b).Shown());
            if (b == c.box) {
                EXPECT_GT(yellow, 0) << "box " << b;
            } else {
                EXPECT_EQ(yellow, 0) << "box " << b;
            }
        }
    }
}

// The helix dots on screen: their yellow lies around (-57, -48), which the
// axes put at 123/180 of the lower left box's width from its left edge and
// 48/180 of its height from its top edge.
TEST(RamachandranWindow, HelixDotsShowAtTheHelixAngles) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    const QImage box = w.AreaBox(1).Shown();
    // The yellow pixels' centroid is taken at pixel centres (x + 0.5, y + 0.5) and compared with
    // where the helix angles fall on the 141 by 139 box.
    double sumX = 0.0, sumY = 0.0;
    int n = 0, ring = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            if (box.pixel(x, y) == kYellow) {
                sumX += x + 0.5;
                sumY += y + 0.5;
                ++n;
            }
            ring += box.pixel(x, y) == kRing ? 1 : 0;
        }
    }
    // Guards the divisions below against an empty count.
    ASSERT_GT(n, 0);
    // Two degrees are 1.6 pixels along either axis.
    EXPECT_NEAR(sumX / n, 123.0 / 180.0 * 141.0, 1.6);
    // Worked numbers: x = 123/180 × 141 ≈ 96.35 and y = 48/180 × 139 ≈ 37.07. At 141/180 ≈ 0.78
    // pixels per degree, a 1.6 pixel tolerance is about two degrees.
    EXPECT_NEAR(sumY / n, 48.0 / 180.0 * 139.0, 1.6);
    // The dots have their dark rings, more pixels than their yellow.
    EXPECT_GT(ring, n);
}

// The colour panel and distance readout are set up first, so the checks show the command itself
// hides the panel and empties the caption. No event processing sits between the trigger and the
// checks.
TEST(RamachandranWindow, CommandClosesTheFloatingPanelsAndEmptiesTheReadout) {
    PlotFixture f;
    f.Choose(f.ui.Pro_Lst, 1);
    f.ui.P_Clr_Holder->show();
    f.ui.P_Dst_Show->SetCaption("01.46 Angs");
    f.menu.RCDP->trigger();
    EXPECT_TRUE(f.ui.P_Clr_Holder->isHidden());
    EXPECT_TRUE(f.ui.P_Dst_Show->Caption().isEmpty());
}

// The list field is a pointer to a member of MainControls, applied as f.ui.*c.list. One fixture
// serves every case, so each choice must set the menu state whatever the previous choice left.
TEST(RamachandranWindow, MenuIsAvailableForTheFourTemplatesOnly) {
    struct MenuCase {
        MainControl<forms::ComboBox> list;
        int index;
        bool available;
    };
    constexpr MenuCase cases[] = {
        {&MainControls::Pro_Lst, 0, false}, {&MainControls::Pro_Lst, 1, true},
        {&MainControls::Pro_Lst, 2, false}, {&MainControls::Pro_Lst, 3, true},
        {&MainControls::Pro_Lst, 4, false}, {&MainControls::Pro_Lst, 5, true},
        {&MainControls::Pro_Lst, 6, true},  {&MainControls::AA_Lst, 1, false},
        {&MainControls::Nuc_Lst, 0, false}, {&MainControls::DNA_Lst, 0, false}};
    PlotFixture f;
    // Before any template is chosen, the command starts disabled.
    EXPECT_FALSE(f.menu.RCDP->isEnabled());
    for (const MenuCase& c : cases) {
        // The pointer difference gives the case's index for the failure trace.
        SCOPED_TRACE(std::to_string(&c - cases));
        f.Choose(f.ui.*c.list, c.index);
        EXPECT_EQ(f.menu.RCDP->isEnabled(), c.available);
        EXPECT_EQ(f.main.RamachandranAvailable(), c.available);
    }
}

// MapsMade() stays false, and no window exists, until the first Plot.
TEST(RamachandranWindow, RegionMapsAreMadeAtTheFirstCommandNotAtStartUp) {
    PlotFixture f;
    EXPECT_FALSE(f.main.RcdpCommand().MapsMade());
    EXPECT_EQ(f.main.RcdpCommand().Window(), nullptr);
    f.Plot(1);
    EXPECT_TRUE(f.main.RcdpCommand().MapsMade());
}

// A pixel of a dot: its yellow disc or its dark ring.
bool isDot(QRgb pixel) {
    return pixel == kYellow || pixel == kRing;
}

// Boxes 0, 1 and 3 must match the region-map images generated at the box size, pixel for pixel,
// except where dots are drawn over them.
TEST(RamachandranWindow, BoxesShowTheRegionMapsAtTheirSizeAndTheFourthItsBackColour) {
    PlotFixture f;
    Ramachandran& w = f.Plot(5);
    const QSize size = RamachandranBoxSize();
    EXPECT_EQ(size, QSize(141, 139));
    const auto maps = assets::RegionMapImages(size.width(), size.height());
    // Map k is shown in box boxOfMap[k]: map 0 in box 0, map 1 in box 1, map 2 in box 3.
    const int boxOfMap[] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QImage shown = w.AreaBox(boxOfMap[k]).Shown();
        ASSERT_EQ(shown.size(), size);
        int differ = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb p = shown.pixel(x, y);
                // Dot pixels are skipped because dots are painted over the map. Any other mismatch
                // counts.
                differ += !isDot(p) && p != maps[static_cast<std::size_t>(k)].pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differ, 0);
    }
    const QImage plain = w.AreaBox(2).Shown();
    EXPECT_EQ(plain.pixel(0, 0), kForbidden);
    // (140, 138) is the last pixel of a 141 by 139 box, so both opposite corners are checked.
    EXPECT_EQ(plain.pixel(140, 138), kForbidden);
}

// After hide and show, the stored image must be unchanged. A fresh grab, converted to the stored
// image's format so its pixels compare, must repaint the same number of yellow pixels.
TEST(RamachandranWindow, DotsStayWhenTheWindowIsCoveredAndUncovered) {
    PlotFixture f;
    Ramachandran& w = f.Plot(6);
    const QImage before = w.AreaBox(0).Shown();
    w.hide();
    w.show();
    const QImage painted = w.AreaBox(0).grab().toImage().convertToFormat(before.format());
    EXPECT_EQ(w.AreaBox(0).Shown(), before);
    EXPECT_GT(yellowPixels(painted), 0);
    EXPECT_EQ(yellowPixels(painted), yellowPixels(before));
}

// Triggering the command again without a new choice must reproduce all four box images exactly.
TEST(RamachandranWindow, RepeatedCommandGivesTheSamePicture) {
    PlotFixture f;
    Ramachandran& w = f.Plot(5);
    std::array<QImage, 4> first;
    for (int b = 0; b < 4; ++b) {
        first[static_cast<std::size_t>(b)] = w.AreaBox(b).Shown();
    }
    f.menu.RCDP->trigger();
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(w.AreaBox(b).Shown(), first[static_cast<std::size_t>(b)]) << "box " << b;
    }
}

// The test relies on the command reusing the existing window, so w still refers to it after the
// second Plot. The helix dots in box 1 must be gone and the strand's dots drawn in box 0.
TEST(RamachandranWindow, ANewPlotRemovesTheDotsOfTheLast) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    EXPECT_GT(yellowPixels(w.AreaBox(1).Shown()), 0);
    f.Plot(3);
    EXPECT_EQ(yellowPixels(w.AreaBox(1).Shown()), 0);
    EXPECT_GT(yellowPixels(w.AreaBox(0).Shown()), 0);
    EXPECT_EQ(w.PlotTitle().toStdString(), "Ramachandran Plot: B-Strand");
}

// Any template choice in any list, including the plotted item's own list, hides the window.
// ViewMode still stays Ramachandran.
TEST(RamachandranWindow, EveryTemplateChoiceHidesIt) {
    struct HideCase {
        MainControl<forms::ComboBox> list;
        int index;
    };
    constexpr HideCase cases[] = {{&MainControls::Pro_Lst, 0}, {&MainControls::Pro_Lst, 1},
                                  {&MainControls::Pro_Lst, 2}, {&MainControls::Pro_Lst, 6},
                                  {&MainControls::AA_Lst, 3},  {&MainControls::Nuc_Lst, 2},
                                  {&MainControls::DNA_Lst, 1}};
    for (const HideCase& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        PlotFixture f;
        f.Plot(5);
        ASSERT_TRUE(f.main.RcdpCommand().Shown());
        f.Choose(f.ui.*c.list, c.index);
        EXPECT_FALSE(f.main.RcdpCommand().Shown());
        EXPECT_EQ(f.Model().Display.ViewMode, ShownView::Ramachandran);
    }
}

// A minimised plot once stayed minimised when the command was chosen again,
// which on a desktop without a taskbar left the student no way back to it.
TEST(RamachandranWindow, AMinimisedWindowComesBackNormalWhenChosenAgain) {
    // Each case runs its before hook between minimising and re-triggering the command, then
    // expects the same window restored to the normal state with the title of whatever is now
    // chosen.
    const struct {
        const char* name;
        std::function<void(PlotFixture&)> before; // between the minimising and the command
        const char* title;
    } cases[] = {
        {"the command again", [](PlotFixture&) {}, "Ramachandran Plot: Right Handed A-Helix"},
        {"the helix again, then the command", [](PlotFixture& f) { f.Choose(f.ui.Pro_Lst, 1); },
         "Ramachandran Plot: Right Handed A-Helix"},
        {"the beta strand, then the command", [](PlotFixture& f) { f.Choose(f.ui.Pro_Lst, 3); },
         "Ramachandran Plot: B-Strand"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlotFixture f;
        Ramachandran& w = f.Plot(1);
        w.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        ASSERT_TRUE(w.isMinimized());
        // A minimised window counts as not shown.
        EXPECT_FALSE(f.main.RcdpCommand().Shown());
        c.before(f);
        f.menu.RCDP->trigger();
        QApplication::processEvents();
        // The command must restore this same window object, not build a new one.
        ASSERT_EQ(f.main.RcdpCommand().Window(), &w);
        EXPECT_FALSE(w.windowState().testFlag(Qt::WindowMinimized));
        EXPECT_FALSE(w.isMinimized());
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(f.main.RcdpCommand().Shown());
        EXPECT_EQ(w.PlotTitle().toStdString(), c.title);
        EXPECT_EQ(f.Model().Display.ViewMode, ShownView::Ramachandran);
    }
}

// The move at box 1 (0, 133) falls inside the fully extended chain's spot. After close, the
// command drops its window, and the next Plot builds one with no help group shown and the helix
// title.
TEST(RamachandranWindow, ClosingUnloadsItAndTheNextCommandBuildsItAfresh) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    w.Area_MouseMove(1, 0, 0, 0, 133);
    ASSERT_TRUE(w.GroupShown(HelpGroup::FullyExtendedChain));
    w.close();
    EXPECT_EQ(f.main.RcdpCommand().Window(), nullptr);
    EXPECT_FALSE(f.main.RcdpCommand().Shown());
    Ramachandran& again = f.Plot(1);
    EXPECT_TRUE(again.isVisible());
    for (std::size_t g = 0; g < kHelpGroupCount; ++g) {
        EXPECT_FALSE(again.GroupShown(static_cast<HelpGroup>(g)));
    }
    EXPECT_EQ(again.PlotTitle().toStdString(), "Ramachandran Plot: Right Handed A-Helix");
}

TEST(RamachandranWindow, MovesWhereTheUserPutsItAndReturnsToItsPlaceOnAResize) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    // The home position comes from the twip constants converted to pixels. The window must open
    // there.
    const QPoint hold(forms::TwipsToPixels(kRamachandranLeftTwips),
                      forms::TwipsToPixels(kRamachandranTopTwips));
    const QSize size = w.size();
    EXPECT_EQ(w.pos(), hold);
    w.move(300, 200);
    QApplication::processEvents();
    EXPECT_EQ(w.pos(), QPoint(300, 200));
    // The next plot leaves it where the user put it.
    f.menu.RCDP->trigger();
    EXPECT_EQ(w.pos(), QPoint(300, 200));
    // The window has a fixed size: a resize the window system still makes
    // puts it back at its size and place.
    w.resize(200, 150);
    // A synthetic resize event, whose old size is the fixed one, is sent after resize(). The
    // window must restore its size and return to the home position, not to the user's (300, 200).
    QResizeEvent resized(QSize(200, 150), size);
    QApplication::sendEvent(&w, &resized);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), size);
    EXPECT_EQ(w.pos(), hold);
    // The client area is 6015 by 6615 twips, the same rectangle RamPlt_H holds in the layout test.
    EXPECT_EQ(w.Client().size(), QSize(forms::TwipsToPixels(6015), forms::TwipsToPixels(6615)));
}

// --- Hover help ----------------------------------------------------------------

struct Move {
    // Coordinates are in the box's own pixels. For the frame they are ignored, since the frame
    // handler takes none.
    int box; // -1: the frame
    float x, y;
};

// The moves are applied in order, then the shown state of one help group is checked.
struct SequenceCase {
    const char* name;
    std::vector<Move> moves;
    HelpGroup group;
    bool shown;
};

// Spot bounds are inclusive: collagen shows at (80, 20) and (85, 25) and hides one pixel outside
// either. Leaving a spot for another box hides its group, while leaving it for the frame hides
// some groups and not others, exactly as each case states.
TEST(RamachandranHover, MovesBetweenBoxesAndTheFrame) {
    const SequenceCase cases[] = {
        {"collagen at its first corner", {{0, 80, 20}}, HelpGroup::CollagenHelix, true},
        {"collagen at its last corner", {{0, 85, 25}}, HelpGroup::CollagenHelix, true},
        {"collagen left of it", {{0, 80, 20}, {0, 79, 20}}, HelpGroup::CollagenHelix, false},
        {"collagen right of it", {{0, 85, 25}, {0, 86, 25}}, HelpGroup::CollagenHelix, false},
        {"extended chain", {{1, 0, 133}}, HelpGroup::FullyExtendedChain, true},
        {"extended chain, then the frame",
         {{1, 0, 133}, {-1, 60, 390}},
         HelpGroup::FullyExtendedChain,
         false},
        {"3-10 helix, then up into the upper left box",
         {{1, 100, 21}, {0, 97, 137}},
         HelpGroup::Helix310,
         false},
        {"right-handed helix, then the lower right box",
         {{1, 90, 40}, {2, 1, 40}},
         HelpGroup::RightHandedAlpha,
         false},
        {"right-handed helix, then the frame",
         {{1, 90, 40}, {-1, 300, 300}},
         HelpGroup::RightHandedAlpha,
         true},
        {"extended chain, then the lower right box",
         {{1, 3, 135}, {2, 0, 135}},
         HelpGroup::FullyExtendedChain,
         false},
        {"3-10 helix, then the upper right box",
         {{1, 100, 21}, {3, 0, 0}},
         HelpGroup::Helix310,
         false},
        {"collagen, then the upper right box",
         {{0, 82, 22}, {3, 0, 20}},
         HelpGroup::CollagenHelix,
         false},
        {"antiparallel sheet, then the frame",
         {{0, 32, 35}, {-1, 10, 10}},
         HelpGroup::AntiparallelSheet,
         true},
        {"parallel sheet, then the lower left box",
         {{0, 47, 51}, {1, 60, 50}},
         HelpGroup::ParallelSheet,
         true},
        {"left-handed helix", {{3, 40, 100}}, HelpGroup::LeftHandedAlpha, true},
        {"left-handed helix, then off it",
         {{3, 40, 100}, {3, 47, 100}},
         HelpGroup::LeftHandedAlpha,
         false},
    };
    for (const SequenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlotFixture f;
        Ramachandran& w = f.Plot(1);
        for (const Move& m : c.moves) {
            if (m.box < 0) {
                w.RamPlt_H_MouseMove();
            } else {
                // The two zero arguments are the same in every call in this file.
                w.Area_MouseMove(m.box, 0, 0, m.x, m.y);
            }
        }
        EXPECT_EQ(w.GroupShown(c.group), c.shown);
    }
}

// Builds a move event with no buttons pressed, its global position mapped from the widget. It is
// delivered synchronously, so the help state can be checked at once.
void sendMove(QWidget& widget, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

// Unlike the direct handler calls above, this goes through Qt event delivery to the boxes and the
// frame.
TEST(RamachandranHover, PointerMovesReachTheHandlers) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    sendMove(w.AreaBox(0), {82, 22});
    EXPECT_TRUE(w.GroupShown(HelpGroup::CollagenHelix));
    EXPECT_TRUE(w.Ui().Collag->isVisible());
    sendMove(w.AreaBox(1), {2, 135});
    EXPECT_TRUE(w.GroupShown(HelpGroup::FullyExtendedChain));
    // Over the shown label the box still follows the pointer.
    QWidget& fec = *w.Ui().FEC;
    // No child of the box lies under the shown label's centre, so moves there still reach the box.
    EXPECT_EQ(w.AreaBox(1).childAt(fec.geometry().center()), nullptr);
    sendMove(*w.Ui().RamPlt_H, {30, 500});
    EXPECT_FALSE(w.GroupShown(HelpGroup::FullyExtendedChain));
}

// Each spot, typed in: its box and bounds, the angles of the conformation it
// names, and the map regions that conformation may lie on.
TEST(RamachandranHover, EachSpotLiesOnItsConformationAndOnItsRegionOfTheMap) {
    // Map colours of the allowed region and of the outer-limit region that a spot may lie on.
    constexpr QRgb kAllowed = qRgb(249, 137, 121);
    constexpr QRgb kOuter = qRgb(255, 159, 159);
    struct SpotRow {
        HelpGroup group;
        int box, left, right, top, bottom;
        double phi, psi;
        bool outerLimitToo;
    };
    // The classic angles of each conformation: IUPAC-IUB Commission on
    // Biochemical Nomenclature, Biochemistry 9, 3471 (1970), the standard
    // values also tabulated in Lehninger, Principles of Biochemistry, ch. 4:
    // right-handed alpha-helix (-57, -47), left-handed (57, 47), 3-10 helix
    // (-49, -26), antiparallel (-139, 135) and parallel (-119, 113) sheets.
    // The collagen chains are polyproline II helices, about (-75, 150) (poly-
    // L-proline II: -78, 149 in the same table). The fully extended chain is
    // (180, 180), the corner of every box; (-179, -179) stays inside box 1.
    const SpotRow rows[] = {
        {HelpGroup::CollagenHelix, 0, 80, 85, 20, 25, -75, 150, false},
        {HelpGroup::AntiparallelSheet, 0, 27, 37, 30, 39, -139, 135, false},
        {HelpGroup::ParallelSheet, 0, 42, 52, 46, 56, -119, 113, false},
        {HelpGroup::Helix310, 1, 98, 102, 19, 23, -49, -26, true},
        {HelpGroup::RightHandedAlpha, 1, 88, 104, 28, 43, -57, -47, true},
        {HelpGroup::FullyExtendedChain, 1, 0, 6, 133, 138, -179, -179, true},
        {HelpGroup::LeftHandedAlpha, 3, 35, 46, 97, 107, 57, 47, true},
    };
    // HoverSpots() must hold exactly these rows, in this order, since row k is compared with spot
    // k.
    ASSERT_EQ(HoverSpots().size(), std::size(rows));
    const QSize size = RamachandranBoxSize();
    const auto maps = assets::RegionMapImages(size.width(), size.height());
    // The map in each box, and the angles at its top-left corner.
    const int mapOfBox[] = {0, 1, -1, 2};
    const double leftPhi[] = {-180, -180, 0, 0};
    const double topPsi[] = {180, 0, 0, 180};
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        const SpotRow& r = rows[k];
        const HoverSpot& s = HoverSpots()[k];
        SCOPED_TRACE(k);
        EXPECT_EQ(s.group, r.group);
        EXPECT_EQ(s.box, r.box);
        // Bounds are inclusive on all four sides. The next two checks show one pixel beyond each
        // edge lies outside.
        EXPECT_TRUE(s.Contains(r.left, r.top) && s.Contains(r.right, r.bottom));
        EXPECT_FALSE(s.Contains(r.left - 1, r.top) || s.Contains(r.right + 1, r.bottom));
        EXPECT_FALSE(s.Contains(r.left, r.top - 1) || s.Contains(r.right, r.bottom + 1));
        // 141 pixels span 180 degrees of phi, 139 pixels 180 of psi.
        const double x = (r.phi - leftPhi[r.box]) * size.width() / 180.0;
        const double y = (topPsi[r.box] - r.psi) * size.height() / 180.0;
        // Worked example for the right-handed helix (-57, -47) in box 1: x = 123 × 141/180 ≈
        // 96.35, inside 88 to 105, and y = 47 × 139/180 ≈ 36.29, inside 28 to 44. The +1 admits
        // any point within the last pixel.
        EXPECT_TRUE(x >= r.left && x <= r.right + 1 && y >= r.top && y <= r.bottom + 1)
            << x << ", " << y;
        const QImage& map = maps[static_cast<std::size_t>(mapOfBox[r.box])];
        int off = 0;
        for (int py = r.top; py <= r.bottom; ++py) {
            for (int px = r.left; px <= r.right; ++px) {
                const QRgb p = map.pixel(px, py);
                // Counts spot pixels that are on neither the allowed colour nor, for rows flagged
                // outerLimitToo, the outer-limit colour.
                off += p == kAllowed || (r.outerLimitToo && p == kOuter) ? 0 : 1;
            }
        }
        // The extended chain's spot stands in the plane's corner, where one
        // pixel of the map is forbidden.
        EXPECT_LE(off, r.group == HelpGroup::FullyExtendedChain ? 1 : 0);
    }
}

// --- Layout ---------------------------------------------------------------------

TEST(RamachandranLayout, BoxesAxesAndMarksStandInTheirPlaces) {
    // Boxes 0 and 3 form the upper row and boxes 1 and 2 the lower, each 2110 by 2085 twips. Each
    // Area's width and height must equal its box's scale width and height.
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    struct BoxCase {
        int box;
        int leftTwips, topTwips;
    };
    constexpr BoxCase boxes[] = {{0, 960, 1755}, {3, 3090, 1755}, {1, 960, 3855}, {2, 3090, 3855}};
    for (const BoxCase& b : boxes) {
        SCOPED_TRACE(b.box);
        EXPECT_EQ(w.AreaBox(b.box).geometry(),
                  forms::TwipsRect(b.leftTwips, b.topTwips, 2110, 2085));
        EXPECT_EQ(w.Area(b.box).Width(), w.AreaBox(b.box).ScaleWidth());
        EXPECT_EQ(w.Area(b.box).Height(), w.AreaBox(b.box).ScaleHeight());
    }
    EXPECT_EQ(w.Ui().RamPlt_H->geometry(), forms::TwipsRect(0, 0, 6015, 6615));
}

// Each label's caption must be exactly one character: phi, psi, alpha or beta.
TEST(RamachandranLayout, GreekLettersShowAsGreek) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    const RamachandranControls& u = w.Ui();
    const struct {
        const forms::Label* label;
        char16_t letter;
    } cases[] = {
        {u.Label5[0], u'\u03C6'},  {u.Label6[0], u'\u03C8'}, {u.Label11, u'\u03B1'},
        {u.Label9, u'\u03B1'},     {u.Label5[1], u'\u03C6'}, {u.Label6[1], u'\u03C8'},
        {u.Label4, u'\u03C6'},     {u.Label6[3], u'\u03C8'}, {u.b_sheet[4], u'\u03B2'},
        {u.b_sheet[0], u'\u03B2'}, {u.R_Alf[1], u'\u03B1'},  {u.L_Alf[1], u'\u03B1'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label->objectName().toStdString());
        EXPECT_EQ(c.label->Caption(), QString(QChar(c.letter)));
    }
}

TEST(RamachandranLayout, NoLabelIsClipped) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    // The set removes duplicates, so its size equals the number of Label rows in the layout only
    // if Labels() returns each label once and misses none.
    const std::vector<forms::Label*> labels = w.Ui().Labels();
    // Every label row of the layout is among them.
    const auto rows = std::count_if(
        RamachandranLayout().begin(), RamachandranLayout().end(),
        [](const forms::ControlSpec& row) { return row.kind == forms::ControlKind::Label; });
    EXPECT_EQ(
        static_cast<std::ptrdiff_t>(std::set<forms::Label*>(labels.begin(), labels.end()).size()),
        rows);
    for (const forms::Label* text : labels) {
        SCOPED_TRACE(text->objectName().toStdString());
        const QRect inParent = text->geometry();
        // Each label must lie wholly inside its parent and be at least as wide as its size hint,
        // so no text is cut off.
        EXPECT_TRUE(text->parentWidget()->rect().contains(inParent))
            << inParent.x() << "," << inParent.y();
        EXPECT_GE(text->width(), text->sizeHint().width());
    }
}

TEST(RamachandranLayout, LegendLettersSitInTheGapsOfTheirTexts) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    const RamachandranControls& u = w.Ui();
    const struct {
        const forms::Label* text;
        const forms::Label* letter;
    } cases[] = {{u.Label1[0], u.Label5[1]}, {u.Label1[0], u.Label6[1]},
                 {u.Label1[1], u.Label5[2]}, {u.Label1[1], u.Label6[2]},
                 {u.Label1[2], u.Label4},    {u.Label1[2], u.Label6[3]}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letter->objectName().toStdString());
        // The letter's centre must lie strictly between the text's left x and right edge. right()
        // is x + width - 1.
        EXPECT_GT(c.letter->geometry().center().x(), c.text->x());
        EXPECT_LT(c.letter->geometry().center().x(), c.text->geometry().right());
    }
    // The first letter of each line comes before the second.
    EXPECT_LT(u.Label5[1]->x(), u.Label6[1]->x());
    // On each legend line, the phi letter sits left of the psi letter.
    EXPECT_LT(u.Label4->x(), u.Label6[3]->x());
}

} // namespace
} // namespace lvx::viewer::testing
