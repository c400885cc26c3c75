// The viewer's main window: the molecule picture, the four molecule lists,
// the view controls, the display-mode commands and the measurement buttons.
// It owns the one molecule model of the run and is the engine's ViewHost.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lvxplatform/forms.h"
#include "viewer/drawing_style.h"
#include "viewer/lorvane_layout.h"
#include "viewer/redraw.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

namespace lvx::viewer {

class ViewerProgram;
class PictureCanvas;
class ColourCommands;
class RamachandranCommand;
class ExportCommands;
class PrintCommand;

// The menu entries of the main window, by their control names.
struct MainMenu {
    QAction* OpTs = nullptr;
    QAction* MlClr = nullptr;
    QAction* LbClr = nullptr;
    QAction* PbClr = nullptr;
    QAction* BkGd = nullptr;
    QAction* ClPlt = nullptr;
    QAction* Bk_Cl = nullptr;
    QAction* Wt_Cl = nullptr;
    QAction* COL_RGB = nullptr;
    QAction* Bgr1 = nullptr;
    QAction* Bgr2 = nullptr;
    QAction* Bgr3 = nullptr;
    QAction* Bgr4 = nullptr;
    QAction* Bgr5 = nullptr;
    QAction* PrImg = nullptr;
    QAction* Mn_Exit = nullptr;
    QAction* DWn = nullptr;
    QAction* D_Wf = nullptr;
    QAction* M_Stk = nullptr;
    QAction* M_Rbn = nullptr;
    QAction* D_Ca = nullptr;
    QAction* D_StB = nullptr;
    QAction* Cartn = nullptr;
    QAction* Ppt = nullptr;
    QAction* OPB = nullptr;
    QAction* PPB_SB = nullptr;
    QAction* RCDP = nullptr;
    QAction* Exp = nullptr;
    QAction* S_bmp = nullptr;
    QAction* S_JPG = nullptr;
    QAction* S_Gif = nullptr;
    QAction* S_AnGif = nullptr;
    QAction* WatN = nullptr;
    QAction* Cprt = nullptr;

    // Bgr1 to Bgr5: the background pictures 0 to 4.
    std::array<QAction*, 5> Backgrounds() const { return {Bgr1, Bgr2, Bgr3, Bgr4, Bgr5}; }
};

class Lorvane : public forms::FormWindow, public lvx::ViewHost {
    Q_OBJECT
public:
    explicit Lorvane(ViewerProgram& program);
    ~Lorvane() override;

    MoleculeModel& Model() { return *model_; }
    ColourCommands& Colours() { return *colours_; }
    // The window's controls and menu entries, for its features and tests.
    const MainControls& Ui() const { return ui_; }
    const MainMenu& Menu() const { return menu_; }
    forms::MousePointer Pointer() const { return pointer_; }
    QTimer& Timer1() { return timer1_; }

    // The availability the molecule lists give "&Ramachandran".
    bool RamachandranAvailable() const { return rcdpAvailable_; }
    // How long each stage of a growing residue stays on screen before the
    // next atom is placed. The wait lets no other event run; tests set the
    // pace to zero or watch the waits through their own wait.
    static constexpr std::chrono::milliseconds kPlacementPace{40};
    void SetPlacementPace(std::chrono::milliseconds pace) { placementPace_ = pace; }
    void SetPlacementWait(std::function<void(std::chrono::milliseconds)> wait) {
        placementWait_ = std::move(wait);
    }

    // The Ramachandran command and its window.
    RamachandranCommand& RcdpCommand() { return *ramachandran_; }
    void RCDP_Click();
    // The Export menu and "&Print".
    ExportCommands& Exports() { return *exports_; }
    PrintCommand& Printing() { return *printing_; }

    // ViewHost
    Canvas& Picture1() override;
    void HideDriveList() override {}
    void ClosePanels() override { BMusic_Click(); }
    void RefreshPicture() override;
    void ResetButton() override;
    void ResetViewBars() override;
    void SetDirectionBar(int value) override;
    void Beep() override;
    void SetReadout(const std::string& text) override;
    void PrepareNewMoleculeControls() override;
    void CopyPictureToLeftImage() override;
    void CopyPictureToRightImage() override;
    OleColour RedSwatchColour() override;
    OleColour GreenSwatchColour() override;

    // Shows the window centred on the screen: it is placed there before it
    // maps, so it never appears elsewhere first.
    void ShowCentred();

    // Window events
    void Form_Load();
    void Form_Unload();
    void Form_MouseMove();

    // Shell
    void BMusic_Click();
    void HidePanelsInPlace();
    void PointerReset();
    void Mn_Exit_Click();
    void WatN_Click();
    void Cprt_Click();
    void Panel3D_Click();
    void P_Dst_Show_Click();

    // Molecule lists
    void FillAminoAcidList();
    void FillProteinList();
    void FillNucleotideList();
    void FillDnaList();
    void AA_Lst_Click();
    void Pro_Lst_Click();
    void Nuc_Lst_Click();
    void DNA_Lst_Click();

    // Mouse on the picture and the axis buttons
    void Picture1_Click();
    void Picture1_DblClick();
    void Picture1_MouseDown(int button, int shift, float x, float y);
    void Picture1_MouseMove(int button, int shift, float x, float y);
    void Picture1_MouseUp();
    void X_Tag_Click(int index);

    // Auto-rotation, zoom, pan, sizes, reset
    void P_Auto_Rotate_Click();
    void Timer1_Timer();
    void Rt_speed_Change();
    void VScroll1_Change();
    void VScroll1_Scroll();
    void VS_Size_Change();
    void VS_Size_Scroll();
    void X_TRANS_Change();
    void X_TRANS_Scroll();
    void Y_TRANS_Change();
    void Y_TRANS_Scroll();
    void Sz_Balls_MouseDown(int index, int button);
    void Bt3_Reset_Click();

    // Measurements
    void Bt3_Dts_Click();
    void Bt3_Ang_Click();
    void Bt3_Trg_Click();

    // The one repaint of what is shown: the picture as `first` asks, then the
    // overlays asked for, each when it is on.
    void RedrawShown(Repaint first, Overlays overlays);

    // The drawing style, and the one way to change it: it sets the flags the
    // renderers read.
    const DrawingStyle& Style() const { return style_; }
    void SetDrawingStyle(const DrawingStyle& style);

    // Display modes
    void D_Wf_Click();
    void M_Stk_Click();
    void M_Rbn_Click();
    void D_Ca_Click();
    void D_StB_Click();
    void Cartn_Click();
    void OPB_Click();
    void PPB_SB_Click();
    void Bt3_HBD_Click();
    void Bt3_Label_Click();
    void Bt3_Sterio_Click();
    void Bt3_Isomers_Click();
    void Bt3_D_L_Str_Click();
    void Bt_BlS_Click();
    void Bt_CA_Trace_Click();
    void R_G_Stereo_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildMenus();
    void connectHandlers();
    void setPointer(forms::MousePointer pointer);
    bool anyPanelOpen() const;
    void setCaptionTail(const QString& item, int from);
    void setNonPeptideMenus();
    void setRibbonMenus(bool available);
    void keepADrawableStyle();
    void chooseStyle(DrawStyle style);
    void redrawShownPair();
    void showLabelState();
    int pickedAtoms() const;
    void measure(int atomsNeeded, const char* what, void (*button)(MoleculeModel&, ViewHost&));
    void clearPicks();
    // The pair buttons' captions, from the pair mode.
    void showPairMode();
    QString moleculeName() const;
    void setRamachandran(bool available);
    void hideRamachandran();
    void showPair(int topTwips);
    void enterPairView();
    void showSingleView();
    // A molecule the D/L button cannot show leaves a D/L pair for the single
    // view before it is loaded.
    void leaveDLPair();
    void showMoleculeName();
    void hidePairs();

    ViewerProgram& program_;
    std::unique_ptr<MoleculeModel> model_;
    const MainControls ui_;
    std::unique_ptr<PictureCanvas> canvas_;
    std::unique_ptr<ColourCommands> colours_;
    std::unique_ptr<RamachandranCommand> ramachandran_;
    std::unique_ptr<ExportCommands> exports_;
    std::unique_ptr<PrintCommand> printing_;
    QTimer timer1_;
    forms::MousePointer pointer_ = forms::MousePointer::Default;
    bool rcdpAvailable_ = true;
    bool centreWhenShown_ = false;
    OleColour redGreenSavedColour_ = 0;
    DrawingStyle style_;
    // The hidden ball-and-stick button's own state: on after an odd number of presses.
    bool blsBallStick_ = false;
    std::chrono::milliseconds placementPace_ = kPlacementPace;
    std::function<void(std::chrono::milliseconds)> placementWait_;
    MainMenu menu_;
};

// The caption the main window has until a molecule is chosen.
inline constexpr const char* kMainCaption = "Lorvane (LVX) V3.0";
inline constexpr const char* kTitlePrefix = "Lorvane (LVX) v2.0: ";

} // namespace lvx::viewer
