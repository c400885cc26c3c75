#include "viewer_fixture.h"

#include "assets/region_maps.h"
#include "viewer/ramachandran.h"

#include <QMouseEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

constexpr QRgb kYellow = qRgb(255, 255, 0);
constexpr QRgb kForbidden = qRgb(255, 206, 206);

struct PlotFixture : ViewerFixture {
    PlotFixture() { EnterMainWindow(); }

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

struct TemplateCase {
    int item;
    const char* title;
    int collected;
    int box;
};

constexpr TemplateCase kTemplates[] = {
    {1, "Ramachandran Plot: Right Handed A-Helix", 11, 1},
    {3, "Ramachandran Plot: B-Strand", 5, 0},
    {5, "Ramachandran Plot: Parallel B-pleated Sheet", 19, 0},
    {6, "Ramachandran Plot: Antiparallel B-pleated Sheet", 20, 0},
};

TEST(RamachandranWindow, CommandShowsThePlotOfEachTemplate) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.title);
        PlotFixture f;
        Ramachandran& w = f.Plot(c.item);
        EXPECT_TRUE(f.main.RcdpCommand().Shown());
        EXPECT_EQ(w.PlotTitle().toStdString(), c.title);
        EXPECT_EQ(w.windowTitle().toStdString(), "Ramachandran");
        EXPECT_EQ(f.Model().Display.ViewMode, 2);
        EXPECT_EQ(f.main.RcdpCommand().LastPlot().PairCount, c.collected);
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

TEST(RamachandranWindow, CommandClosesTheFloatingPanelsAndEmptiesTheReadout) {
    PlotFixture f;
    f.Choose(f.ui.Pro_Lst, 1);
    f.ui.P_Clr_Holder->show();
    f.ui.P_Dst_Show->SetCaption("01.46 Angs");
    f.menu.RCDP->trigger();
    EXPECT_TRUE(f.ui.P_Clr_Holder->isHidden());
    EXPECT_TRUE(f.ui.P_Dst_Show->Caption().isEmpty());
}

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
    EXPECT_FALSE(f.menu.RCDP->isEnabled());
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(std::to_string(&c - cases));
        f.Choose(f.ui.*c.list, c.index);
        EXPECT_EQ(f.menu.RCDP->isEnabled(), c.available);
        EXPECT_EQ(f.main.RamachandranAvailable(), c.available);
    }
}

TEST(RamachandranWindow, RegionMapsAreMadeAtTheFirstCommandNotAtStartUp) {
    PlotFixture f;
    EXPECT_FALSE(f.main.RcdpCommand().MapsMade());
    EXPECT_EQ(f.main.RcdpCommand().Window(), nullptr);
    f.Plot(1);
    EXPECT_TRUE(f.main.RcdpCommand().MapsMade());
}

TEST(RamachandranWindow, BoxesShowTheRegionMapsAndTheFourthItsBackColour) {
    PlotFixture f;
    Ramachandran& w = f.Plot(5);
    const auto maps = assets::RegionMapImages();
    const int boxOfMap[] = {0, 1, 3};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const QImage shown = w.AreaBox(boxOfMap[k]).Shown();
        for (const QPoint p : {QPoint(0, 0), QPoint(70, 20), QPoint(20, 100), QPoint(139, 138)}) {
            if (yellowPixels(shown.copy(p.x() - 1, p.y() - 1, 3, 3)) == 0) {
                EXPECT_EQ(shown.pixel(p), maps[static_cast<std::size_t>(k)].pixel(p));
            }
        }
    }
    const QImage plain = w.AreaBox(2).Shown();
    EXPECT_EQ(plain.pixel(0, 0), kForbidden);
    EXPECT_EQ(plain.pixel(140, 138), kForbidden);
}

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

TEST(RamachandranWindow, ANewPlotRemovesTheDotsOfTheLast) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    EXPECT_GT(yellowPixels(w.AreaBox(1).Shown()), 0);
    f.Plot(3);
    EXPECT_EQ(yellowPixels(w.AreaBox(1).Shown()), 0);
    EXPECT_GT(yellowPixels(w.AreaBox(0).Shown()), 0);
    EXPECT_EQ(w.PlotTitle().toStdString(), "Ramachandran Plot: B-Strand");
}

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
        EXPECT_EQ(f.Model().Display.ViewMode, 2);
    }
}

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

TEST(RamachandranWindow, HeldInPlaceAfterAMoveOrAResize) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    const QPoint hold(forms::TwipsToPixels(kRamachandranLeftTwips),
                      forms::TwipsToPixels(kRamachandranTopTwips));
    const QSize size = w.size();
    EXPECT_EQ(w.pos(), hold);
    w.move(300, 200);
    EXPECT_EQ(w.pos(), hold);
    w.resize(200, 150);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), size);
    EXPECT_EQ(w.pos(), hold);
    EXPECT_EQ(w.Client().size(), QSize(forms::TwipsToPixels(6015), forms::TwipsToPixels(6615)));
}

// --- Hover help ----------------------------------------------------------------

struct Move {
    int box; // -1: the frame
    float x, y;
};

struct SequenceCase {
    const char* name;
    std::vector<Move> moves;
    HelpGroup group;
    bool shown;
};

TEST(RamachandranHover, MovesBetweenBoxesAndTheFrame) {
    const SequenceCase cases[] = {
        {"collagen at its first corner", {{0, 110, 19}}, HelpGroup::CollagenHelix, true},
        {"collagen at its last corner", {{0, 115, 24}}, HelpGroup::CollagenHelix, true},
        {"collagen left of it", {{0, 110, 19}, {0, 109, 19}}, HelpGroup::CollagenHelix, false},
        {"collagen right of it", {{0, 115, 24}, {0, 116, 24}}, HelpGroup::CollagenHelix, false},
        {"extended chain", {{1, 0, 133}}, HelpGroup::FullyExtendedChain, true},
        {"extended chain, then the frame",
         {{1, 0, 133}, {-1, 60, 390}},
         HelpGroup::FullyExtendedChain,
         false},
        {"3-10 helix, then up into the upper left box",
         {{1, 108, 25}, {0, 108, 137}},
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
         {{1, 108, 25}, {3, 0, 0}},
         HelpGroup::Helix310,
         false},
        {"collagen, then the upper right box",
         {{0, 112, 20}, {3, 0, 20}},
         HelpGroup::CollagenHelix,
         false},
        {"antiparallel sheet, then the frame",
         {{0, 48, 36}, {-1, 10, 10}},
         HelpGroup::AntiparallelSheet,
         true},
        {"parallel sheet, then the lower left box",
         {{0, 60, 50}, {1, 60, 50}},
         HelpGroup::ParallelSheet,
         true},
        {"left-handed helix", {{3, 40, 80}}, HelpGroup::LeftHandedAlpha, true},
        {"left-handed helix, then off it",
         {{3, 40, 80}, {3, 45, 80}},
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
                w.Area_MouseMove(m.box, 0, 0, m.x, m.y);
            }
        }
        EXPECT_EQ(w.GroupShown(c.group), c.shown);
    }
}

void sendMove(QWidget& widget, QPointF at) {
    QMouseEvent move(QEvent::MouseMove, at, widget.mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

TEST(RamachandranHover, PointerMovesReachTheHandlers) {
    PlotFixture f;
    Ramachandran& w = f.Plot(1);
    sendMove(w.AreaBox(0), {112, 20});
    EXPECT_TRUE(w.GroupShown(HelpGroup::CollagenHelix));
    EXPECT_TRUE(w.Ui().Collag->isVisible());
    sendMove(w.AreaBox(1), {2, 135});
    EXPECT_TRUE(w.GroupShown(HelpGroup::FullyExtendedChain));
    // Over the shown label the box still follows the pointer.
    QWidget& fec = *w.Ui().FEC;
    EXPECT_EQ(w.AreaBox(1).childAt(fec.geometry().center()), nullptr);
    sendMove(*w.Ui().RamPlt_H, {30, 500});
    EXPECT_FALSE(w.GroupShown(HelpGroup::FullyExtendedChain));
}

// --- Layout ---------------------------------------------------------------------

TEST(RamachandranLayout, BoxesAxesAndMarksStandInTheirPlaces) {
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
        EXPECT_GT(c.letter->geometry().center().x(), c.text->x());
        EXPECT_LT(c.letter->geometry().center().x(), c.text->geometry().right());
    }
    // The first letter of each line comes before the second.
    EXPECT_LT(u.Label5[1]->x(), u.Label6[1]->x());
    EXPECT_LT(u.Label4->x(), u.Label6[3]->x());
}

} // namespace
} // namespace lvx::viewer::testing
