/*
 * Drives the main viewer window through a ViewerFixture to check the pair buttons (stereo, D/L and
 * the hidden D/L stereo), red-green stereo, the drawing-style commands, which overlays each
 * command repaints, the H-bond and label toggles, and the distance, angle and torsion readouts.
 * Every test or table row builds its own fixture, enters the main window and usually chooses a
 * molecule before pressing anything, so no state carries from one case to the next. Results are
 * read back from button captions, widget visibility and enabled state, and from the model's
 * Display, Flags, Colours and Pick. Handlers are called directly when their control is disabled,
 * hidden or off-screen.
 */
#include "viewer_fixture.h"

#include "viewer/colours.h"
#include "viewer/palette.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace lvx::viewer::testing {
namespace {

// One row of the pair state table. It holds the two captions, the two pair flags read from the
// model, the view mode, and which panels are shown and which buttons are enabled. expectState
// compares a whole row at once.
struct PairState {
    const char* stereo;
    const char* isomers;
    bool stereoOn, dlPairOn;
    ShownView viewMode;
    bool picShown, pairShown, resetEnabled, redGreenEnabled;
};

// The state after a molecule is chosen, which is also the state expected after leaving either
// pair: the picture is shown and both reset and red-green are enabled.
constexpr PairState kSingle{"Stereo Off", "D / L Off", false, false, ShownView::Picture,
                            true,         false,       true,  true};
// In the stereo pair both reset and red-green are disabled.
constexpr PairState kStereo{"Stereo On", "D / L Off", true,  false, ShownView::Pair,
                            false,       true,        false, false};
// The D/L pair differs from the stereo pair only in keeping red-green enabled, which
// RedGreen.StaysUsableWithTheDLPair relies on.
constexpr PairState kDL{"Stereo Off", "D / L On", false, true, ShownView::Pair,
                        false,        true,       false, true};

// Uses EXPECT rather than ASSERT, so every field that differs is reported in the same run.
// Visibility is read as !isHidden, the widget's own hidden flag, so it does not depend on whether
// a parent window is showing.
void expectState(ViewerFixture& f, const PairState& s) {
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Sterio), s.stereo);
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), s.isomers);
    const auto& m = f.Model();
    EXPECT_EQ(StereoOn(m.Display.Pair()), s.stereoOn);
    EXPECT_EQ(DLPairOn(m.Display.Pair()), s.dlPairOn);
    EXPECT_EQ(m.Display.ViewMode, s.viewMode);
    EXPECT_EQ(!f.ui.P_Pic1->isHidden(), s.picShown);
    EXPECT_EQ(!f.ui.P_Sterio->isHidden(), s.pairShown);
    EXPECT_EQ(f.ui.Bt3_Reset->isEnabled(), s.resetEnabled);
    EXPECT_EQ(f.ui.R_G_Stereo->isEnabled(), s.redGreenEnabled);
}

// presses holds pointers to MainControls members, applied to f.ui to reach the buttons. end points
// into the constant state table.
struct TransitionCase {
    const char* name;
    std::vector<MainControl<forms::ThreedCommand>> presses;
    const PairState* end;
};

// Each row starts from kSingle, and that start is checked before any press, so a wrong end state
// can only come from the presses in that row.
TEST(PairViews, EveryTransitionOfTheStateTable) {
    const TransitionCase kCases[] = {
        {"single to stereo", {&MainControls::Bt3_Sterio}, &kStereo},
        {"stereo back to single", {&MainControls::Bt3_Sterio, &MainControls::Bt3_Sterio}, &kSingle},
        {"single to D/L", {&MainControls::Bt3_Isomers}, &kDL},
        {"D/L back to single", {&MainControls::Bt3_Isomers, &MainControls::Bt3_Isomers}, &kSingle},
        {"stereo straight to D/L", {&MainControls::Bt3_Sterio, &MainControls::Bt3_Isomers}, &kDL},
        {"D/L straight to stereo",
         {&MainControls::Bt3_Isomers, &MainControls::Bt3_Sterio},
         &kStereo},
        {"stereo, D/L, D/L",
         {&MainControls::Bt3_Sterio, &MainControls::Bt3_Isomers, &MainControls::Bt3_Isomers},
         &kSingle},
    };
    // The rows cover every way into and out of each pair, including a direct switch from one pair
    // to the other.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        // Index 1 of the amino acid list is the molecule that PanelTitlesAndMoleculeName names as
        // glycine.
        f.Choose(f.ui.AA_Lst, 1);
        expectState(f, kSingle);
        for (const auto press : c.presses) {
            // The reset button is disabled in a pair; the handler is reached directly.
            if (press == &MainControls::Bt3_Sterio) {
                f.main.Bt3_Sterio_Click();
            } else {
                // Every other press goes through ClickCommand, as a user's click would.
                f.ClickCommand(f.ui.*press);
            }
        }
        expectState(f, *c.end);
    }
}

// Going from stereo to D/L changes the pair panel's title, shows L_Form only in the D/L pair, and
// draws both the left and right images.
TEST(PairViews, PanelTitlesAndMoleculeName) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    f.ClickCommand(f.ui.Bt3_Sterio);
    EXPECT_EQ(f.ui.Str_Entm->Caption(), QString("Stereo Pair"));
    EXPECT_EQ(f.ui.AA_Name->Caption(), QString("LVX V3.0: GLYCINE (GLY G)"));
    EXPECT_TRUE(f.ui.L_Form->isHidden());
    // 1920 twips at 15 twips to a pixel gives 1920 / 15 = 128.
    EXPECT_EQ(f.ui.P_Sterio->y(), 128); // 1920 twips
    f.ClickCommand(f.ui.Bt3_Isomers);
    EXPECT_EQ(f.ui.Str_Entm->Caption(), QString("Enantiomers"));
    EXPECT_FALSE(f.ui.L_Form->isHidden());
    EXPECT_FALSE(f.ui.L_Img->Picture().isNull());
    EXPECT_FALSE(f.ui.R_Img->Picture().isNull());
}

// No molecule is chosen here, so the name caption is only its prefix. Stereo still sets MolReady
// to 1, and the H-bond press that follows must not beep.
TEST(PairViews, StereoWithoutAMoleculeMakesTheButtonsAct) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.ClickCommand(f.ui.Bt3_Sterio);
    EXPECT_EQ(f.Model().Flags.MolReady, 1);
    EXPECT_EQ(f.ui.AA_Name->Caption(), QString("LVX V3.0: "));
    f.ClickCommand(f.ui.Bt3_HBD);
    EXPECT_EQ(f.dialogs.beeps, 0);
}

// The line and plane widths set before a pair, and the values expected while the pair is shown.
struct WidthCase {
    int line, plane;
    int inPairLine, inPairPlane;
};

TEST(PairViews, WidthsRaisedToTwoInAPairAndPutBackAfter) {
    // A width of 1 is raised to 2 and larger widths are kept: (1,1) becomes (2,2), (3,4) stays
    // (3,4), and (1,5) becomes (2,5), raising the line width alone. The second click must restore
    // the starting pair of values exactly.
    constexpr WidthCase kCases[] = {{1, 1, 2, 2}, {3, 4, 3, 4}, {1, 5, 2, 5}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.line) + "," + std::to_string(c.plane));
        // Both pair buttons raise and restore the widths in the same way, so each one is run
        // against every row.
        for (const auto button : {&MainControls::Bt3_Sterio, &MainControls::Bt3_Isomers}) {
            SCOPED_TRACE(button == &MainControls::Bt3_Sterio ? "stereo" : "D/L");
            ViewerFixture f;
            f.EnterMainWindow();
            f.Choose(f.ui.AA_Lst, 1);
            // d is a reference into the model, so the reads after each click see what the handler
            // wrote.
            auto& d = f.Model().Display;
            d.LineWidth = static_cast<std::int16_t>(c.line);
            d.PlaneWidth = static_cast<std::int16_t>(c.plane);
            f.ClickCommand(f.ui.*button);
            EXPECT_EQ(d.LineWidth, c.inPairLine);
            EXPECT_EQ(d.PlaneWidth, c.inPairPlane);
            f.ClickCommand(f.ui.*button);
            EXPECT_EQ(d.LineWidth, c.line);
            EXPECT_EQ(d.PlaneWidth, c.plane);
        }
    }
}

// Bt3_D_L_Str cannot be clicked, because it lies outside the window, so its handler is called
// directly. Its captions use the unspaced forms "D/L Off" and "Sterio Off".
TEST(PairViews, HiddenDLStereoButtonWritesItsOddCaptions) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    f.main.Bt3_D_L_Str_Click();
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_D_L_Str), "D/L Str");
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Sterio), "Sterio Off");
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), "D/L Off");
    EXPECT_TRUE(DLStereo(f.Model().Display.Pair()));
    EXPECT_FALSE(f.ui.P_Sterio_b->isHidden());
    // 480 twips / 15 = 32. In the D/L stereo arrangement the pair panel sits higher than the 128
    // of the stereo pair.
    EXPECT_EQ(f.ui.P_Sterio->y(), 32); // 480 twips
    // "D/L Off" is not "D / L Off": the D/L button takes its switching-off branch.
    f.ClickCommand(f.ui.Bt3_Isomers);
    // Once the D/L button has switched off, the captions go back to the spaced forms. The D/L
    // stereo caption becomes "D / L Nst", as it does after any D/L press.
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), "D / L Off");
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_D_L_Str), "D / L Nst");
    EXPECT_FALSE(DLPairOn(f.Model().Display.Pair()));
}

// Every row starts from glycine. It calls the handlers by member pointer, so no enabled state can
// block a press, then checks the pair mode, the three captions and the picture Exports would save.
TEST(PairModes, EachWayThroughThePairButtonsShowsItsCaptionsAndChoosesWhatIsSaved) {
    using Press = void (Lorvane::*)();
    // Press is a pointer to a Lorvane handler taking no arguments. Table rows hold these pointers
    // and the loop calls them with f.main.
    constexpr Press kStereoButton = &Lorvane::Bt3_Sterio_Click;
    constexpr Press kDLButton = &Lorvane::Bt3_Isomers_Click;
    constexpr Press kDLStereoButton = &Lorvane::Bt3_D_L_Str_Click;
    struct Case {
        const char* name;
        std::vector<Press> presses;
        PairMode mode;
        const char* stereo;
        const char* isomers;
        const char* dlStereo;
        PictureSource saved;
    };
    // The captions track the last button pressed. After the D/L stereo button they read "Sterio
    // Off", "D/L Off" and "D/L Str" or "D/L Nst", and after the D/L button the D/L stereo caption
    // is "D / L Nst". Only the stereo pair and the D/L pair save the pair panel. Pressing the D/L
    // stereo button while the D/L pair is shown switches the pair off.
    const Case kCases[] = {
        {"start",
         {},
         PairMode::Single,
         "Stereo Off",
         "D / L Off",
         "D/L Nst",
         PictureSource::Picture1},
        {"stereo",
         {kStereoButton},
         PairMode::StereoPair,
         "Stereo On",
         "D / L Off",
         "D/L Nst",
         PictureSource::PairPanel},
        {"D/L",
         {kDLButton},
         PairMode::DLPair,
         "Stereo Off",
         "D / L On",
         "D / L Nst",
         PictureSource::PairPanel},
        {"D/L on and off",
         {kDLButton, kDLButton},
         PairMode::SingleAfterDL,
         "Stereo Off",
         "D / L Off",
         "D / L Nst",
         PictureSource::Picture1},
        // The arrangement is saved as the picture: no caption says "On".
        {"D/L stereo",
         {kDLStereoButton},
         PairMode::DLStereoPair,
         "Sterio Off",
         "D/L Off",
         "D/L Str",
         PictureSource::Picture1},
        {"D/L stereo on and off",
         {kDLStereoButton, kDLStereoButton},
         PairMode::SingleAfterDLStereo,
         "Sterio Off",
         "D/L Off",
         "D/L Nst",
         PictureSource::Picture1},
        {"stereo, then D/L stereo",
         {kStereoButton, kDLStereoButton},
         PairMode::DLStereoPair,
         "Sterio Off",
         "D/L Off",
         "D/L Str",
         PictureSource::Picture1},
        {"D/L, then D/L stereo switches off",
         {kDLButton, kDLStereoButton},
         PairMode::SingleAfterDLStereo,
         "Sterio Off",
         "D/L Off",
         "D/L Nst",
         PictureSource::Picture1},
        {"D/L stereo, then D/L switches off",
         {kDLStereoButton, kDLButton},
         PairMode::SingleAfterDL,
         "Stereo Off",
         "D / L Off",
         "D / L Nst",
         PictureSource::Picture1},
        {"D/L stereo twice, then D/L still switches off",
         {kDLStereoButton, kDLStereoButton, kDLButton},
         PairMode::SingleAfterDL,
         "Stereo Off",
         "D / L Off",
         "D / L Nst",
         PictureSource::Picture1},
        {"D/L stereo on, off and on again",
         {kDLStereoButton, kDLStereoButton, kDLStereoButton},
         PairMode::DLStereoPair,
         "Sterio Off",
         "D/L Off",
         "D/L Str",
         PictureSource::Picture1},
        {"D/L on and off, then stereo",
         {kDLButton, kDLButton, kStereoButton},
         PairMode::StereoPair,
         "Stereo On",
         "D / L Off",
         "D/L Nst",
         PictureSource::PairPanel},
    };
    // A fresh fixture per row keeps the modes reached by earlier rows out of the next one.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 1);
        for (Press press : c.presses) {
            (f.main.*press)();
        }
        EXPECT_EQ(f.Model().Display.Pair(), c.mode);
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Sterio), c.stereo);
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), c.isomers);
        EXPECT_EQ(f.CommandCaption(f.ui.Bt3_D_L_Str), c.dlStereo);
        // Source(false) reports which picture the Exports object would save for the current mode.
        EXPECT_EQ(f.main.Exports().Source(false), c.saved);
    }
}

TEST(PairViews, LeavingAPairThatSavedNoWidthsKeepsThemInRange) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    // The D/L stereo button shows a pair without saving the widths; the D/L
    // button then takes its switching-off branch and puts the saved ones back.
    f.main.Bt3_D_L_Str_Click();
    f.ClickCommand(f.ui.Bt3_Isomers);
    ASSERT_EQ(f.CommandCaption(f.ui.Bt3_Isomers), "D / L Off");
    // Both widths are expected at 1 after the D/L button leaves a pair that the D/L stereo button
    // entered.
    EXPECT_EQ(f.Model().Display.LineWidth, 1);
    EXPECT_EQ(f.Model().Display.PlaneWidth, 1);
}

// The hidden D/L stereo button lies outside the client area, and focus must never reach it through
// Tab. The assertion sits inside the loop, so a failure reports after how many presses it
// happened.
TEST(PairViews, TheKeyboardNeverReachesTheButtonBeyondTheWindow) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    auto& hidden = *f.ui.Bt3_D_L_Str;
    // The geometry check comes first, so the test only runs while the button really lies outside
    // the window.
    ASSERT_FALSE(f.main.Client().rect().intersects(hidden.geometry()));
    const std::string caption = f.CommandCaption(f.ui.Bt3_D_L_Str);
    f.ui.AA_Lst->setFocus();
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), &hidden) << "after " << press + 1 << " presses";
    }
    // Space on whichever widget has focus must leave the hidden button's caption as it was,
    // showing that the button was not pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_D_L_Str), caption);
}

// MolColour is set to a known value before red-green is switched on. After red-green is switched
// off, that value must be back and ByElement must be 1 again, so the original colouring is
// restored. The stereo button is disabled only while red-green is on.
TEST(RedGreen, TogglesCaptionColoursAndTheStereoButton) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    auto& m = f.Model();
    m.Colours.MolColour = rgbColour(10, 20, 30);
    f.ClickCommand(f.ui.R_G_Stereo);
    EXPECT_EQ(f.CommandCaption(f.ui.R_G_Stereo), "Red-Green Stereo On");
    EXPECT_EQ(m.Flags.RedGreenOn, 1);
    EXPECT_EQ(m.Colours.ByElement, 0);
    EXPECT_FALSE(f.ui.Bt3_Sterio->isEnabled());
    f.ClickCommand(f.ui.R_G_Stereo);
    EXPECT_EQ(f.CommandCaption(f.ui.R_G_Stereo), "Red-Green Stereo Off");
    EXPECT_EQ(m.Flags.RedGreenOn, 0);
    EXPECT_EQ(m.Colours.ByElement, 1);
    EXPECT_EQ(m.Colours.MolColour, rgbColour(10, 20, 30));
    EXPECT_TRUE(f.ui.Bt3_Sterio->isEnabled());
}

// Red-green is switched on inside the D/L pair. Leaving the D/L pair must not switch red-green off
// with it.
TEST(RedGreen, StaysUsableWithTheDLPair) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    f.ClickCommand(f.ui.Bt3_Isomers);
    f.ClickCommand(f.ui.R_G_Stereo);
    EXPECT_EQ(f.Model().Flags.RedGreenOn, 1);
    f.ClickCommand(f.ui.Bt3_Isomers);
    EXPECT_FALSE(DLPairOn(f.Model().Display.Pair()));
    EXPECT_EQ(f.Model().Flags.RedGreenOn, 1);
}

// The flag values and line width each drawing command is expected to leave. The flags are compared
// as ints to match the model's flag accessors.
struct ModeCase {
    const char* command;
    void (Lorvane::*handler)();
    int caTrace, ribbon, cartoon, planes, planesOnly, balls, lineWidth;
};

// Each command is called through its handler, so the menu's enabled state plays no part. The
// C-alpha rows are run on the helix even where the menu would not offer them.
TEST(DrawIn, EachCommandSetsItsFlags) {
    constexpr ModeCase kCases[] = {
        {"D_Wf", &Lorvane::D_Wf_Click, 0, 0, 0, 0, 0, 0, 1},
        {"M_Stk", &Lorvane::M_Stk_Click, 0, 1, 0, 0, 0, 0, 3},
        {"M_Rbn", &Lorvane::M_Rbn_Click, 1, 1, 0, 0, 0, 1, 2},
        {"D_Ca", &Lorvane::D_Ca_Click, 1, 0, 0, 0, 0, 1, 2},
        {"D_StB", &Lorvane::D_StB_Click, 0, 1, 0, 0, 0, 1, 2},
        {"Cartn", &Lorvane::Cartn_Click, 1, 0, 1, 0, 0, 1, 2},
        {"OPB", &Lorvane::OPB_Click, 0, 0, 0, 1, 1, 1, 2},
        {"PPB_SB", &Lorvane::PPB_SB_Click, 0, 0, 0, 1, 0, 1, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.command);
        ViewerFixture f;
        f.EnterMainWindow();
        // Index 2 of the protein list is the polyalanine helix, the kPolyalanine of the later
        // tests.
        f.Choose(f.ui.Pro_Lst, 2);
        auto& m = f.Model();
        // Start from balls, a hidden ribbon and planes, so each command shows
        // what it sets and keeps.
        f.main.SetDrawingStyle({.Atoms = AtomLook::Balls,
                                .TraceShown = false,
                                .Trace = TraceLook::Ribbon,
                                .Planes = PlaneLook::OverMolecule});
        // A starting width of 2 lets the wireframe row (1) and the sticks row (3) show a change.
        // Every other row must leave or set 2.
        m.Display.LineWidth = 2;
        (f.main.*c.handler)();
        EXPECT_EQ(m.Flags.CaTraceOn(), c.caTrace);
        EXPECT_EQ(m.Flags.RibbonOn(), c.ribbon);
        EXPECT_EQ(m.Flags.CartoonOn(), c.cartoon);
        EXPECT_EQ(m.Flags.PlanesOn(), c.planes);
        EXPECT_EQ(m.Flags.PlanesOnly(), c.planesOnly);
        EXPECT_EQ(m.Flags.BallsOn(), c.balls);
        EXPECT_EQ(m.Display.LineWidth, c.lineWidth);
    }
}

// What each repainting command draws again of what is shown beside the
// picture: the stereo pair, the D/L pair and the red-green image.
TEST(Repaint, EachCommandRedrawsTheOverlaysItsRowNames) {
    // The rows use the protein list. Index 1 allows the C-alpha styles, and index 2 allows the
    // planes-only styles.
    constexpr int kPolypeptide = 1; // offers the C-alpha styles
    constexpr int kPolyalanine = 2; // offers the planes alone
    // stereo, dlPair and redGreen say whether the command redraws that overlay.
    struct Case {
        const char* name;
        int protein;
        std::function<void(ViewerFixture&)> command;
        bool stereo, dlPair, redGreen;
    };
    // Turns a MainMenu action member into a command that triggers the action, so menu rows run the
    // way a user's choice would.
    auto item = [](QAction* const MainMenu::*entry) {
        return [entry](ViewerFixture& f) { (f.menu.*entry)->trigger(); };
    };
    // Cartoon redraws none of the three overlays. Ribbon and Label redraw the pairs but not the
    // red-green image, and a drag redraws the stereo pair and the red-green image but not the D/L
    // pair.
    const Case kCases[] = {
        {"Wireframe", kPolypeptide, item(&MainMenu::D_Wf), true, true, true},
        {"Sticks", kPolypeptide, item(&MainMenu::M_Stk), true, true, true},
        {"Ribbon", kPolypeptide, item(&MainMenu::M_Rbn), true, true, false},
        {"Ca_trace", kPolypeptide, item(&MainMenu::D_Ca), true, true, true},
        {"Ball_Stick", kPolypeptide, item(&MainMenu::D_StB), true, true, true},
        {"Cartoon", kPolypeptide, item(&MainMenu::Cartn), false, false, false},
        {"PBP Only", kPolyalanine, item(&MainMenu::OPB), true, true, true},
        {"PBP + Ball_Stick", kPolyalanine, item(&MainMenu::PPB_SB), true, true, true},
        {"H-bond", kPolypeptide, [](ViewerFixture& f) { f.main.Bt3_HBD_Click(); }, true, true,
         true},
        {"Label", kPolypeptide, [](ViewerFixture& f) { f.main.Bt3_Label_Click(); }, true, true,
         false},
        {"a drag", kPolypeptide,
         [](ViewerFixture& f) {
             // A right-button drag of 20 pixels across and 10 down.
             f.main.Picture1_MouseDown(forms::kRightButton, 0, 100, 100);
             f.main.Picture1_MouseMove(forms::kRightButton, 0, 120, 110);
         },
         true, false, true},
        {"an auto-rotation tick", kPolypeptide,
         [](ViewerFixture& f) {
             // Auto-rotation is switched on, then a single timer tick is delivered by hand.
             f.main.P_Auto_Rotate_Click();
             f.main.Timer1_Timer();
         },
         true, true, true},
        {"the zoom bar", kPolypeptide, [](ViewerFixture& f) { f.ui.VS_Size->SetValue(-1); }, true,
         true, true},
        {"a size button", kPolypeptide,
         [](ViewerFixture& f) { f.main.Sz_Balls_MouseDown(2, forms::kLeftButton); }, true, true,
         true},
        {"a background picture", kPolypeptide, item(&MainMenu::Bgr2), true, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Every command is tried under each of the three overlays, each time with a fresh fixture.
        for (const char* shown : {"stereo pair", "D/L pair", "red-green image"}) {
            SCOPED_TRACE(shown);
            ViewerFixture f;
            f.EnterMainWindow();
            f.Choose(f.ui.Pro_Lst, c.protein);
            const std::string view = shown;
            if (view == "stereo pair") {
                f.main.Bt3_Sterio_Click();
            } else if (view == "D/L pair") {
                f.main.Bt3_Isomers_Click();
            } else {
                f.main.R_G_Stereo_Click();
            }
            // What the command draws again is told apart from what was there:
            // the pair images are emptied, and the red-green image, drawn
            // again, leaves the molecule colour green.
            auto& left = *f.ui.L_Img;
            left.SetPicture(QImage());
            auto& colours = f.Model().Colours;
            colours.MolColour = rgbColour(1, 2, 3);
            c.command(f);
            const bool pairDrawn = !left.Picture().isNull();
            // The red-green image counts as redrawn only if MolColour has become the green swatch
            // colour, replacing the (1,2,3) written just before.
            const bool redDrawn = colours.MolColour == f.main.Colours().SwatchColour(kGreenSwatch);
            if (view == "stereo pair") {
                EXPECT_EQ(pairDrawn, c.stereo);
            } else if (view == "D/L pair") {
                EXPECT_EQ(pairDrawn, c.dlPair);
            } else {
                EXPECT_EQ(redDrawn, c.redGreen);
            }
        }
    }
}

TEST(DrawIn, CartoonAfterPlanesOnlyLeavesBothPlaneFlagsOff) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.Pro_Lst, 2);
    // The planes-only item must be enabled and set PlanesOnly, so the cartoon command has a plane
    // state to clear.
    ASSERT_TRUE(f.menu.OPB->isEnabled());
    f.menu.OPB->trigger();
    ASSERT_EQ(f.Model().Flags.PlanesOnly(), 1);
    // The polyalanine helix offers no cartoon; the command itself is run.
    f.main.Cartn_Click();
    // Cartoon clears both plane flags, not just the planes-only one.
    EXPECT_EQ(f.Model().Flags.PlanesOn(), 0);
    EXPECT_EQ(f.Model().Flags.PlanesOnly(), 0);
    EXPECT_EQ(f.Model().Flags.CartoonOn(), 1);
}

TEST(DrawIn, UnavailableItemsDoNothing) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    // Glycine does not enable the C-alpha trace item. Triggering it anyway must leave the flag at
    // 0.
    ASSERT_FALSE(f.menu.D_Ca->isEnabled());
    f.menu.D_Ca->trigger();
    EXPECT_EQ(f.Model().Flags.CaTraceOn(), 0);
}

// Each toggle's caption reads On or Off to match its flag. With the default colours, switching
// labels on shows no message box.
TEST(ToggleButtons, HBondAndLabelCaptionsFollowTheirFlags) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    f.ClickCommand(f.ui.Bt3_HBD);
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_HBD), "H-bond On");
    EXPECT_EQ(f.Model().Flags.HBondsOn, 1);
    f.ClickCommand(f.ui.Bt3_HBD);
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_HBD), "H-bond Off");
    f.ClickCommand(f.ui.Bt3_Label);
    EXPECT_EQ(f.CommandCaption(f.ui.Bt3_Label), "Label On");
    EXPECT_EQ(f.Model().Flags.LabelsOn, 1);
    EXPECT_TRUE(f.dialogs.boxes.empty());
}

// The warning depends only on a white background: white on white and black on white both warn, and
// blue on blue does not. The second click switches labels off and must not add another box.
TEST(ToggleButtons, LabelOnAWhiteBackgroundWarnsOnce) {
    struct Case {
        OleColour back;
        OleColour label;
        std::size_t boxes;
    };
    constexpr Case kCases[] = {
        {rgbColour(255, 255, 255), rgbColour(255, 255, 255), 1},
        {rgbColour(255, 255, 255), rgbColour(0, 0, 0), 1},
        {rgbColour(0, 0, 255), rgbColour(0, 0, 255), 0},
    };
    for (const auto& c : kCases) {
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 1);
        f.main.Picture1().SetBackColour(c.back);
        f.Model().Colours.LabelColour = c.label;
        f.ClickCommand(f.ui.Bt3_Label);
        ASSERT_EQ(f.dialogs.boxes.size(), c.boxes);
        if (c.boxes == 1) {
            EXPECT_EQ(f.dialogs.boxes[0].text.toStdString(),
                      "To see the labels, you need to change the colour\n"
                      "of either the Labels or the background.\nUse the Options menu");
            EXPECT_EQ(f.dialogs.boxes[0].icon, forms::MsgIcon::None);
        }
        f.ClickCommand(f.ui.Bt3_Label);
        EXPECT_EQ(f.dialogs.boxes.size(), c.boxes);
    }
}

TEST(Measurements, DistanceOfTwoPicksInTheReadoutThenClickEmptiesIt) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    auto& m = f.Model();
    auto& picture = *f.ui.Picture1;
    for (int atom : {1, 2}) {
        // Each click lands on the atom's projected screen position, so the press is picked as that
        // atom.
        const QPoint p(static_cast<int>(m.Atoms.ScreenX[atom]),
                       static_cast<int>(m.Atoms.ScreenY[atom]));
        QTest::mouseClick(&picture, Qt::LeftButton, {}, p);
    }
    ASSERT_EQ(m.Pick.PickCount, 2);
    f.ClickCommand(f.ui.Bt3_Dts);
    const QString readout = f.ui.P_Dst_Show->Caption();
    // The readout holds the distance in Angstroms and the residues of both atoms. Both atoms
    // belong to glycine residue 1.
    EXPECT_TRUE(readout.contains(" Angs \n")) << readout.toStdString();
    EXPECT_TRUE(readout.contains("GLY 1 - GLY 1")) << readout.toStdString();
    // Measuring clears the picks and leaves labels off. Clicking the readout panel empties its
    // caption.
    EXPECT_EQ(m.Pick.PickCount, 0);
    EXPECT_EQ(m.Flags.LabelsOn, 0);
    f.ClickPanel(f.ui.P_Dst_Show);
    EXPECT_TRUE(f.ui.P_Dst_Show->Caption().isEmpty());
}

TEST(Measurements, AngleAndTorsionWriteTheirReadouts) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.Choose(f.ui.AA_Lst, 1);
    // PickAtoms picks atoms 1 to 4 by number. The angle then reads the first three and the torsion
    // all four.
    f.PickAtoms({1, 2, 3, 4});
    ASSERT_EQ(f.Model().Pick.PickAtom4, 4);
    f.ClickCommand(f.ui.Bt3_Ang);
    EXPECT_TRUE(f.ui.P_Dst_Show->Caption().contains(" Deg "));
    f.ClickCommand(f.ui.Bt3_Trg);
    EXPECT_TRUE(f.ui.P_Dst_Show->Caption().contains(" > "));
}

// A choice from any of the four lists clears the picks of the molecule
// before: a distance then asks for its two picks.
TEST(Measurements, EveryListClearsThePicksOfTheMoleculeBefore) {
    // Each row names a list and an index, including index 0 of the protein list. The row's choice
    // is made after one atom has been picked on glycine.
    const struct {
        const char* name;
        MainControl<forms::ComboBox> list;
        int index;
    } cases[] = {
        {"amino acids: alanine", &MainControls::AA_Lst, 2},
        {"proteins: the alpha helix", &MainControls::Pro_Lst, 1},
        {"proteins: the dipeptide", &MainControls::Pro_Lst, 0},
        {"nucleotides: adenine", &MainControls::Nuc_Lst, 3},
        {"DNA: double stranded", &MainControls::DNA_Lst, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        f.Choose(f.ui.AA_Lst, 1);
        f.PickAtoms({2});
        ASSERT_EQ(f.Model().Pick.PickCount, 1);
        ASSERT_EQ(f.Model().Pick.PickAtom1, 2);
        f.Choose(f.ui.*c.list, c.index);
        const auto& p = f.Model().Pick;
        EXPECT_EQ(p.PickCount, 0);
        EXPECT_EQ(p.PickAtom1, 0);
        EXPECT_EQ(p.PickAtom2, 0);
        f.ClickCommand(f.ui.Bt3_Dts);
        // With the picks cleared, a distance only reports how many picks it needs.
        EXPECT_EQ(f.ui.P_Dst_Show->Caption().toStdString(),
                  "A distance needs 2 picked atoms (0 so far)");
    }
}

// Picks belong to the molecule they were made on; a measurement reads only the
// shown molecule's atoms and says how many it needs when fewer are picked.
TEST(Measurements, OnlyPicksOfTheShownMoleculeAreMeasured) {
    // Both constants are 2, but they index different lists: the protein list and the amino acid
    // list.
    constexpr int kPolyalanine = 2;
    constexpr int kAlanine = 2;
    const struct {
        const char* name;
        std::vector<int> picks; // atoms of alanine, picked after the choice
        MainControl<forms::ThreedCommand> button;
        const char* readout;  // the whole readout, or nullptr for a measurement
        const char* residues; // the measurement's second line
    } cases[] = {
        {"angle with two picks",
         {1, 2},
         &MainControls::Bt3_Ang,
         "An angle needs 3 picked atoms (2 so far)",
         nullptr},
        {"torsion with no picks",
         {},
         &MainControls::Bt3_Trg,
         "A torsion needs 4 picked atoms (0 so far)",
         nullptr},
        {"distance with one pick",
         {3},
         &MainControls::Bt3_Dts,
         "A distance needs 2 picked atoms (1 so far)",
         nullptr},
        {"distance with two picks", {1, 2}, &MainControls::Bt3_Dts, nullptr, "   ALA 1 - ALA 1"},
        {"angle with three picks",
         {1, 2, 3},
         &MainControls::Bt3_Ang,
         nullptr,
         "   ALA 1 - ALA 1 - ALA 1"},
        {"torsion with four picks",
         {1, 2, 3, 4},
         &MainControls::Bt3_Trg,
         nullptr,
         "   ALA 1 - ALA 1 - ALA 1 - ALA 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.EnterMainWindow();
        // Four picks on the helix, of atom numbers alanine has too.
        f.Choose(f.ui.Pro_Lst, kPolyalanine);
        // Picking atom numbers that alanine also has shows that a pick means an atom of one
        // molecule, not just a number.
        f.PickAtoms({3, 6, 9, 12});
        ASSERT_EQ(f.Model().Pick.PickAtom4, 12);
        f.Choose(f.ui.AA_Lst, kAlanine);
        EXPECT_EQ(f.Model().Pick.PickCount, 0);
        // Picks are made one at a time, each through its own call.
        for (std::size_t k = 0; k < c.picks.size(); ++k) {
            f.PickAtoms({c.picks[k]});
        }
        // A fourth pick brings the count back to 0 while PickAtom4 keeps the atom. So 4 picks give
        // 4 % 4 = 0, and 3 picks give 3.
        ASSERT_EQ(f.Model().Pick.PickCount, static_cast<int>(c.picks.size()) % 4);
        f.ClickCommand(f.ui.*c.button);
        const QString readout = f.ui.P_Dst_Show->Caption();
        if (c.readout != nullptr) {
            EXPECT_EQ(readout.toStdString(), c.readout);
            // The picks made stay: the next one adds to them.
            EXPECT_EQ(f.Model().Pick.PickCount, static_cast<int>(c.picks.size()));
        } else {
            // Each residue in the second line is ALA, so only the atoms picked on alanine were
            // measured and the earlier helix picks were not.
            EXPECT_TRUE(readout.endsWith(c.residues)) << readout.toStdString();
        }
    }
}

} // namespace
} // namespace lvx::viewer::testing
