#include "viewer_fixture.h"

#include <QPaintEvent>

#include <gtest/gtest.h>

#include <vector>

namespace lvx::viewer::testing {
namespace {

struct ChoiceCase {
    MainControl<forms::ComboBox> list;
    int index;
    const char* caption;
    bool drawIn, caTrace, ribbon, peptideBond, pbpOnly, ramachandran, dlButton;
    int dnaRule, planeChain;
};

// Menu states after a choice made right after start-up.
constexpr ChoiceCase kChoices[] = {
    {&MainControls::AA_Lst, 1, "Lorvane (LVX) v2.0: GLYCINE (GLY G)", true, false, false, false,
     false, false, true, 0, 0},
    {&MainControls::AA_Lst, 0, "Lorvane (LVX) v2.0: General Amino Acid Conformation", true, false,
     false, false, false, false, true, 0, 0},
    {&MainControls::Pro_Lst, 0, "Lorvane (LVX) v2.0: Dipeptide", true, false, false, true, true,
     false, false, 0, 0},
    {&MainControls::Pro_Lst, 1, "Lorvane (LVX) v2.0:  Alpha helix structure (polypeptide)", true,
     true, true, false, true, true, false, 0, 0},
    {&MainControls::Pro_Lst, 2, "Lorvane (LVX) v2.0:  Alpha helix structure (polyalanine)", true,
     false, false, true, true, false, false, 0, 1},
    {&MainControls::Pro_Lst, 4, "Lorvane (LVX) v2.0:  Beta strand structure (polyalanine)", true,
     false, false, true, true, false, false, 0, 1},
    {&MainControls::Pro_Lst, 5, "Lorvane (LVX) v2.0: Parallel Beta Sheet structure", true, true,
     true, false, true, true, false, 0, 0},
    {&MainControls::Pro_Lst, 6, "Lorvane (LVX) v2.0:  Anti-Parallel Beta Sheet structure", true,
     true, true, false, true, true, false, 0, 0},
    {&MainControls::Nuc_Lst, 0, "Lorvane (LVX) v2.0:  Phosphate", true, false, false, false, false,
     false, false, 0, 0},
    {&MainControls::Nuc_Lst, 3, "Lorvane (LVX) v2.0:  Adenine (dA)", true, false, false, false,
     false, false, false, 0, 0},
    {&MainControls::Nuc_Lst, 5, "Lorvane (LVX) v2.0:  DeoxyAdenosine (Nucleotide A)", true, false,
     false, false, false, false, false, 0, 0},
    {&MainControls::DNA_Lst, 0, "Lorvane (LVX) v2.0:  Single stranded DNA", true, false, false,
     false, false, false, false, 1, 0},
    {&MainControls::DNA_Lst, 2, "Lorvane (LVX) v2.0: Double stranded DNA", true, false, false,
     false, false, false, false, 1, 0},
};

TEST(MoleculeLists, EachChoiceSetsCaptionMenusAndRules) {
    for (const auto& c : kChoices) {
        SCOPED_TRACE(c.caption);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.*c.list, c.index);
        EXPECT_EQ(f.Caption(), c.caption);
        EXPECT_EQ(f.menu.DWn->isEnabled(), c.drawIn);
        EXPECT_EQ(f.menu.D_Ca->isEnabled(), c.caTrace);
        EXPECT_EQ(f.menu.M_Rbn->isEnabled(), c.ribbon);
        EXPECT_EQ(f.menu.Ppt->isEnabled(), c.peptideBond);
        EXPECT_EQ(f.menu.OPB->isEnabled(), c.pbpOnly);
        EXPECT_EQ(f.main.RamachandranAvailable(), c.ramachandran);
        EXPECT_EQ(f.menu.RCDP->isEnabled(), c.ramachandran);
        EXPECT_EQ(f.ui.Bt3_Isomers->isEnabled(), c.dlButton);
        EXPECT_EQ(f.Model().Flags.DnaRule, c.dnaRule);
        EXPECT_EQ(f.Model().Flags.PlaneChain, c.planeChain);
        EXPECT_EQ(f.Model().Flags.MolReady, 1);
        EXPECT_GT(f.Model().Atoms.AtomCount, 0);
    }
}

struct SequenceCase {
    const char* name;
    std::vector<std::pair<MainControl<forms::ComboBox>, int>> choices;
    bool pbpOnly;
    int dnaRule;
    int hbonds;
};

TEST(MoleculeLists, LaterChoicesKeepOrChangeWhatTheyDoNotSet) {
    const SequenceCase kCases[] = {
        {"polyalanine helix then dipeptide",
         {{&MainControls::Pro_Lst, 2}, {&MainControls::Pro_Lst, 0}},
         true,
         0,
         2},
        {"amino acid then dipeptide",
         {{&MainControls::AA_Lst, 1}, {&MainControls::Pro_Lst, 0}},
         false,
         0,
         2},
        {"single strand then nucleotide",
         {{&MainControls::DNA_Lst, 0}, {&MainControls::Nuc_Lst, 4}},
         false,
         0,
         0},
        {"nucleotide then double strand",
         {{&MainControls::Nuc_Lst, 4}, {&MainControls::DNA_Lst, 2}},
         false,
         1,
         13},
        {"double strand then amino acid",
         {{&MainControls::DNA_Lst, 2}, {&MainControls::AA_Lst, 2}},
         false,
         0,
         1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        for (const auto& [list, index] : c.choices) {
            f.Choose(f.ui.*list, index);
        }
        EXPECT_EQ(f.menu.OPB->isEnabled(), c.pbpOnly);
        EXPECT_EQ(f.Model().Flags.DnaRule, c.dnaRule);
        EXPECT_EQ(f.Model().HBonds.HBondCount, c.hbonds);
    }
}

TEST(MoleculeLists, ChoiceKeepsTheDisplayModeAndStopsAutoRotation) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.Pro_Lst, 1);
    f.menu.D_Ca->trigger();
    ASSERT_EQ(f.Model().Flags.CaTraceOn(), 1);
    f.ClickPanel(f.ui.P_Auto_Rotate);
    ASSERT_EQ(f.Model().View.AutoRotate, 1);
    ASSERT_EQ(f.ui.P_Auto_Rotate->GetLook(), forms::Look::Pressed);
    // A molecule the trace can draw: the beta strand.
    f.Choose(f.ui.Pro_Lst, 3);
    EXPECT_EQ(f.Model().Flags.CaTraceOn(), 1);
    EXPECT_EQ(f.Model().View.AutoRotate, 0);
    EXPECT_EQ(f.ui.P_Auto_Rotate->GetLook(), forms::Look::Flat);
    // The timer keeps running; its ticks do nothing while rotation is off.
    EXPECT_TRUE(f.main.Timer1().isActive());
}

TEST(MoleculeLists, ChoiceClosesTheFloatingPanels) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.ui.P_Clr_Holder->show();
    f.Choose(f.ui.DNA_Lst, 0);
    EXPECT_TRUE(f.ui.P_Clr_Holder->isHidden());
}

// Counts the paints of the picture and the atoms each one showed.
class PaintCounter : public QObject {
public:
    PaintCounter(QWidget& widget, const MoleculeModel& model) : model_(model) {
        widget.installEventFilter(this);
    }
    std::vector<int> atomsAtPaint;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            atomsAtPaint.push_back(model_.Atoms.AtomCount);
        }
        return false;
    }

private:
    const MoleculeModel& model_;
};

TEST(MoleculeLists, AminoAcidGrowsAtomByAtomWithARepaintEachTime) {
    ViewerFixture f;
    f.EnterMainWindow();
    PaintCounter counter(*f.ui.Picture1, f.Model());
    f.Choose(f.ui.AA_Lst, 2); // alanine
    const int atoms = f.Model().Atoms.AtomCount;
    EXPECT_GT(atoms, 5);
    // One paint per placed atom, each with one more atom than the one before.
    std::vector<int> grown;
    for (int n : counter.atomsAtPaint) {
        if (grown.empty() || n != grown.back()) {
            grown.push_back(n);
        }
    }
    ASSERT_GE(grown.size(), static_cast<std::size_t>(atoms - 5));
    for (std::size_t i = 1; i < grown.size(); ++i) {
        EXPECT_EQ(grown[i], grown[i - 1] + 1);
    }
    EXPECT_EQ(grown.back(), atoms);
}

TEST(MoleculeLists, GlycineStartsFromTheFiveBackboneAtoms) {
    ViewerFixture f;
    f.EnterMainWindow();
    PaintCounter counter(*f.ui.Picture1, f.Model());
    f.Choose(f.ui.AA_Lst, 1);
    ASSERT_FALSE(counter.atomsAtPaint.empty());
    EXPECT_EQ(counter.atomsAtPaint.front(), 6);
    EXPECT_EQ(f.Model().Atoms.AtomName[1].substr(0, 4), "  N ");
}

} // namespace
} // namespace lvx::viewer::testing
