// The layout table of the main window and the typed struct of its controls.
#pragma once

#include "lvxplatform/forms.h"
#include "viewer/palette.h"

#include <array>
#include <span>

namespace lvx::viewer {

inline constexpr forms::WindowSpec kMainWindow{
    .caption = "Lorvane (LVX) V3.0",
    .clientWidthTwips = 8385,
    .clientHeightTwips = 6465,
    .backColour = forms::Rgb(192, 192, 192),
    .font = {"Times New Roman", 12},
    .titleBar = true,
    .maximiseButton = false,
};

// The window is held here whenever it is resized in the normal state.
inline constexpr int kMainLeftTwips = 525;
inline constexpr int kMainTopTwips = 15;

// The title of the program's message boxes.
inline constexpr const char* kProgramTitle = "Lorvane";

std::span<const forms::ControlSpec> MainLayout();

// Every control of the main window, one member per row of its layout (control
// arrays as arrays), in the table's order. Bound once when the window is built.
struct MainControls {
    forms::Label* Box = nullptr;
    forms::Label* Label1 = nullptr;
    forms::Label* Label2 = nullptr;
    forms::Label* Label3 = nullptr;
    std::array<forms::LineShape*, 2> Line1{};
    std::array<forms::LineShape*, 2> Line2{};
    forms::ThreedPanel* P_Pic1 = nullptr;
    forms::PictureBox* Picture1 = nullptr;
    forms::ThreedPanel* P_Sterio = nullptr;
    forms::ThreedPanel* Str_Entm = nullptr;
    forms::ThreedPanel* AA_Name = nullptr;
    forms::ThreedPanel* L_Form = nullptr;
    forms::ThreedPanel* R_Form = nullptr;
    forms::ImageBox* L_Img = nullptr;
    forms::ImageBox* R_Img = nullptr;
    forms::ThreedPanel* P_Sterio_b = nullptr;
    forms::ImageBox* L_Img_b = nullptr;
    forms::ImageBox* R_Img_b = nullptr;
    forms::ThreedPanel* P_Dst_Show = nullptr;
    forms::ThreedPanel* P_Auto_Rotate = nullptr;
    forms::ScrollBar* X_TRANS = nullptr;
    forms::ScrollBar* Y_TRANS = nullptr;
    forms::ScrollBar* VS_Size = nullptr;
    forms::ScrollBar* VScroll1 = nullptr;
    forms::ScrollBar* Rt_speed = nullptr;
    std::array<forms::ThreedPanel*, 3> X_Tag{};
    forms::ThreedPanel* Panel3D5 = nullptr;
    forms::ThreedPanel* Panel3D4 = nullptr;
    forms::ComboBox* AA_Lst = nullptr;
    forms::ThreedPanel* Panel3D3 = nullptr;
    forms::ComboBox* Pro_Lst = nullptr;
    forms::ThreedPanel* Panel3D2 = nullptr;
    forms::ComboBox* Nuc_Lst = nullptr;
    forms::ThreedPanel* Panel3D1 = nullptr;
    forms::ComboBox* DNA_Lst = nullptr;
    forms::ThreedCommand* Bt3_Dts = nullptr;
    forms::ThreedCommand* Bt3_Ang = nullptr;
    forms::ThreedCommand* Bt3_Trg = nullptr;
    forms::ThreedCommand* Bt3_Reset = nullptr;
    forms::ThreedCommand* Bt3_Label = nullptr;
    forms::ThreedCommand* Bt3_HBD = nullptr;
    forms::ThreedCommand* Bt3_Isomers = nullptr;
    forms::ThreedCommand* Bt3_Sterio = nullptr;
    forms::ThreedCommand* R_G_Stereo = nullptr;
    std::array<forms::CommandButton*, 6> Sz_Balls{};
    forms::ThreedCommand* Bt3_D_L_Str = nullptr;
    forms::CommandButton* Bt_BlS = nullptr;
    forms::CommandButton* Bt_CA_Trace = nullptr;
    forms::ThreedPanel* P_Clr_Holder = nullptr;
    forms::ThreedPanel* V_RGB_H = nullptr;
    forms::ThreedPanel* Do_color = nullptr;
    std::array<forms::TextBox*, 3> RGB_V{};
    forms::ThreedPanel* P_Dir_Holder = nullptr;
    std::array<forms::ThreedPanel*, kSwatchCount> P_Clr{};

    // The four molecule lists and the panels above them.
    std::array<forms::ComboBox*, 4> Lists() const { return {AA_Lst, Pro_Lst, Nuc_Lst, DNA_Lst}; }
    std::array<forms::ThreedPanel*, 4> ListPanels() const {
        return {Panel3D1, Panel3D2, Panel3D3, Panel3D4};
    }
};

// The controls BuildControls made from MainLayout(), each found through a
// handle that the compiler checks against the table.
MainControls BindMainControls(const forms::Controls& built);

} // namespace lvx::viewer
