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
    : forms::FormWindow(kMainWindow), program_(program), model_(std::make_unique<MoleculeModel>()) {
    controls_ = forms::BuildControls(Client(), MainLayout());
    const auto& c = controls_;
    picture1_ = &c.Get<forms::PictureBox>("Picture1");
    P_Pic1_ = &c.Get<forms::ThreedPanel>("P_Pic1");
    P_Sterio_ = &c.Get<forms::ThreedPanel>("P_Sterio");
    P_Sterio_b_ = &c.Get<forms::ThreedPanel>("P_Sterio_b");
    P_Dst_Show_ = &c.Get<forms::ThreedPanel>("P_Dst_Show");
    P_Auto_Rotate_ = &c.Get<forms::ThreedPanel>("P_Auto_Rotate");
    P_Clr_Holder_ = &c.Get<forms::ThreedPanel>("P_Clr_Holder");
    V_RGB_H_ = &c.Get<forms::ThreedPanel>("V_RGB_H");
    P_Dir_Holder_ = &c.Get<forms::ThreedPanel>("P_Dir_Holder");
    Rt_speed_ = &c.Get<forms::ScrollBar>("Rt_speed");
    VScroll1_ = &c.Get<forms::ScrollBar>("VScroll1");
    VS_Size_ = &c.Get<forms::ScrollBar>("VS_Size");
    X_TRANS_ = &c.Get<forms::ScrollBar>("X_TRANS");
    Y_TRANS_ = &c.Get<forms::ScrollBar>("Y_TRANS");
    for (int i = 0; i < 3; ++i) {
        X_Tag_[i] = &c.Get<forms::ThreedPanel>("X_Tag", i);
    }
    lists_ = {&c.Get<forms::ComboBox>("AA_Lst"), &c.Get<forms::ComboBox>("Pro_Lst"),
              &c.Get<forms::ComboBox>("Nuc_Lst"), &c.Get<forms::ComboBox>("DNA_Lst")};
    listPanels_ = {&c.Get<forms::ThreedPanel>("Panel3D1"), &c.Get<forms::ThreedPanel>("Panel3D2"),
                   &c.Get<forms::ThreedPanel>("Panel3D3"), &c.Get<forms::ThreedPanel>("Panel3D4"),
                   &c.Get<forms::ThreedPanel>("Panel3D5")};
    Bt3_Label_ = &c.Get<forms::ThreedCommand>("Bt3_Label");
    Bt3_HBD_ = &c.Get<forms::ThreedCommand>("Bt3_HBD");
    Bt3_Isomers_ = &c.Get<forms::ThreedCommand>("Bt3_Isomers");
    Bt3_Sterio_ = &c.Get<forms::ThreedCommand>("Bt3_Sterio");
    Bt3_D_L_Str_ = &c.Get<forms::ThreedCommand>("Bt3_D_L_Str");
    Bt3_Reset_ = &c.Get<forms::ThreedCommand>("Bt3_Reset");
    R_G_Stereo_ = &c.Get<forms::ThreedCommand>("R_G_Stereo");
    Bt_BlS_ = &c.Get<forms::CommandButton>("Bt_BlS");
    Bt_CA_Trace_ = &c.Get<forms::CommandButton>("Bt_CA_Trace");
    Str_Entm_ = &c.Get<forms::ThreedPanel>("Str_Entm");
    AA_Name_ = &c.Get<forms::ThreedPanel>("AA_Name");
    L_Form_ = &c.Get<forms::ThreedPanel>("L_Form");
    R_Form_ = &c.Get<forms::ThreedPanel>("R_Form");
    L_Img_ = &c.Get<forms::ImageBox>("L_Img");
    R_Img_ = &c.Get<forms::ImageBox>("R_Img");

    // The box has no behaviour and must not hide the bars it lies over.
    c.Widget("Box").setAttribute(Qt::WA_TransparentForMouseEvents);
    c.Get<forms::Label>("Box").SetTransparent(true);
    c.Get<forms::ThreedPanel>("P_Pic1").SetBevelWidth(2);
    P_Sterio_->SetBevelWidth(2);

    canvas_ = std::make_unique<PictureCanvas>(*picture1_);
    colours_ = std::make_unique<ColourCommands>(ColourCommands::Parts{
        *model_, *this, *canvas_, program_.Dialogs(), *this, controls_,
        [this](Repaint first, Overlays overlays) { RedrawShown(first, overlays); }});
    ramachandran_ =
        std::make_unique<RamachandranCommand>(*model_, *this, [this] { HidePanelsInPlace(); });
    auto shownPlot = [this]() -> QWidget* {
        return ramachandran_->Shown() ? ramachandran_->Window() : nullptr;
    };
    exports_ = std::make_unique<ExportCommands>(ExportCommands::Parts{
        *model_, program_.Dialogs(), *this, Client(), *P_Sterio_,
        [this] { return canvas_->Image().copy(); }, shownPlot, [this] { P_Auto_Rotate_Click(); },
        [this](MousePointer pointer) { setPointer(pointer); }});
    printing_ = std::make_unique<PrintCommand>(PrintCommand::Parts{
        *model_, program_.Dialogs(), *this, *P_Clr_Holder_, [this] { return moleculeName(); },
        [this] { return canvas_->Image().copy(); }, [this] { return L_Img_->Picture(); },
        [this] { return R_Img_->Picture(); },
        [this]() -> QWidget* { return ramachandran_->Window(); }});
    timer1_.setInterval(200);
    placementWait_ = [](std::chrono::milliseconds pace) { std::this_thread::sleep_for(pace); };
    HoldAt(kMainLeftTwips, kMainTopTwips);
    buildMenus();
    connectHandlers();
}

Lorvane::~Lorvane() = default;

QAction& Lorvane::MenuItem(std::string_view name) const {
    const auto it = menu_.find(name);
    if (it == menu_.end()) {
        throw std::logic_error("no menu entry " + std::string(name));
    }
    return *it->second;
}

namespace {

QMenu* addMenu(QMenuBar& bar, const char* caption) {
    auto* menu = bar.addMenu(QString::fromUtf8(caption));
    return menu;
}

} // namespace

void Lorvane::buildMenus() {
    QMenuBar& bar = MenuBar();
    auto item = [this](QMenu* menu, const char* name, const char* caption) {
        QAction* action = menu->addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        menu_[name] = action;
        return action;
    };
    auto submenu = [this](QMenu* menu, const char* name, const char* caption) {
        QMenu* sub = menu->addMenu(QString::fromUtf8(caption));
        sub->menuAction()->setObjectName(QString::fromLatin1(name));
        menu_[name] = sub->menuAction();
        return sub;
    };
    auto top = [this, &bar](const char* name, const char* caption) {
        QMenu* menu = addMenu(bar, caption);
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        menu_[name] = menu->menuAction();
        return menu;
    };
    auto topItem = [this, &bar](const char* name, const char* caption) {
        QAction* action = bar.addAction(QString::fromUtf8(caption));
        action->setObjectName(QString::fromLatin1(name));
        menu_[name] = action;
        return action;
    };

    ColourCommands* colours = colours_.get();
    auto command = [this](QAction* action, auto handler) {
        connect(action, &QAction::triggered, this, handler);
    };
    QMenu* options = top("OpTs", "&Options");
    command(item(options, "MlClr", "&Mol_Colour"), [colours] { colours->MlClr_Click(); });
    command(item(options, "LbClr", "&Lbl_Colour"), [colours] { colours->LbClr_Click(); });
    command(item(options, "PbClr", "&PBP_Colour"), [colours] { colours->PbClr_Click(); });
    QMenu* background = submenu(options, "BkGd", "&Background");
    connect(background, &QMenu::aboutToShow, this, [colours] { colours->BkGd_Click(); });
    command(item(background, "ClPlt", "&Colour Palette"), [colours] { colours->ClPlt_Click(); });
    // Black and White are never shown.
    QAction* black = item(background, "Bk_Cl", "&Black");
    QAction* white = item(background, "Wt_Cl", "&White");
    for (QAction* unused : {black, white}) {
        unused->setVisible(false);
        unused->setEnabled(false);
    }
    command(black, [colours] { colours->Bk_Cl_Click(); });
    command(white, [colours] { colours->Wt_Cl_Click(); });
    command(item(background, "COL_RGB", "&RGB"), [colours] { colours->COL_RGB_Click(); });
    const char* const bgrNames[] = {"Bgr1", "Bgr2", "Bgr3", "Bgr4", "Bgr5"};
    const char* const bgrCaptions[] = {"Bgr &1", "Bgr &2", "Bgr &3", "Bgr &4", "Bgr &5"};
    for (int i = 0; i < 5; ++i) {
        command(item(background, bgrNames[i], bgrCaptions[i]),
                [colours, i] { colours->Bgr_Click(i); });
    }
    command(item(options, "PrImg", "&Print"), [this] { printing_->PrImg_Click(); });
    connect(item(options, "Mn_Exit", "&Exit"), &QAction::triggered, this,
            [this] { Mn_Exit_Click(); });
    connect(options, &QMenu::aboutToShow, this, [this] { HidePanelsInPlace(); });

    QMenu* draw = top("DWn", "&Draw in");
    connect(item(draw, "D_Wf", "&Wireframe"), &QAction::triggered, this, [this] { D_Wf_Click(); });
    connect(item(draw, "M_Stk", "&Sticks"), &QAction::triggered, this, [this] { M_Stk_Click(); });
    connect(item(draw, "M_Rbn", "&Ribbon"), &QAction::triggered, this, [this] { M_Rbn_Click(); });
    connect(item(draw, "D_Ca", "&Ca_trace"), &QAction::triggered, this, [this] { D_Ca_Click(); });
    connect(item(draw, "D_StB", "&Ball_Stick"), &QAction::triggered, this,
            [this] { D_StB_Click(); });
    connect(item(draw, "Cartn", "Car&toon"), &QAction::triggered, this, [this] { Cartn_Click(); });
    QMenu* planes = submenu(draw, "Ppt", "&Peptide Bond");
    connect(item(planes, "OPB", "PBP &Only"), &QAction::triggered, this, [this] { OPB_Click(); });
    connect(item(planes, "PPB_SB", "PBP + Ball_&Stick"), &QAction::triggered, this,
            [this] { PPB_SB_Click(); });
    connect(draw, &QMenu::aboutToShow, this, [this] { HidePanelsInPlace(); });

    connect(topItem("RCDP", "&Ramachandran"), &QAction::triggered, this, [this] { RCDP_Click(); });

    QMenu* exportMenu = top("Exp", "&Export");
    ExportCommands* exports = exports_.get();
    command(item(exportMenu, "S_bmp", "&BMP"), [exports] { exports->S_bmp_Click(); });
    command(item(exportMenu, "S_JPG", "&JPEG"), [exports] { exports->S_JPG_Click(); });
    command(item(exportMenu, "S_Gif", "&GIF"), [exports] { exports->S_Gif_Click(); });
    command(item(exportMenu, "S_AnGif", "&Animated GIF"), [exports] { exports->S_AnGif_Click(); });
    connect(exportMenu, &QMenu::aboutToShow, this, [this] { HidePanelsInPlace(); });

    connect(topItem("WatN", "&What's New"), &QAction::triggered, this, [this] { WatN_Click(); });
    connect(topItem("Cprt", "&Author in brief"), &QAction::triggered, this,
            [this] { Cprt_Click(); });
}

void Lorvane::connectHandlers() {
    const auto& c = controls_;
    connect(this, &forms::FormWindow::Unload, this, [this] { Form_Unload(); });
    connect(this, &forms::FormWindow::MouseMove, this, [this] { Form_MouseMove(); });

    // Pointer reset: moving over these controls or focusing these lists and
    // bars takes the crosshair back.
    auto resetOnMove = [this](auto* control) {
        using Control = std::remove_pointer_t<decltype(control)>;
        connect(control, &Control::MouseMove, this, [this] { PointerReset(); });
    };
    resetOnMove(&c.Get<forms::Label>("Label1"));
    resetOnMove(P_Pic1_);
    resetOnMove(P_Auto_Rotate_);
    resetOnMove(P_Dst_Show_);
    for (auto* panel : listPanels_) {
        resetOnMove(panel);
        connect(panel, &forms::ThreedPanel::Click, this, [this] { Panel3D_Click(); });
    }
    for (const char* name : {"Bt3_Dts", "Bt3_Ang", "Bt3_Trg", "Bt3_Reset", "R_G_Stereo"}) {
        resetOnMove(&c.Get<forms::ThreedCommand>(name));
    }
    for (auto* list : lists_) {
        connect(list, &forms::ComboBox::GotFocus, this, [this] { PointerReset(); });
    }
    for (auto* bar : {VScroll1_, VS_Size_, X_TRANS_, Y_TRANS_}) {
        connect(bar, &forms::ScrollBar::GotFocus, this, [this] { PointerReset(); });
    }

    connect(P_Dst_Show_, &forms::ThreedPanel::Click, this, [this] { P_Dst_Show_Click(); });
    connect(P_Sterio_, &forms::ThreedPanel::Click, this, [this] { exports_->P_Sterio_Click(); });

    connect(lists_[0], &forms::ComboBox::Click, this, [this] { AA_Lst_Click(); });
    connect(lists_[1], &forms::ComboBox::Click, this, [this] { Pro_Lst_Click(); });
    connect(lists_[2], &forms::ComboBox::Click, this, [this] { Nuc_Lst_Click(); });
    connect(lists_[3], &forms::ComboBox::Click, this, [this] { DNA_Lst_Click(); });

    connect(picture1_, &forms::PictureBox::Click, this, [this] { Picture1_Click(); });
    connect(picture1_, &forms::PictureBox::DblClick, this, [this] { Picture1_DblClick(); });
    connect(picture1_, &forms::PictureBox::MouseDown, this,
            [this](int b, int s, float x, float y) { Picture1_MouseDown(b, s, x, y); });
    connect(picture1_, &forms::PictureBox::MouseMove, this,
            [this](int b, int s, float x, float y) { Picture1_MouseMove(b, s, x, y); });
    connect(picture1_, &forms::PictureBox::MouseUp, this, [this] { Picture1_MouseUp(); });
    for (int i = 0; i < 3; ++i) {
        connect(X_Tag_[i], &forms::ThreedPanel::Click, this, [this, i] { X_Tag_Click(i); });
    }

    connect(P_Auto_Rotate_, &forms::ThreedPanel::Click, this, [this] { P_Auto_Rotate_Click(); });
    connect(&timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    connect(Rt_speed_, &forms::ScrollBar::Change, this, [this] { Rt_speed_Change(); });
    connect(VScroll1_, &forms::ScrollBar::Change, this, [this] { VScroll1_Change(); });
    connect(VScroll1_, &forms::ScrollBar::Scroll, this, [this] { VScroll1_Scroll(); });
    connect(VS_Size_, &forms::ScrollBar::Change, this, [this] { VS_Size_Change(); });
    connect(VS_Size_, &forms::ScrollBar::Scroll, this, [this] { VS_Size_Scroll(); });
    connect(X_TRANS_, &forms::ScrollBar::Change, this, [this] { X_TRANS_Change(); });
    connect(X_TRANS_, &forms::ScrollBar::Scroll, this, [this] { X_TRANS_Scroll(); });
    connect(Y_TRANS_, &forms::ScrollBar::Change, this, [this] { Y_TRANS_Change(); });
    connect(Y_TRANS_, &forms::ScrollBar::Scroll, this, [this] { Y_TRANS_Scroll(); });
    for (int i = 0; i < 6; ++i) {
        auto& button = c.Get<forms::CommandButton>("Sz_Balls", i);
        connect(&button, &forms::CommandButton::MouseDown, this,
                [this, i](int b, int, float, float) { Sz_Balls_MouseDown(i, b); });
        resetOnMove(&button);
    }
    connect(Bt3_Reset_, &forms::ThreedCommand::Click, this, [this] { Bt3_Reset_Click(); });

    connect(&c.Get<forms::ThreedCommand>("Bt3_Dts"), &forms::ThreedCommand::Click, this,
            [this] { Bt3_Dts_Click(); });
    connect(&c.Get<forms::ThreedCommand>("Bt3_Ang"), &forms::ThreedCommand::Click, this,
            [this] { Bt3_Ang_Click(); });
    connect(&c.Get<forms::ThreedCommand>("Bt3_Trg"), &forms::ThreedCommand::Click, this,
            [this] { Bt3_Trg_Click(); });

    connect(Bt3_HBD_, &forms::ThreedCommand::Click, this, [this] { Bt3_HBD_Click(); });
    connect(Bt3_Label_, &forms::ThreedCommand::Click, this, [this] { Bt3_Label_Click(); });
    connect(Bt3_Sterio_, &forms::ThreedCommand::Click, this, [this] { Bt3_Sterio_Click(); });
    connect(Bt3_Isomers_, &forms::ThreedCommand::Click, this, [this] { Bt3_Isomers_Click(); });
    connect(Bt3_D_L_Str_, &forms::ThreedCommand::Click, this, [this] { Bt3_D_L_Str_Click(); });
    connect(Bt_BlS_, &forms::CommandButton::Click, this, [this] { Bt_BlS_Click(); });
    connect(Bt_CA_Trace_, &forms::CommandButton::Click, this, [this] { Bt_CA_Trace_Click(); });
    connect(R_G_Stereo_, &forms::ThreedCommand::Click, this, [this] { R_G_Stereo_Click(); });

    ColourCommands* colours = colours_.get();
    for (int k = 0; k < kSwatchCount; ++k) {
        auto& swatch = c.Get<forms::ThreedPanel>("P_Clr", k);
        connect(&swatch, &forms::ThreedPanel::MouseDown, this,
                [colours, k] { colours->P_Clr_MouseDown(k); });
        connect(&swatch, &forms::ThreedPanel::Click, this,
                [colours, k] { colours->P_Clr_Click(k); });
    }
    connect(&c.Get<forms::ThreedPanel>("Do_color"), &forms::ThreedPanel::Click, this,
            [colours] { colours->Do_color_Click(); });
    for (int i = 0; i < 3; ++i) {
        // Return and the keypad's Enter both end a line edit.
        connect(&c.Get<forms::TextBox>("RGB_V", i), &QLineEdit::returnPressed, this,
                [colours, i] { colours->RGB_V_KeyDown(i, kEnterKeyCode); });
    }
}

// --- ViewHost ---------------------------------------------------------------

Canvas& Lorvane::Picture1() {
    return *canvas_;
}

// The residue builder reloads once per placed atom: each stage is painted at
// once and held for a moment, so the user sees the residue grow; nothing else
// runs meanwhile.
void Lorvane::RefreshPicture() {
    picture1_->Refresh();
    if (P_Sterio_->isVisible()) {
        P_Sterio_->repaint();
    }
    if (placementPace_.count() > 0) {
        placementWait_(placementPace_);
    }
}

void Lorvane::ResetButton() {
    Bt3_Reset_Click();
    redrawShownPair();
}

void Lorvane::ResetViewBars() {
    VS_Size_->SetValue(0);
    VScroll1_->SetValue(1);
    X_TRANS_->SetValue(0);
    Y_TRANS_->SetValue(0);
}

void Lorvane::SetDirectionBar(int value) {
    VScroll1_->SetValue(value);
}

void Lorvane::Beep() {
    program_.Dialogs().Beep();
}

void Lorvane::SetReadout(const std::string& text) {
    P_Dst_Show_->SetCaption(QString::fromStdString(text));
}

void Lorvane::CopyPictureToLeftImage() {
    L_Img_->SetPicture(canvas_->Image().copy());
}

void Lorvane::CopyPictureToRightImage() {
    R_Img_->SetPicture(canvas_->Image().copy());
}

OleColour Lorvane::RedSwatchColour() {
    return colours_->SwatchColour(kRedSwatch);
}

OleColour Lorvane::GreenSwatchColour() {
    return colours_->SwatchColour(kGreenSwatch);
}

void Lorvane::PrepareNewMoleculeControls() {
    P_Auto_Rotate_->SetLook(Look::Flat);
    for (auto* list : lists_) {
        list->show();
    }
    for (int i = 0; i < 4; ++i) {
        listPanels_[i]->show();
    }
}

// --- Window events ------------------------------------------------------------

void Lorvane::Form_Load() {
    auto& m = *model_;
    hide();
    setRamachandran(false);
    m.Display.PlaneWidth = 1;
    m.Display.ViewMode = 0;
    m.Colours.PlaneColour = rgbColour(0, 128, 128);
    m.Colours.MolColour = rgbColour(192, 192, 192);
    m.Colours.LabelColour = rgbColour(255, 255, 255);
    m.Colours.ByElement = 1;
    canvas_->SetBackColour(rgbColour(0, 0, 0));
    canvas_->ResetPicture(kNoBackgroundPicture);
    m.Display.BgrIndex = -1;
    StoreTemplates(m.Templates);
    m.Text.TitlePrefix = kTitlePrefix;
    setMenu("DWn", false);
    auto& f = m.Flags;
    f.LabelsOn = f.MolReady = f.BallsOn = f.CaTraceOn = f.RibbonOn = f.CartoonOn = f.PlanesOn =
        f.PlanesOnly = 0;
    m.Display.BallSize = 3;
    m.Display.LineWidth = 1;
    m.View.AutoRotate = 0;
    f.DnaRule = f.PlaneChain = 0;
    SetPairMode(m, PairMode::Single);
    showPairMode();
    m.View.AxisX = 0;
    X_Tag_[1]->SetLook(Look::Pressed);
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
    m.View.HalfWidth =
        static_cast<std::int16_t>(forms::RoundHalfEven(picture1_->ScaleWidth() / 2.0));
    m.View.HalfHeight =
        static_cast<std::int16_t>(forms::RoundHalfEven(picture1_->ScaleHeight() / 2.0));
}

void Lorvane::Form_Unload() {
    program_.End();
}

void Lorvane::Form_MouseMove() {
    PointerReset();
}

// --- Shell --------------------------------------------------------------------

void Lorvane::BMusic_Click() {
    P_Dir_Holder_->hide();
    V_RGB_H_->hide();
    P_Clr_Holder_->hide();
}

void Lorvane::HidePanelsInPlace() {
    P_Clr_Holder_->hide();
    P_Dir_Holder_->hide();
    V_RGB_H_->hide();
}

bool Lorvane::anyPanelOpen() const {
    return P_Dir_Holder_->isVisibleTo(P_Dir_Holder_->parentWidget()) ||
           P_Clr_Holder_->isVisibleTo(P_Clr_Holder_->parentWidget()) ||
           V_RGB_H_->isVisibleTo(V_RGB_H_->parentWidget());
}

void Lorvane::setPointer(MousePointer pointer) {
    pointer_ = pointer;
    forms::ApplyPointer(*this, pointer);
}

void Lorvane::PointerReset() {
    if (pointer_ == MousePointer::Crosshair) {
        setPointer(MousePointer::Default);
    }
}

void Lorvane::Mn_Exit_Click() {
    P_Clr_Holder_->hide();
    for (auto* list : lists_) {
        list->hide();
    }
    for (int i = 0; i < 4; ++i) {
        listPanels_[i]->hide();
    }
    program_.End();
}

void Lorvane::WatN_Click() {
    HidePanelsInPlace();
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
    P_Dst_Show_->SetCaption(QString());
}

void Lorvane::setMenu(std::string_view name, bool available) {
    MenuItem(name).setEnabled(available);
}

void Lorvane::setRamachandran(bool available) {
    rcdpAvailable_ = available;
    setMenu("RCDP", available);
}

void Lorvane::hideRamachandran() {
    ramachandran_->Hide();
}

void Lorvane::RCDP_Click() {
    ramachandran_->RCDP_Click();
}

} // namespace lvx::viewer
