// What a student meets when choosing molecules in the viewer: pairs that
// follow the choice, styles that can draw it, a residue that grows visibly,
// labels and readouts that name the residue, lists that read well and do not
// load by themselves, and the author page.
#include "viewer_fixture.h"

#include "viewer/picture_canvas.h"

#include <QAbstractItemView>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace lvx::viewer::testing {
namespace {

using namespace std::chrono_literals;

const QImage& pictureOf(ViewerFixture& f) {
    return dynamic_cast<PictureCanvas&>(f.main.Picture1()).Image();
}

int litPixels(const QImage& image) {
    int lit = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFFu) != 0) {
                ++lit;
            }
        }
    }
    return lit;
}

// --- A choice while a pair is shown ------------------------------------------------

struct PairChoiceCase {
    const char* name;
    MainControl<forms::ThreedCommand> pairButton;
    MainControl<forms::ComboBox> list;
    int index;
    const char* moleculeName;
};

TEST(ChoiceInAPair, EndsWithThePairOfTheNewMolecule) {
    const PairChoiceCase kCases[] = {
        {"D/L pair, glycine to alanine", &MainControls::Bt3_Isomers, &MainControls::AA_Lst, 2,
         "LVX V3.0: ALANINE (ALA A)"},
        {"D/L pair, glycine to tryptophan", &MainControls::Bt3_Isomers, &MainControls::AA_Lst, 7,
         "LVX V3.0: TRIPTOPHANE (TRP W)"},
        {"stereo pair, glycine to the helix", &MainControls::Bt3_Sterio, &MainControls::Pro_Lst, 1,
         "LVX V3.0:  Alpha helix structure (polypeptide)"},
        {"stereo pair, glycine to phosphate", &MainControls::Bt3_Sterio, &MainControls::Nuc_Lst, 0,
         "LVX V3.0:  Phosphate"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 1);
        f.ClickCommand(f.ui.*c.pairButton);
        const QImage before = f.ui.L_Img->Picture();
        f.Choose(f.ui.*c.list, c.index);
        const auto& left = f.ui.L_Img->Picture();
        const auto& right = f.ui.R_Img->Picture();
        // Each pair ends with the plain picture in its present orientation,
        // which is the left image.
        EXPECT_NE(left, before);
        EXPECT_EQ(left, pictureOf(f));
        EXPECT_NE(right, left);
        EXPECT_EQ(f.ui.AA_Name->Caption(), QString(c.moleculeName));
        // Drawn as the pair draws on entry: lines at least 2 wide.
        EXPECT_EQ(f.Model().Display.LineWidth, 2);
    }
}

// A molecule the D/L button cannot show ends the D/L pair: the view is left as
// a choice leaves any molecule without a pair, and no button is stuck.
TEST(ChoiceInAPair, AChoiceWithoutAnEnantiomerLeavesTheDLPair) {
    const struct {
        const char* name;
        MainControl<forms::ComboBox> list;
        int index;
    } kCases[] = {
        {"the polypeptide helix", &MainControls::Pro_Lst, 1},
        {"the dipeptide", &MainControls::Pro_Lst, 0},
        {"a nucleotide", &MainControls::Nuc_Lst, 5},
        {"double DNA", &MainControls::DNA_Lst, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 2);
        f.ClickCommand(f.ui.Bt3_Isomers);
        ASSERT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), "D / L On");
        f.Choose(f.ui.*c.list, c.index);
        const auto& m = f.Model();
        EXPECT_FALSE(DLPairOn(m.Display.Pair()));
        EXPECT_EQ(m.Display.ViewMode, ShownView::Picture);
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), "D / L Off");
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Sterio), "Stereo Off");
        EXPECT_FALSE(f.ui.Bt3_Isomers->isEnabled());
        EXPECT_TRUE(f.ui.Bt3_Reset->isEnabled());
        EXPECT_TRUE(f.ui.P_Sterio->isHidden());
        EXPECT_FALSE(f.ui.P_Pic1->isHidden());
        EXPECT_EQ(m.Display.LineWidth, 1);
        // The picture shows the new molecule, and Reset works on it.
        EXPECT_GT(litPixels(pictureOf(f)), 200);
        f.ClickCommand(f.ui.Bt3_Reset);
        EXPECT_EQ(f.dialogs.beeps, 0);
        // Back on an amino acid the D/L button shows its pair again at once.
        f.Choose(f.ui.AA_Lst, 1);
        f.ClickCommand(f.ui.Bt3_Isomers);
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), "D / L On");
        EXPECT_FALSE(f.ui.P_Sterio->isHidden());
    }
}

TEST(ChoiceInAPair, LeavingThePairAfterAChoiceGivesTheWidthsFromBefore) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    f.ClickCommand(f.ui.Bt3_Isomers);
    f.Choose(f.ui.AA_Lst, 2);
    f.ClickCommand(f.ui.Bt3_Isomers);
    EXPECT_EQ(f.Model().Display.LineWidth, 1);
    EXPECT_EQ(f.Model().Display.PlaneWidth, 1);
    EXPECT_FALSE(DLPairOn(f.Model().Display.Pair()));
}

// --- The viewer's style carry-overs --------------------------------------------------

struct Choice {
    MainControl<forms::ComboBox> list;
    int index;
};

enum class Style { Wireframe, BallStick, CaTrace, Ribbon, Cartoon, PlanesOnly, PlanesBalls };

struct CarryCase {
    const char* name;
    Choice first;
    void (Lorvane::*command)();
    Choice second;
    Style kept; // the style drawn after the second choice
};

void expectStyle(const MoleculeModel& m, Style style) {
    const auto& f = m.Flags;
    const bool trace = style == Style::CaTrace || style == Style::Ribbon || style == Style::Cartoon;
    EXPECT_EQ(f.CaTraceOn(), trace ? 1 : 0);
    if (trace) {
        EXPECT_EQ(f.RibbonOn(), style == Style::Ribbon ? 1 : 0);
        EXPECT_EQ(f.CartoonOn(), style == Style::Cartoon ? 1 : 0);
    }
    EXPECT_EQ(f.PlanesOnly(), style == Style::PlanesOnly ? 1 : 0);
    EXPECT_EQ(f.PlanesOn(), style == Style::PlanesOnly || style == Style::PlanesBalls ? 1 : 0);
    if (style == Style::BallStick || style == Style::PlanesBalls) {
        EXPECT_EQ(f.BallsOn(), 1);
    }
}

TEST(StyleCarryOver, AKeptStyleThatCannotDrawTheNewMoleculeGivesWayToThePlainOne) {
    constexpr Choice kGly{&MainControls::AA_Lst, 1};
    constexpr Choice kAla{&MainControls::AA_Lst, 2};
    constexpr Choice kTrp{&MainControls::AA_Lst, 7};
    constexpr Choice kPep{&MainControls::Pro_Lst, 0};
    constexpr Choice kAlfa{&MainControls::Pro_Lst, 1};
    constexpr Choice kAlfb{&MainControls::Pro_Lst, 2};
    constexpr Choice kBeta{&MainControls::Pro_Lst, 3};
    constexpr Choice kBetb{&MainControls::Pro_Lst, 4};
    constexpr Choice kApbs{&MainControls::Pro_Lst, 6};
    constexpr Choice kPhosphate{&MainControls::Nuc_Lst, 0};
    constexpr Choice kNucleotideA{&MainControls::Nuc_Lst, 5};
    constexpr Choice kDna3{&MainControls::DNA_Lst, 2};
    const CarryCase kCases[] = {
        {"ribbon, then phosphate", kAlfa, &Lorvane::M_Rbn_Click, kPhosphate, Style::Wireframe},
        {"ribbon, then the dipeptide", kAlfa, &Lorvane::M_Rbn_Click, kPep, Style::Wireframe},
        {"ribbon, then the polyalanine helix", kAlfa, &Lorvane::M_Rbn_Click, kAlfb,
         Style::Wireframe},
        {"ribbon, then the beta strand", kAlfa, &Lorvane::M_Rbn_Click, kBeta, Style::Ribbon},
        {"C-alpha trace, then glycine", kAlfa, &Lorvane::D_Ca_Click, kGly, Style::Wireframe},
        {"C-alpha trace, then double DNA", kBeta, &Lorvane::D_Ca_Click, kDna3, Style::Wireframe},
        {"C-alpha trace, then the antiparallel sheet", kAlfa, &Lorvane::D_Ca_Click, kApbs,
         Style::CaTrace},
        {"cartoon, then alanine", kAlfa, &Lorvane::Cartn_Click, kAla, Style::Wireframe},
        {"cartoon on glycine, then tryptophan", kGly, &Lorvane::Cartn_Click, kTrp,
         Style::Wireframe},
        {"cartoon on the helix, then nucleotide A", kAlfa, &Lorvane::Cartn_Click, kNucleotideA,
         Style::Wireframe},
        {"cartoon, then the beta strand", kAlfa, &Lorvane::Cartn_Click, kBeta, Style::Cartoon},
        {"PBP only on the helix, then alanine", kAlfb, &Lorvane::OPB_Click, kAla, Style::Wireframe},
        {"PBP only on the helix, then the polypeptide helix", kAlfb, &Lorvane::OPB_Click, kAlfa,
         Style::Wireframe},
        {"PBP only on the helix, then the polyalanine strand", kAlfb, &Lorvane::OPB_Click, kBetb,
         Style::PlanesOnly},
        {"PBP only on the helix, then the dipeptide", kAlfb, &Lorvane::OPB_Click, kPep,
         Style::PlanesOnly},
        {"PBP and balls on the helix, then alanine", kAlfb, &Lorvane::PPB_SB_Click, kAla,
         Style::PlanesBalls},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.*c.first.list, c.first.index);
        (f.main.*c.command)();
        f.Choose(f.ui.*c.second.list, c.second.index);
        expectStyle(f.Model(), c.kept);
        EXPECT_GT(litPixels(pictureOf(f)), 200);
        // Cartoon is offered exactly where the ribbon is.
        EXPECT_EQ(f.menu.Cartn->isEnabled(), f.menu.M_Rbn->isEnabled());
    }
}

TEST(StyleCarryOver, BallsChosenBeforeTheTraceComeBackWithThePlainStyle) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.Pro_Lst, 1);
    f.main.D_StB_Click();
    f.main.M_Rbn_Click();
    f.Choose(f.ui.Nuc_Lst, 0);
    expectStyle(f.Model(), Style::BallStick);
    EXPECT_GT(litPixels(pictureOf(f)), 200);
}

TEST(StyleCarryOver, CartoonIsOfferedWhereTheRibbonIs) {
    const Choice kChoices[] = {
        {&MainControls::AA_Lst, 0},  {&MainControls::AA_Lst, 1},  {&MainControls::Pro_Lst, 0},
        {&MainControls::Pro_Lst, 1}, {&MainControls::Pro_Lst, 2}, {&MainControls::Pro_Lst, 3},
        {&MainControls::Pro_Lst, 5}, {&MainControls::Nuc_Lst, 0}, {&MainControls::DNA_Lst, 0}};
    ViewerFixture f;
    f.EnterMainWindow();
    for (const auto& c : kChoices) {
        SCOPED_TRACE(std::to_string(&c - kChoices));
        f.Choose(f.ui.*c.list, c.index);
        EXPECT_EQ(f.menu.Cartn->isEnabled(), f.menu.M_Rbn->isEnabled());
    }
}

// --- The residue grows at a visible pace ------------------------------------------------

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return false;
    }
};

TEST(ResidueGrowth, EachPlacementStaysOnScreenForItsMomentWithoutOtherEvents) {
    EXPECT_EQ(Lorvane::kPlacementPace, 40ms);
    ViewerFixture f;
    f.EnterMainWindow();
    struct Hold {
        std::chrono::milliseconds pace;
        int atoms;
        int paints;
        bool otherEventRan;
    };
    std::vector<Hold> holds;
    bool otherEventRan = false;
    PaintCounter counter;
    f.ui.Picture1->installEventFilter(&counter);
    f.main.SetPlacementPace(Lorvane::kPlacementPace);
    f.main.SetPlacementWait([&](std::chrono::milliseconds pace) {
        holds.push_back({pace, f.Model().Atoms.AtomCount, counter.paints, otherEventRan});
    });
    QMetaObject::invokeMethod(
        &f.main, [&] { otherEventRan = true; }, Qt::QueuedConnection);
    f.Choose(f.ui.AA_Lst, 7);
    ASSERT_EQ(holds.size(), 14u);
    for (std::size_t i = 0; i < holds.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(holds[i].pace, 40ms);
        EXPECT_EQ(holds[i].atoms, 6 + static_cast<int>(i));
        // The stage with the new atom was painted before the hold began.
        EXPECT_GT(holds[i].paints, i == 0 ? 0 : holds[i - 1].paints);
        EXPECT_FALSE(holds[i].otherEventRan);
    }
    // The whole tryptophan holds for 14 x 40 ms, well under a second.
    EXPECT_LT(14 * Lorvane::kPlacementPace, 1000ms);
    QApplication::processEvents();
    EXPECT_TRUE(otherEventRan);
}

TEST(ResidueGrowth, APaceOfZeroHoldsNothing) {
    ViewerFixture f;
    f.EnterMainWindow();
    int waits = 0;
    f.main.SetPlacementPace(0ms);
    f.main.SetPlacementWait([&](std::chrono::milliseconds) { ++waits; });
    f.Choose(f.ui.AA_Lst, 7);
    EXPECT_EQ(waits, 0);
    EXPECT_EQ(f.Model().Atoms.AtomCount, 19);
}

// --- The label button after a measurement ------------------------------------------------

TEST(LabelButton, ReadsLabelOffAfterEveryMeasurement) {
    for (const auto measurement :
         {&MainControls::Bt3_Dts, &MainControls::Bt3_Ang, &MainControls::Bt3_Trg}) {
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 2);
        f.ClickCommand(f.ui.Bt3_Label);
        ASSERT_EQ(f.CommandCaption(f.ui.Bt3_Label), "Label On");
        SCOPED_TRACE(f.CommandCaption(f.ui.*measurement));
        f.PickAtoms({1, 2, 3, 4});
        f.ClickCommand(f.ui.*measurement);
        EXPECT_EQ(f.Model().Flags.LabelsOn, 0);
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Label), "Label Off");
        // One press brings the labels back.
        f.ClickCommand(f.ui.Bt3_Label);
        EXPECT_EQ(f.Model().Flags.LabelsOn, 1);
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Label), "Label On");
    }
}

// --- Built residues carry their own name -------------------------------------------------

TEST(BuiltResidueName, LabelsAndReadoutsNameTheResidueBuilt) {
    struct Case {
        int index;
        const char* code;
    };
    const Case kCases[] = {{1, "GLY"}, {2, "ALA"}, {7, "TRP"}, {11, "PRO"}, {19, "ARG"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.code);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, c.index);
        auto& m = f.Model();
        for (int k = 1; k <= m.Atoms.AtomCount; ++k) {
            EXPECT_EQ(m.Atoms.ResName[k], c.code) << "atom " << k;
            EXPECT_EQ(m.Atoms.ResNum[k], 1) << "atom " << k;
        }
        auto& picture = *f.ui.Picture1;
        for (int atom : {1, 2}) {
            const QPoint p(static_cast<int>(m.Atoms.ScreenX[atom]),
                           static_cast<int>(m.Atoms.ScreenY[atom]));
            QTest::mouseClick(&picture, Qt::LeftButton, {}, p);
        }
        f.ClickCommand(f.ui.Bt3_Dts);
        const std::string readout = f.ui.P_Dst_Show->Caption().toStdString();
        const std::string residue = std::string(c.code) + " 1";
        EXPECT_NE(readout.find(residue + " - " + residue), std::string::npos) << readout;
    }
}

// --- The drop-down lists -------------------------------------------------------------------

TEST(DropDownLists, OpenListsShowTheirItemsInDarkBlueAndWholly) {
    ViewerFixture f;
    f.EnterMainWindow();
    for (forms::ComboBox* listShown : f.ui.Lists()) {
        auto& list = *listShown;
        SCOPED_TRACE(list.objectName().toStdString());
        EXPECT_EQ(list.width(), forms::TwipsToPixels(1935));
        list.showPopup();
        QApplication::processEvents();
        QAbstractItemView& view = *list.view();
        ASSERT_TRUE(view.isVisible());
        int longest = 0;
        for (int i = 0; i < list.count(); ++i) {
            longest = std::max(longest, view.fontMetrics().horizontalAdvance(list.itemText(i)));
            EXPECT_EQ(view.model()->index(i, 0).data(Qt::ForegroundRole).value<QBrush>().color(),
                      QColor(0, 0, 128));
        }
        EXPECT_GE(view.viewport()->width(), longest);
        // The drawn text: dark pixels are blue ones, none is grey or black.
        const QImage shown = view.viewport()->grab().toImage();
        int blue = 0;
        int grey = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                if (c.red() + c.green() + c.blue() < 240) {
                    (c.blue() > c.red() + 40 ? blue : grey) += 1;
                }
            }
        }
        EXPECT_GT(blue, 50);
        EXPECT_EQ(grey, 0);
        list.hidePopup();
        // Closed, the list keeps its width.
        EXPECT_EQ(list.width(), forms::TwipsToPixels(1935));
    }
}

void wheel(QWidget& widget, int notches) {
    const QPointF at = QRectF(widget.rect()).center();
    QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &event);
}

TEST(DropDownLists, TheWheelOverAListWithoutTheFocusLoadsNothing) {
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ViewerFixture f;
        f.EnterMainWindow();
        auto& list = *f.ui.Lists()[k];
        ASSERT_FALSE(list.hasFocus());
        wheel(list, 2);
        EXPECT_EQ(list.currentIndex(), -1);
        EXPECT_EQ(f.Caption(), kMainCaption);
        EXPECT_EQ(f.Model().Flags.MolReady, 0);
        // The wheel does not take the focus either.
        EXPECT_NE(list.focusPolicy() & Qt::WheelFocus, Qt::WheelFocus);
    }
}

TEST(DropDownLists, TheWheelChangesAListThatHasTheFocus) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.main.activateWindow();
    auto& list = *f.ui.Pro_Lst;
    list.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    if (!list.hasFocus()) {
        GTEST_SKIP() << "the platform gave no window the focus";
    }
    f.Choose(f.ui.Pro_Lst, 0);
    wheel(list, 1);
    EXPECT_EQ(list.currentIndex(), 1);
    EXPECT_EQ(f.Caption(), "Lorvane (LVX) v2.0:  Alpha helix structure (polypeptide)");
}

// --- The author page ------------------------------------------------------------------------

TEST(AuthorPage, EntriesAreStatementsAboutTheAuthorsAndThePortraitIsAPicture) {
    ViewerFixture f;
    const AuthorControls& page = f.program.Author().Ui();
    for (const forms::ThreedPanel* entry :
         {page.Panel3D2, page.Panel3D3, page.Panel3D6, page.Panel3D4, page.Panel3D9, page.Panel3D5,
          page.SSPanel1, page.SSPanel2[0], page.SSPanel2[1]}) {
        const QString text = entry->Caption();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains("placeholder", Qt::CaseInsensitive));
        EXPECT_TRUE(text.startsWith("The Lorvane authors "));
        EXPECT_TRUE(text.endsWith('.'));
    }
    // An illustration, not a flat figure: several colours each cover a fair
    // part of the picture.
    const QImage portrait = page.Image1[0]->Picture();
    ASSERT_FALSE(portrait.isNull());
    std::map<QRgb, int> counts;
    for (int y = 0; y < portrait.height(); ++y) {
        for (int x = 0; x < portrait.width(); ++x) {
            ++counts[portrait.pixel(x, y)];
        }
    }
    const int fair = portrait.width() * portrait.height() / 200;
    int colours = 0;
    for (const auto& [colour, count] : counts) {
        colours += count >= fair ? 1 : 0;
    }
    EXPECT_GE(colours, 5);
}

} // namespace
} // namespace lvx::viewer::testing
