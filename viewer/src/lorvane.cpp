/*
 * The main viewer window: the constructor builds the controls, wraps the picture control in a
 * canvas and gives the model, dialogs and callbacks to the colour, Ramachandran, export and print
 * command objects, then builds the menus and wires every control signal to its handler. The model,
 * the controls, the menu actions and the current pointer are shared by all handlers here and by
 * the list handlers. Form_Load fills the model with its starting values and the four lists. The
 * ViewHost methods are the calls the model side makes back into the window, such as refreshing the
 * picture or setting bars and readouts.
 */
#include "viewer/lorvane.h"

#include "lorvane/templates.h"
#include "viewer/colours.h"
#include "viewer/export.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane_layout.h"
#include "viewer/picture_canvas.h"
#include "viewer/printing.h"
#include "viewer/program.h"
#include "viewer/ramachandran.h"

#include <QMenuBar>

#include <thread>

namespace lvx::viewer {

using forms::Look;
using forms::MousePointer;

Lorvane::Lorvane(ViewerProgram& program)
    : forms::FormWindow(kMainWindow), program_(program), model_(std::make_unique<MoleculeModel>()),
      ui_(BindMainControls(forms::BuildControls(Client(), MainLayout()))) {
    // The box has no behaviour and must not hide the bars it lies over.
    ui_.Box->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_.P_Pic1->SetBevelWidth(2);
    ui_.P_Sterio->SetBevelWidth(2);

    // The canvas must exist before the command objects below: the colour commands take it by
    // reference, and the export and print callbacks read its image when they run.
    canvas_ = std::make_unique<PictureCanvas>(*ui_.Picture1);
    // The window is passed in two places, and the redraw callback forwards to RedrawShown;
    // redGreenSavedColour_ is a member handed over by reference.
    colours_ = std::make_unique<ColourCommands>(ColourCommands::Parts{
        *model_, *this, *canvas_, program_.Dialogs(), *this, ui_,
        [this](Repaint first, Overlays overlays) { RedrawShown(first, overlays); },
        redGreenSavedColour_});
    // The Ramachandran command gets a callback that hides the side panels.
    ramachandran_ =
        std::make_unique<RamachandranCommand>(*model_, *this, [this] { HidePanelsInPlace(); });
    // Export and print get the plot window only while it is shown and null otherwise, so a hidden
    // plot is left out.
    auto shownPlot = [this]() -> QWidget* {
        return ramachandran_->Shown() ? ramachandran_->Window() : nullptr;
    };
    // The picture callbacks copy the canvas image when called, so each export sees the picture as
    // it is at that moment.
    exports_ = std::make_unique<ExportCommands>(ExportCommands::Parts{
        *model_, program_.Dialogs(), *this, Client(), *ui_.P_Sterio,
        [this] { return canvas_->Image().copy(); }, shownPlot, [this] { P_Auto_Rotate_Click(); },
        [this](MousePointer pointer) { setPointer(pointer); }});
    printing_ = std::make_unique<PrintCommand>(PrintCommand::Parts{
        *model_, program_.Dialogs(), *this, *ui_.P_Clr_Holder, [this] { return moleculeName(); },
        [this] { return canvas_->Image().copy(); }, [this] { return ui_.L_Img->Picture(); },
        [this] { return ui_.R_Img->Picture(); }, shownPlot});
    // Only the interval is set here; the timer is not started, and its timeout is connected in
    // connectHandlers.
    timer1_.setInterval(200);
    // The default wait sleeps the calling thread, so during a paced build the window takes no
    // input; RefreshPicture calls it only when placementPace_ is above zero.
    placementWait_ = [](std::chrono::milliseconds pace) { std::this_thread::sleep_for(pace); };
    // Holds the window at its fixed place, given in twips; showEvent may then centre it instead.
    HoldAt(kMainLeftTwips, kMainTopTwips);
    // Menus come before handlers, and both need the command objects already made, since their
    // lambdas capture raw pointers to them.
    buildMenus();
    connectHandlers();
}

Lorvane::~Lorvane() = default;

// Every action gets its control name as its object name; the submenu and top helpers also write
// the menu's own action back through the entry reference into menu_.
void Lorvane::buildMenus() {
    QMenuBar& bar = MenuBar();
    // Each entry carries its control name as its object name.
    auto named = [](QAction* action, const char* name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    auto item = [named](QMenu* menu, const char* name, const char* caption) {
        return named(menu->addAction(QString::fromUtf8(caption)), name);
    };
    auto submenu = [named](QMenu* menu, const char* name, const char* caption, QAction*& entry) {
        QMenu* sub = menu->addMenu(QString::fromUtf8(caption));
        entry = named(sub->menuAction(), name);
        return sub;
    };
    auto top = [named, &bar](const char* name, const char* caption, QAction*& entry) {
        QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
        entry = named(menu->menuAction(), name);
        return menu;
    };
    // Unlike top, this puts a plain action straight on the bar, with no menu under it.
    auto topItem = [named, &bar](const char* name, const char* caption) {
        return named(bar.addAction(QString::fromUtf8(caption)), name);
    };
    // The window is the context object, so each connection is dropped when the window is
    // destroyed.
    auto command = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    MainMenu& m = menu_;

    // A raw pointer is captured; colours_ is owned by this window, which is also the context of
    // every connection that uses it.
    ColourCommands* colours = colours_.get();
    QMenu* options = top("OpTs", "&Options", m.OpTs);
    m.MlClr = item(options, "MlClr", "&Mol_Colour");
    command(m.MlClr, [colours] { colours->MlClr_Click(); });
    m.LbClr = item(options, "LbClr", "&Lbl_Colour");
    command(m.LbClr, [colours] { colours->LbClr_Click(); });
    m.PbClr = item(options, "PbClr", "&PBP_Colour");
    command(m.PbClr, [colours] { colours->PbClr_Click(); });
    QMenu* background = submenu(options, "BkGd", "&Background", m.BkGd);
    // BkGd_Click runs each time the Background submenu is about to open, before its items are
    // shown.
    connect(background, &QMenu::aboutToShow, this, [colours] { colours->BkGd_Click(); });
    m.ClPlt = item(background, "ClPlt", "&Colour Palette");
    command(m.ClPlt, [colours] { colours->ClPlt_Click(); });
    // Black and White are never shown.
    m.Bk_Cl = item(background, "Bk_Cl", "&Black");
    m.Wt_Cl = item(background, "Wt_Cl", "&White");
    // Their handlers are still connected below, but hidden and disabled actions cannot be
    // triggered from the menu.
    for (QAction* unused : {m.Bk_Cl, m.Wt_Cl}) {
        unused->setVisible(false);
        unused->setEnabled(false);
    }
    command(m.Bk_Cl, [colours] { colours->Bk_Cl_Click(); });
    command(m.Wt_Cl, [colours] { colours->Wt_Cl_Click(); });
    m.COL_RGB = item(background, "COL_RGB", "&RGB");
    command(m.COL_RGB, [colours] { colours->COL_RGB_Click(); });
    m.Bgr1 = item(background, "Bgr1", "Bgr &1");
    m.Bgr2 = item(background, "Bgr2", "Bgr &2");
    m.Bgr3 = item(background, "Bgr3", "Bgr &3");
    m.Bgr4 = item(background, "Bgr4", "Bgr &4");
    m.Bgr5 = item(background, "Bgr5", "Bgr &5");
    // Each background action passes its position in Backgrounds() to Bgr_Click, starting at 0.
    const auto pictures = m.Backgrounds();
    for (int i = 0; i < static_cast<int>(pictures.size()); ++i) {
        command(pictures[static_cast<std::size_t>(i)], [colours, i] { colours->Bgr_Click(i); });
    }
    m.PrImg = item(options, "PrImg", "&Print");
    command(m.PrImg, [this] { printing_->PrImg_Click(); });
    m.Mn_Exit = item(options, "Mn_Exit", "&Exit");
    command(m.Mn_Exit, [this] { Mn_Exit_Click(); });
    // Opening this menu, like the Draw and Export menus, hides the colour, direction and RGB
    // panels.
    connect(options, &QMenu::aboutToShow, this, [this] { HidePanelsInPlace(); });

    QMenu* draw = top("DWn", "&Draw in", m.DWn);
    m.D_Wf = item(draw, "D_Wf", "&Wireframe");
    command(m.D_Wf, [this] { D_Wf_Click(); });
    m.M_Stk = item(draw, "M_Stk", "&Sticks");
    command(m.M_Stk, [this] { M_Stk_Click(); });
    m.M_Rbn = item(draw, "M_Rbn", "&Ribbon");
    command(m.M_Rbn, [this] { M_Rbn_Click(); });
    m.D_Ca = item(draw, "D_Ca", "&Ca_trace");
    command(m.D_Ca, [this] { D_Ca_Click(); });
    m.D_StB = item(draw, "D_StB", "&Ball_Stick");
    command(m.D_StB, [this] { D_StB_Click(); });
    m.Cartn = item(draw, "Cartn", "Car&toon");
    command(m.Cartn, [this] { Cartn_Click(); });
    QMenu* planes = submenu(draw, "Ppt", "&Peptide Bond", m.Ppt);
    m.OPB = item(planes, "OPB", "PBP &Only");
    command(m.OPB, [this] { OPB_Click(); });
    m.PPB_SB = item(planes, "PPB_SB", "PBP + Ball_&Stick");
    command(m.PPB_SB, [this] { PPB_SB_Click(); });
    connect(draw, &QMenu::aboutToShow, this, [this] { HidePanelsInPlace(); });

    // The Ramachandran action sits on the bar itself; setRamachandran enables or disables it.
    m.RCDP = topItem("RCDP", "&Ramachandran");
    command(m.RCDP, [this] { RCDP_Click(); });

    QMenu* exportMenu = top("Exp", "&Export", m.Exp);
    ExportCommands* exports = exports_.get();
    m.S_bmp = item(exportMenu, "S_bmp", "&BMP");
    command(m.S_bmp, [exports] { exports->S_bmp_Click(); });
    m.S_JPG = item(exportMenu, "S_JPG", "&JPEG");
    command(m.S_JPG, [exports] { exports->S_JPG_Click(); });
    m.S_Gif = item(exportMenu, "S_Gif", "&GIF");
    command(m.S_Gif, [exports] { exports->S_Gif_Click(); });
    m.S_AnGif = item(exportMenu, "S_AnGif", "&Animated GIF");
    command(m.S_AnGif, [exports] { exports->S_AnGif_Click(); });
    connect(exportMenu, &QMenu::aboutToShow, this, [this] { HidePanelsInPlace(); });

    m.WatN = topItem("WatN", "&What's New");
    command(m.WatN, [this] { WatN_Click(); });
    m.Cprt = topItem("Cprt", "&Author in brief");
    command(m.Cprt, [this] { Cprt_Click(); });
}

// Connects the window and control signals to their handlers; it must run after the command objects
// exist, since several lambdas capture raw pointers to them.
void Lorvane::connectHandlers() {
    const MainControls& c = ui_;
    connect(this, &forms::FormWindow::Unload, this, [this] { Form_Unload(); });
    connect(this, &forms::FormWindow::MouseMove, this, [this] { Form_MouseMove(); });

    // Pointer reset: moving over these controls or focusing these lists and
    // bars takes the crosshair back.
    auto resetOnMove = [this](auto* control) {
        using Control = std::remove_pointer_t<decltype(control)>;
        // The control's own type is used to find its MouseMove signal, so every control passed
        // here must declare one.
        connect(control, &Control::MouseMove, this, [this] { PointerReset(); });
    };
    resetOnMove(c.Label1);
    resetOnMove(c.P_Pic1);
    resetOnMove(c.P_Auto_Rotate);
    resetOnMove(c.P_Dst_Show);
    // Clicking any of the five panels also hides the side panels through Panel3D_Click.
    for (auto* panel : {c.Panel3D1, c.Panel3D2, c.Panel3D3, c.Panel3D4, c.Panel3D5}) {
        resetOnMove(panel);
        connect(panel, &forms::ThreedPanel::Click, this, [this] { Panel3D_Click(); });
    }
    for (auto* button : {c.Bt3_Dts, c.Bt3_Ang, c.Bt3_Trg, c.Bt3_Reset, c.R_G_Stereo}) {
        resetOnMove(button);
    }
    for (auto* list : c.Lists()) {
        connect(list, &forms::ComboBox::GotFocus, this, [this] { PointerReset(); });
    }
    for (auto* bar : {c.VScroll1, c.VS_Size, c.X_TRANS, c.Y_TRANS}) {
        connect(bar, &forms::ScrollBar::GotFocus, this, [this] { PointerReset(); });
    }

    connect(c.P_Dst_Show, &forms::ThreedPanel::Click, this, [this] { P_Dst_Show_Click(); });
    connect(c.P_Sterio, &forms::ThreedPanel::Click, this, [this] { exports_->P_Sterio_Click(); });

    connect(c.AA_Lst, &forms::ComboBox::Click, this, [this] { AA_Lst_Click(); });
    connect(c.Pro_Lst, &forms::ComboBox::Click, this, [this] { Pro_Lst_Click(); });
    connect(c.Nuc_Lst, &forms::ComboBox::Click, this, [this] { Nuc_Lst_Click(); });
    connect(c.DNA_Lst, &forms::ComboBox::Click, this, [this] { DNA_Lst_Click(); });

    connect(c.Picture1, &forms::PictureBox::Click, this, [this] { Picture1_Click(); });
    connect(c.Picture1, &forms::PictureBox::DblClick, this, [this] { Picture1_DblClick(); });
    // The button, shift state and x and y coordinates are passed through unchanged.
    connect(c.Picture1, &forms::PictureBox::MouseDown, this,
            [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });
    connect(c.Picture1, &forms::PictureBox::MouseMove, this,
            [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); });
    connect(c.Picture1, &forms::PictureBox::MouseUp, this, [this] { Picture1_MouseUp(); });
    // Each axis tag passes its index; Form_Load presses tag 1 to match AxisY set to 1.
    for (int i = 0; i < static_cast<int>(c.X_Tag.size()); ++i) {
        connect(c.X_Tag[static_cast<std::size_t>(i)], &forms::ThreedPanel::Click, this,
                [this, i] { X_Tag_Click(i); });
    }

    connect(c.P_Auto_Rotate, &forms::ThreedPanel::Click, this, [this] { P_Auto_Rotate_Click(); });
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(c.Rt_speed, &forms::ScrollBar::Change, this, [this] { Rt_speed_Change(); });
    connect(c.VScroll1, &forms::ScrollBar::Change, this, [this] { VScroll1_Change(); });
    connect(c.VScroll1, &forms::ScrollBar::Scroll, this, [this] { VScroll1_Scroll(); });
    connect(c.VS_Size, &forms::ScrollBar::Change, this, [this] { VS_Size_Change(); });
    connect(c.VS_Size, &forms::ScrollBar::Scroll, this, [this] { VS_Size_Scroll(); });
    connect(c.X_TRANS, &forms::ScrollBar::Change, this, [this] { X_TRANS_Change(); });
    connect(c.X_TRANS, &forms::ScrollBar::Scroll, this, [this] { X_TRANS_Scroll(); });
    connect(c.Y_TRANS, &forms::ScrollBar::Change, this, [this] { Y_TRANS_Change(); });
    connect(c.Y_TRANS, &forms::ScrollBar::Scroll, this, [this] { Y_TRANS_Scroll(); });
    // Each ball-size button passes its index and the mouse button; the shift state and coordinates
    // are dropped.
    for (int i = 0; i < static_cast<int>(c.Sz_Balls.size()); ++i) {
        auto* button = c.Sz_Balls[static_cast<std::size_t>(i)];
        connect(button, &forms::CommandButton::MouseDown, this,
                [this, i](int b, int, float, float) { Sz_Balls_MouseDown(i, b); });
        resetOnMove(button);
    }
    connect(c.Bt3_Reset, &forms::ThreedCommand::Click, this, [this] { Bt3_Reset_Click(); });

    connect(c.Bt3_Dts, &forms::ThreedCommand::Click, this, [this] { Bt3_Dts_Click(); });
    connect(c.Bt3_Ang, &forms::ThreedCommand::Click, this, [this] { Bt3_Ang_Click(); });
    connect(c.Bt3_Trg, &forms::ThreedCommand::Click, this, [this] { Bt3_Trg_Click(); });

    connect(c.Bt3_HBD, &forms::ThreedCommand::Click, this, [this] { Bt3_HBD_Click(); });
    connect(c.Bt3_Label, &forms::ThreedCommand::Click, this, [this] { Bt3_Label_Click(); });
    connect(c.Bt3_Sterio, &forms::ThreedCommand::Click, this, [this] { Bt3_Sterio_Click(); });
    connect(c.Bt3_Isomers, &forms::ThreedCommand::Click, this, [this] { Bt3_Isomers_Click(); });
    connect(c.Bt3_D_L_Str, &forms::ThreedCommand::Click, this, [this] { Bt3_D_L_Str_Click(); });
    connect(c.Bt_BlS, &forms::CommandButton::Click, this, [this] { Bt_BlS_Click(); });
    connect(c.Bt_CA_Trace, &forms::CommandButton::Click, this, [this] { Bt_CA_Trace_Click(); });
    connect(c.R_G_Stereo, &forms::ThreedCommand::Click, this, [this] { R_G_Stereo_Click(); });

    ColourCommands* colours = colours_.get();
    // P_Clr must hold at least kSwatchCount swatches; each swatch reports both mouse-down and
    // click with its index.
    for (int k = 0; k < kSwatchCount; ++k) {
        auto* swatch = c.P_Clr[static_cast<std::size_t>(k)];
        connect(swatch, &forms::ThreedPanel::MouseDown, this,
                [colours, k] { colours->P_Clr_MouseDown(k); });
        connect(swatch, &forms::ThreedPanel::Click, this,
                [colours, k] { colours->P_Clr_Click(k); });
    }
    connect(c.Do_color, &forms::ThreedPanel::Click, this, [colours] { colours->Do_color_Click(); });
    // Both Enter keys arrive as returnPressed, and each is passed on as kEnterKeyCode with the
    // field's index.
    for (int i = 0; i < static_cast<int>(c.RGB_V.size()); ++i) {
        // Return and the keypad's Enter both end a line edit.
        connect(c.RGB_V[static_cast<std::size_t>(i)], &QLineEdit::returnPressed, this,
                [colours, i] { colours->RGB_V_KeyDown(i, kEnterKeyCode); });
    }
}

// --- ViewHost ---------------------------------------------------------------

Canvas& Lorvane::Picture1() {
    // Returns the canvas wrapper, not the Picture1 control.
    return *canvas_;
}

// The residue builder reloads once per placed atom: each stage is painted at
// once and held for a moment, so the user sees the residue grow; nothing else
// runs meanwhile.
void Lorvane::RefreshPicture() {
    ui_.Picture1->Refresh();
    // The stereo panel is repainted at once, but only while it is visible.
    if (ui_.P_Sterio->isVisible()) {
        ui_.P_Sterio->repaint();
    }
    // A pace of zero or less means no wait at all.
    if (placementPace_.count() > 0) {
        placementWait_(placementPace_);
    }
}

void Lorvane::ResetButton() {
    // Reset first, then a shown stereo or D/L pair is drawn again with widened lines.
    Bt3_Reset_Click();
    redrawShownPair();
}

void Lorvane::ResetViewBars() {
    ui_.VS_Size->SetValue(0);
    // The direction bar goes back to 1; the size and both shift bars go back to 0.
    ui_.VScroll1->SetValue(1);
    ui_.X_TRANS->SetValue(0);
    ui_.Y_TRANS->SetValue(0);
}

void Lorvane::SetDirectionBar(int value) {
    ui_.VScroll1->SetValue(value);
}

void Lorvane::Beep() {
    program_.Dialogs().Beep();
}

void Lorvane::SetReadout(const std::string& text) {
    ui_.P_Dst_Show->SetCaption(QString::fromStdString(text));
}

void Lorvane::CopyPictureToLeftImage() {
    // A deep copy, so later drawing on the canvas leaves the stored left image as it is.
    ui_.L_Img->SetPicture(canvas_->Image().copy());
}

void Lorvane::CopyPictureToRightImage() {
    ui_.R_Img->SetPicture(canvas_->Image().copy());
}

OleColour Lorvane::RedSwatchColour() {
    // Both swatch colours come from the colour commands, by their fixed swatch indices.
    return colours_->SwatchColour(kRedSwatch);
}

OleColour Lorvane::GreenSwatchColour() {
    return colours_->SwatchColour(kGreenSwatch);
}

void Lorvane::PrepareNewMoleculeControls() {
    // A new molecule shows the auto-rotate panel flat and shows again the lists and list panels
    // that Mn_Exit hides.
    ui_.P_Auto_Rotate->SetLook(Look::Flat);
    for (auto* list : ui_.Lists()) {
        list->show();
    }
    for (auto* panel : ui_.ListPanels()) {
        panel->show();
    }
}

// --- Window events ------------------------------------------------------------

void Lorvane::Form_Load() {
    // The window stays hidden while the defaults are set. The background index -1 goes with no
    // background picture, and the Draw menu stays disabled until a list choice enables it.
    auto& m = *model_;
    hide();
    // The plot menu stays off until a protein choice makes it available.
    setRamachandran(false);
    m.Display.PlaneWidth = 1;
    m.Display.ViewMode = ShownView::Picture;
    m.Colours.PlaneColour = rgbColour(0, 128, 128);
    m.Colours.MolColour = rgbColour(192, 192, 192);
    m.Colours.LabelColour = rgbColour(255, 255, 255);
    m.Colours.ByElement = 1;
    canvas_->SetBackColour(rgbColour(0, 0, 0));
    canvas_->ResetPicture(kNoBackgroundPicture);
    m.Display.BgrIndex = -1;
    StoreTemplates(m.Templates);
    m.Text.TitlePrefix = kTitlePrefix;
    menu_.DWn->setEnabled(false);
    auto& f = m.Flags;
    f.LabelsOn = f.MolReady = 0;
    SetDrawingStyle(DrawingStyle{});
    m.Display.BallSize = 3;
    m.Display.LineWidth = 1;
    m.View.AutoRotate = 0;
    f.DnaRule = f.PlaneChain = 0;
    SetPairMode(m, PairMode::Single);
    showPairMode();
    m.View.AxisX = 0;
    ui_.X_Tag[1]->SetLook(Look::Pressed);
    m.View.AxisY = 1;
    m.View.AxisZ = 0;
    FillAminoAcidList();
    FillProteinList();
    FillNucleotideList();
    FillDnaList();
    f.HBondsOn = 0;
    m.View.SizeValue = 0.0;
    m.View.ShiftXTotal = 0;
    m.View.ShiftYTotal = 0;
    // The centre point is half the scale size, rounded half to even: a width of 401 gives 200.5,
    // which rounds to 200, and 403 gives 201.5, which rounds to 202.
    m.View.HalfWidth =
        static_cast<std::int16_t>(forms::RoundHalfEven(ui_.Picture1->ScaleWidth() / 2.0));
    m.View.HalfHeight =
        static_cast<std::int16_t>(forms::RoundHalfEven(ui_.Picture1->ScaleHeight() / 2.0));
}

void Lorvane::ShowCentred() {
    // The flag is set before show(): on a first show, showEvent runs inside show(), centres the
    // window and clears the flag.
    centreWhenShown_ = true;
    show();
    // Already shown: no show event comes.
    if (centreWhenShown_) {
        centreWhenShown_ = false;
        CentreOnScreen();
    }
}

// A first show puts the window back at its held place as it takes its size;
// the show event comes after that and before the window maps.
void Lorvane::showEvent(QShowEvent* event) {
    // The base handler runs first, so centring comes after the window is put back at its held
    // place.
    forms::FormWindow::showEvent(event);
    if (centreWhenShown_) {
        centreWhenShown_ = false;
        CentreOnScreen();
    }
}

void Lorvane::Form_Unload() {
    // Closing the window ends the whole program.
    program_.End();
}

void Lorvane::Form_MouseMove() {
    PointerReset();
}

// --- Shell --------------------------------------------------------------------

void Lorvane::BMusic_Click() {
    // Hides the same three panels as HidePanelsInPlace, in another order.
    ui_.P_Dir_Holder->hide();
    ui_.V_RGB_H->hide();
    ui_.P_Clr_Holder->hide();
}

void Lorvane::HidePanelsInPlace() {
    ui_.P_Clr_Holder->hide();
    ui_.P_Dir_Holder->hide();
    ui_.V_RGB_H->hide();
}

bool Lorvane::anyPanelOpen() const {
    // isVisibleTo the parent checks each panel's own shown state, so the answer holds even while
    // the main window is hidden.
    return ui_.P_Dir_Holder->isVisibleTo(ui_.P_Dir_Holder->parentWidget()) ||
           ui_.P_Clr_Holder->isVisibleTo(ui_.P_Clr_Holder->parentWidget()) ||
           ui_.V_RGB_H->isVisibleTo(ui_.V_RGB_H->parentWidget());
}

void Lorvane::setPointer(MousePointer pointer) {
    // pointer_ keeps the last pointer set, so PointerReset can test it.
    pointer_ = pointer;
    forms::ApplyPointer(*this, pointer);
}

void Lorvane::PointerReset() {
    // Only the crosshair is taken back; any other pointer stays as it is.
    if (pointer_ == MousePointer::Crosshair) {
        setPointer(MousePointer::Default);
    }
}

void Lorvane::Mn_Exit_Click() {
    // Lists and their panels are hidden before the program ends.
    ui_.P_Clr_Holder->hide();
    for (auto* list : ui_.Lists()) {
        list->hide();
    }
    for (auto* panel : ui_.ListPanels()) {
        panel->hide();
    }
    program_.End();
}

void Lorvane::WatN_Click() {
    HidePanelsInPlace();
    // The main window is hidden while the What's New window is shown.
    hide();
    program_.WhatsNew().show();
}

void Lorvane::Cprt_Click() {
    HidePanelsInPlace();
    hide();
    program_.Author().show();
}

void Lorvane::Panel3D_Click() {
    BMusic_Click();
}

void Lorvane::P_Dst_Show_Click() {
    BMusic_Click();
    // Clicking the readout also clears its text.
    ui_.P_Dst_Show->SetCaption(QString());
}

void Lorvane::setRamachandran(bool available) {
    // The flag and the menu action are always set together.
    rcdpAvailable_ = available;
    menu_.RCDP->setEnabled(available);
}

void Lorvane::hideRamachandran() {
    ramachandran_->Hide();
}

void Lorvane::RCDP_Click() {
    ramachandran_->RCDP_Click();
}

} // namespace lvx::viewer
