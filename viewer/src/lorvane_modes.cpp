// The redraw dispatcher, the Draw in commands, the toggle buttons with their
// pair views, the red-green image and the measurement buttons.
#include "viewer/lorvane.h"

#include "lorvane/measure.h"
#include "lorvane/render.h"
#include "lorvane/transform.h"
#include "lorvane/view_control.h"
#include "viewer/program.h"

#include <algorithm>

namespace lvx::viewer {

namespace {

constexpr const char* kLabelMessage = "To see the labels, you need to change the colour\n"
                                      "of either the Labels or the background.\n"
                                      "Use the Options menu";

constexpr int kPairTopTwips = 1920;
constexpr int kPairStrTopTwips = 480;

} // namespace

// --- Measurements ------------------------------------------------------------------

// A measurement takes the labels off; the label button says so.
void Lorvane::showLabelState() {
    ui_.Bt3_Label->SetCaption(model_->Flags.LabelsOn == 1 ? "Label On" : "Label Off");
}

// The atoms picked in the shown molecule since it was chosen, in pick order.
int Lorvane::pickedAtoms() const {
    const auto& p = model_->Pick;
    int picked = 0;
    for (const std::int16_t atom : {p.PickAtom1, p.PickAtom2, p.PickAtom3, p.PickAtom4}) {
        if (atom < 1 || atom > model_->Atoms.AtomCount) {
            break;
        }
        ++picked;
    }
    return picked;
}

// A measurement with fewer picked atoms than it needs says how many it needs
// and leaves the picks as they are, so that the next pick adds to them.
void Lorvane::measure(int atomsNeeded, const char* what,
                      void (*button)(MoleculeModel&, ViewHost&)) {
    const int picked = pickedAtoms();
    if (model_->Flags.MolReady == 1 && picked < atomsNeeded) {
        BMusic_Click();
        SetReadout(std::string(what) + " needs " + std::to_string(atomsNeeded) + " picked atoms (" +
                   std::to_string(picked) + " so far)");
        return;
    }
    button(*model_, *this);
    showLabelState();
}

void Lorvane::Bt3_Dts_Click() {
    measure(2, "A distance", &lvx::Bt3_Dts_Click);
}

void Lorvane::Bt3_Ang_Click() {
    measure(3, "An angle", &lvx::Bt3_Ang_Click);
}

void Lorvane::Bt3_Trg_Click() {
    measure(4, "A torsion", &lvx::Bt3_Trg_Click);
}

// --- What is shown ------------------------------------------------------------------------

void Lorvane::RedrawShown(Repaint first, Overlays overlays) {
    auto& m = *model_;
    const auto& f = m.Flags;
    switch (first) {
    case Repaint::Style:
        DrawCurrentStyle(m, *this);
        break;
    case Repaint::StyleUnlessRedGreen:
        if (f.RedGreenOn != 1) {
            DrawCurrentStyle(m, *this);
        } else if (f.PlanesOn() == 1) {
            DrawPeptidePlanes(m, *this);
        }
        break;
    case Repaint::Molecule:
        DrawMolecule(m, *this);
        break;
    case Repaint::CaTrace:
        DrawCaTrace(m, *this);
        break;
    case Repaint::Planes:
        DrawPeptidePlanes(m, *this);
        break;
    case Repaint::Projected:
        ProjectAndDraw(m, *this);
        break;
    case Repaint::None:
        break;
    }
    const PairMode pair = m.Display.Pair();
    if (overlays.StereoPair && StereoOn(pair)) {
        DrawStereoPair(m, *this);
    }
    if (overlays.DLPair && DLPairOn(pair)) {
        DrawDLPair(m, *this);
    }
    if (overlays.RedGreen && f.RedGreenOn == 1) {
        DrawRedGreenStereo(m, *this);
    }
    if (overlays.PlanesOver && f.PlanesOn() == 1) {
        DrawPeptidePlanes(m, *this);
    }
}

// --- Draw in -----------------------------------------------------------------------

void Lorvane::SetDrawingStyle(const DrawingStyle& style) {
    style_ = style;
    SetStyleFlags(model_->Flags, RendererFlags(style));
}

void Lorvane::chooseStyle(DrawStyle style) {
    const DrawStyleRow& row = RowOf(style);
    if (row.needsMolecule && model_->Flags.MolReady != 1) {
        return;
    }
    SetDrawingStyle(Apply(row, style_));
    if (row.lineWidth) {
        model_->Display.LineWidth = *row.lineWidth;
    }
    RedrawShown(row.repaint, row.overlays);
}

void Lorvane::D_Wf_Click() {
    chooseStyle(DrawStyle::Wireframe);
}

void Lorvane::M_Stk_Click() {
    chooseStyle(DrawStyle::Sticks);
}

void Lorvane::M_Rbn_Click() {
    chooseStyle(DrawStyle::Ribbon);
}

void Lorvane::D_Ca_Click() {
    chooseStyle(DrawStyle::CaTrace);
}

void Lorvane::D_StB_Click() {
    chooseStyle(DrawStyle::BallStick);
}

void Lorvane::Cartn_Click() {
    chooseStyle(DrawStyle::Cartoon);
}

void Lorvane::OPB_Click() {
    chooseStyle(DrawStyle::PlanesOnly);
}

void Lorvane::PPB_SB_Click() {
    chooseStyle(DrawStyle::PlanesBallStick);
}

// --- Toggle buttons ------------------------------------------------------------------

void Lorvane::Bt3_HBD_Click() {
    auto& m = *model_;
    BMusic_Click();
    if (m.Flags.MolReady != 1) {
        Beep();
        return;
    }
    if (m.Flags.HBondsOn == 0) {
        m.Flags.HBondsOn = 1;
        ui_.Bt3_HBD->SetCaption("H-bond On");
    } else {
        m.Flags.HBondsOn = 0;
        ui_.Bt3_HBD->SetCaption("H-bond Off");
    }
    RedrawShown(Repaint::Style, kAllOverlays);
}

void Lorvane::Bt3_Label_Click() {
    auto& m = *model_;
    BMusic_Click();
    if (m.Flags.MolReady != 1) {
        Beep();
        return;
    }
    if (m.Flags.LabelsOn == 0) {
        m.Flags.LabelsOn = 1;
        ui_.Bt3_Label->SetCaption("Label On");
        if (Picture1().BackColour() == rgbColour(255, 255, 255)) {
            program_.Dialogs().MsgBox(this, kLabelMessage, forms::MsgButtons::Ok,
                                      forms::MsgIcon::None, windowTitle());
        }
    } else {
        m.Flags.LabelsOn = 0;
        ui_.Bt3_Label->SetCaption("Label Off");
    }
    RedrawShown(Repaint::Style, kPairOverlays);
}

QString Lorvane::moleculeName() const {
    return windowTitle().mid(static_cast<qsizetype>(model_->Text.TitlePrefix.size()));
}

void Lorvane::showMoleculeName() {
    ui_.AA_Name->SetCaption("LVX V3.0: " + moleculeName());
    // The panel grows to its caption (never below its designed width) so the
    // whole name shows under the pair.
    const int designed = forms::TwipsToPixels(930);
    constexpr int kMargin = 6;
    const int needed = ui_.AA_Name->CaptionWidth(ui_.AA_Name->font()) + kMargin;
    ui_.AA_Name->resize(std::max(designed, needed), ui_.AA_Name->height());
}

void Lorvane::showPair(int topTwips) {
    ui_.P_Pic1->hide();
    ui_.P_Sterio->move(ui_.P_Sterio->x(), forms::TwipsToPixels(topTwips));
    ui_.P_Sterio->show();
}

void Lorvane::hidePairs() {
    ui_.P_Sterio->hide();
    ui_.P_Sterio_b->hide();
}

namespace {

// The captions of the three pair buttons in each pair mode, spelt as each
// button writes them.
struct PairCaptions {
    PairMode mode;
    const char* Bt3_Sterio;
    const char* Bt3_Isomers;
    const char* Bt3_D_L_Str;
};
constexpr PairCaptions kPairCaptions[] = {
    {PairMode::Single, "Stereo Off", "D / L Off", "D/L Nst"},
    {PairMode::StereoPair, "Stereo On", "D / L Off", "D/L Nst"},
    {PairMode::DLPair, "Stereo Off", "D / L On", "D / L Nst"},
    {PairMode::SingleAfterDL, "Stereo Off", "D / L Off", "D / L Nst"},
    {PairMode::DLStereoPair, "Sterio Off", "D/L Off", "D/L Str"},
    {PairMode::SingleAfterDLStereo, "Sterio Off", "D/L Off", "D/L Nst"},
};

// The D/L button switches its pair on from the plain views and the stereo
// pair; from its own pair and wherever the D/L stereo button left the view it
// switches off.
bool dlButtonSwitchesOn(PairMode mode) {
    return mode == PairMode::Single || mode == PairMode::StereoPair ||
           mode == PairMode::SingleAfterDL;
}

// The D/L stereo button switches its arrangement on wherever the D/L button
// has not been pressed since, and off otherwise.
bool dlStereoButtonSwitchesOn(PairMode mode) {
    return mode == PairMode::Single || mode == PairMode::StereoPair ||
           mode == PairMode::SingleAfterDLStereo;
}

} // namespace

void Lorvane::showPairMode() {
    for (const PairCaptions& row : kPairCaptions) {
        if (row.mode == model_->Display.Pair()) {
            ui_.Bt3_Sterio->SetCaption(row.Bt3_Sterio);
            ui_.Bt3_Isomers->SetCaption(row.Bt3_Isomers);
            ui_.Bt3_D_L_Str->SetCaption(row.Bt3_D_L_Str);
        }
    }
}

void Lorvane::Bt3_Sterio_Click() {
    auto& m = *model_;
    auto& d = m.Display;
    BMusic_Click();
    m.Flags.MolReady = 1;
    const PairMode before = d.Pair();
    const bool switchingOff = before == PairMode::StereoPair;
    SetPairMode(m, switchingOff ? PairMode::Single : PairMode::StereoPair);
    if (before == PairMode::DLPair) {
        d.LineWidth = d.SavedLineWidth;
        d.PlaneWidth = d.SavedPlaneWidth;
    }
    showPairMode();
    hidePairs();
    if (switchingOff) {
        ui_.Bt3_Reset->setEnabled(true);
        ui_.R_G_Stereo->setEnabled(true);
        d.LineWidth = d.SavedLineWidth;
        d.PlaneWidth = d.SavedPlaneWidth;
        RedrawShown(Repaint::Projected, kNoOverlays);
        d.ViewMode = ShownView::Picture;
        ui_.P_Sterio->hide();
        ui_.P_Pic1->show();
    } else {
        ui_.R_G_Stereo->setEnabled(false);
        enterPairView();
        ui_.R_Form->hide();
        ui_.L_Form->hide();
        ui_.Str_Entm->SetCaption("Stereo Pair");
        showMoleculeName();
        RedrawShown(Repaint::None, kStereoPairOnly);
        showPair(kPairTopTwips);
        ui_.P_Sterio->raise();
    }
}

void Lorvane::Bt3_Isomers_Click() {
    auto& m = *model_;
    auto& d = m.Display;
    BMusic_Click();
    ui_.R_G_Stereo->setEnabled(true);
    const PairMode before = d.Pair();
    const bool switchingOn = dlButtonSwitchesOn(before);
    SetPairMode(m, switchingOn ? PairMode::DLPair : PairMode::SingleAfterDL);
    if (before == PairMode::StereoPair) {
        d.LineWidth = d.SavedLineWidth;
        d.PlaneWidth = d.SavedPlaneWidth;
    }
    showPairMode();
    hidePairs();
    if (switchingOn) {
        enterPairView();
        ui_.R_Form->show();
        ui_.L_Form->show();
        ui_.Str_Entm->SetCaption("Enantiomers");
        showMoleculeName();
        RedrawShown(Repaint::None, kDLPairOnly);
        showPair(kPairTopTwips);
        ui_.P_Sterio_b->hide();
    } else {
        showSingleView();
        RedrawShown(Repaint::Projected, kRedGreenOnly);
    }
}

// The pair view the stereo and D/L buttons enter: lines and planes at least
// two pixels wide, the single view's widths kept for its return, no Reset.
void Lorvane::enterPairView() {
    auto& d = model_->Display;
    ui_.Bt3_Reset->setEnabled(false);
    d.SavedLineWidth = d.LineWidth;
    d.SavedPlaneWidth = d.PlaneWidth;
    d.LineWidth = std::max<std::int16_t>(d.LineWidth, 2);
    d.PlaneWidth = std::max<std::int16_t>(d.PlaneWidth, 2);
    d.ViewMode = ShownView::Pair;
}

// The single view the D/L button leaves its pair for: the widths from before
// the pair, Reset usable again, the picture shown.
void Lorvane::showSingleView() {
    auto& d = model_->Display;
    ui_.Bt3_Reset->setEnabled(true);
    d.LineWidth = d.SavedLineWidth;
    d.PlaneWidth = d.SavedPlaneWidth;
    d.ViewMode = ShownView::Picture;
    hidePairs();
    ui_.P_Pic1->show();
}

void Lorvane::leaveDLPair() {
    auto& m = *model_;
    const PairMode pair = m.Display.Pair();
    if (pair != PairMode::DLPair && pair != PairMode::DLStereoPair) {
        return;
    }
    SetPairMode(m,
                pair == PairMode::DLPair ? PairMode::SingleAfterDL : PairMode::SingleAfterDLStereo);
    showPairMode();
    showSingleView();
}

void Lorvane::Bt3_D_L_Str_Click() {
    auto& m = *model_;
    m.Display.LineWidth = 2;
    const bool switchingOn = dlStereoButtonSwitchesOn(m.Display.Pair());
    SetPairMode(m, switchingOn ? PairMode::DLStereoPair : PairMode::SingleAfterDLStereo);
    // The molecule at the width just set, then the pair when it is switched on.
    RedrawShown(Repaint::Molecule, kDLPairOnly);
    showPairMode();
    hidePairs();
    if (switchingOn) {
        showPair(kPairStrTopTwips);
        ui_.P_Sterio_b->show();
        ui_.P_Sterio->raise();
        ui_.P_Sterio_b->raise();
    } else {
        ui_.P_Pic1->show();
    }
}

void Lorvane::Bt_BlS_Click() {
    auto& m = *model_;
    if (m.Flags.MolReady != 1) {
        Beep();
        return;
    }
    blsBallStick_ = !blsBallStick_;
    // The caption names what the next press gives.
    ui_.Bt_BlS->SetCaption(blsBallStick_ ? "Wire-Frame" : "Ball-Stick");
    DrawingStyle style = style_;
    style.Atoms = blsBallStick_ ? AtomLook::Balls : AtomLook::Lines;
    SetDrawingStyle(style);
    m.Display.LineWidth = blsBallStick_ ? 2 : 1;
    RedrawShown(Repaint::Molecule, kNoOverlays);
}

void Lorvane::Bt_CA_Trace_Click() {
    DrawingStyle style = style_;
    style.TraceShown = !style.TraceShown;
    SetDrawingStyle(style);
    ui_.Bt_CA_Trace->SetCaption(style.TraceShown ? "Ca-trace ON" : "Ca-trace OFF");
    RedrawShown(style.TraceShown ? Repaint::CaTrace : Repaint::Molecule, kNoOverlays);
}

// --- The red-green image ---------------------------------------------------------------

void Lorvane::R_G_Stereo_Click() {
    BMusic_Click();
    RedGreenStereoClick(*model_, *this, redGreenSavedColour_);
    const bool on = model_->Flags.RedGreenOn == 1;
    ui_.R_G_Stereo->SetCaption(on ? "Red-Green Stereo On" : "Red-Green Stereo Off");
    ui_.Bt3_Sterio->setEnabled(!on);
}

} // namespace lvx::viewer
