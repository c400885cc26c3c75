// The controls of the tutorial's windows as typed structs, one per window,
// bound once from the window's layout table when the window is built
// (tutorial/src/layouts.cpp): a name the table lacks, or a control of
// another class, fails to compile there. The page bodies and the overlays
// laid over them are bound from the page tables as the window makes them.
// Code and tests reach every control through these structs.
#pragma once

#include "lvxplatform/forms.h"
#include "tutorial/cards.h"
#include "tutorial/page_content.h"
#include "tutorial/page_widgets.h"
#include "tutorial/program_state.h"

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace tutorial {

namespace forms = lvx::forms;

// The members of a control array by their own index (0 .. N - 1), where not
// every index has a member.
template <typename T, std::size_t N>
class ControlArray {
public:
    // The member of that index; asking for one the array lacks is a
    // programming error and throws std::logic_error.
    T& operator[](int index) const {
        T* member = Find(index);
        if (member == nullptr) {
            throw std::logic_error("no member " + std::to_string(index) + " in a control array");
        }
        return *member;
    }
    // The member of that index, or nullptr.
    T* Find(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < N
                   ? members_[static_cast<std::size_t>(index)]
                   : nullptr;
    }
    // Binds the member of that index, once: two controls of one index would
    // hide each other.
    void Set(int index, T& member) {
        if (index < 0 || static_cast<std::size_t>(index) >= N) {
            throw std::logic_error("control array index out of range: " + std::to_string(index));
        }
        if (members_[static_cast<std::size_t>(index)] != nullptr) {
            throw std::logic_error("control array member bound twice: " + std::to_string(index));
        }
        members_[static_cast<std::size_t>(index)] = &member;
    }

private:
    std::array<T*, N> members_{};
};

// The overlays of the pages, by their array and index.
struct PageOverlays {
    static constexpr std::size_t kSlots = 40;
    using Array = ControlArray<OverlayLabel, kSlots>;
    Array TL_A_A;
    Array Label3;
    Array Label5;
    Array Label6;
    Array ALPHA;

    Array& Of(OverlayArray array) {
        return const_cast<Array&>(static_cast<const PageOverlays&>(*this).Of(array));
    }
    const Array& Of(OverlayArray array) const {
        switch (array) {
        case OverlayArray::TL_A_A:
            return TL_A_A;
        case OverlayArray::Label3:
            return Label3;
        case OverlayArray::Label5:
            return Label5;
        case OverlayArray::Label6:
            return Label6;
        case OverlayArray::ALPHA:
            break;
        }
        return ALPHA;
    }
    OverlayLabel& Of(OverlayArray array, int index) const { return Of(array)[index]; }
};

inline constexpr int kAAPageCount = kLastAAPage + 1;

struct MainControls {
    // The window's edge and icon.
    ControlArray<forms::LineShape, 4> Line1;
    forms::ImageBox* LVX_Icon = nullptr;
    // The tutorial pages, their bodies and overlays, and the amino-acid pages.
    ControlArray<QWidget, kPageCount> Frame1;
    ControlArray<PageBody, kPageCount> TX_A_A;
    PageOverlays Overlays;
    ControlArray<forms::ThreedFrame, kAAPageCount> Frame3D1;
    // Page turning.
    forms::ImageBox* Image11 = nullptr;
    forms::ImageBox* Image9 = nullptr;
    forms::Label* Page_Counter = nullptr;
    forms::ComboBox* Page_Scroll = nullptr;
    // The hover panels and the blank patch.
    forms::ThreedPanel* P_Key = nullptr;
    forms::ThreedCommand* P_Exit = nullptr;
    forms::ThreedCommand* P_content = nullptr;
    forms::ThreedPanel* P_Go_Back = nullptr;
    forms::ThreedCommand* Go_Back = nullptr;
    forms::ThreedFrame* Key_Panel = nullptr;
    forms::TextBox* USENot = nullptr;
    // The notes ALPHA(5) and ALPHA(6), and the Greek letters of the viewers'
    // notes, ALPHA(7), (12), (14), (18) and (19).
    ControlArray<forms::Label, 20> ALPHA;
    forms::ThreedCommand* Print_Doc = nullptr;
    // The cards by their id: picture, name, the description kept, and the
    // description box.
    ControlArray<forms::ImageBox, kCardSlots> Image1;
    ControlArray<forms::Label, kCardSlots> Label1;
    ControlArray<forms::Label, kCardSlots> Label2;
    ControlArray<forms::TextArea, kCardSlots> Text1;
    // The key panel's buttons: Image6(4) enlarges the turning card, Image4(6)
    // and Image3(6) turn it, Image8 is idle, Image2(0) and (1) turn the
    // amino-acid pages; the viewers' direction buttons are Image4(3) and
    // Image3(3), their speed buttons Image4(4) and Image3(4).
    ControlArray<forms::ImageBox, 5> Image6;
    ControlArray<forms::ImageBox, 7> Image4;
    ControlArray<forms::ImageBox, 7> Image3;
    forms::ImageBox* Image8 = nullptr;
    ControlArray<forms::ImageBox, 2> Image2;
    forms::ThreedPanel* Enlarge = nullptr;
    // The viewers.
    forms::ImageBox* SilkWorm = nullptr;
    forms::ImageBox* LCasei = nullptr;
    forms::ImageBox* P_fibril = nullptr;
    forms::ImageBox* M_fibril = nullptr;
    forms::ThreedPanel* P_Img_Hldr = nullptr;
    forms::ImageBox* IMG_TET = nullptr;
    forms::ImageBox* IMG_PEPTIDE = nullptr;
    forms::ImageBox* Image5 = nullptr;
    forms::ThreedPanel* P_Pf_Mf = nullptr;
    forms::ImageBox* Pf_Mf_img = nullptr;
    forms::ThreedFrame* Sterio = nullptr;
    ControlArray<forms::ImageBox, 2> IMG_str;
    forms::ImageBox* Mirror = nullptr;
    forms::ThreedPanel* P_Waals = nullptr;
    forms::ThreedPanel* Reset_Zwitterion = nullptr;
    forms::ThreedPanel* Reset_Peptide = nullptr;
    forms::ThreedPanel* Reset_Alpha = nullptr;
    forms::ImageBox* C_Key = nullptr;
    forms::ImageBox* Image7 = nullptr;
    forms::ImageBox* Image10 = nullptr;
    forms::Label* Helix_LB = nullptr;
};

struct FrontControls {
    forms::ThreedPanel* Panel3D1 = nullptr;
    forms::ThreedPanel* Panel3D3 = nullptr;
    forms::ThreedPanel* Panel3D2 = nullptr;
    // The two slide shows.
    ControlArray<forms::ImageBox, 2> Image1;
    forms::ThreedPanel* Title = nullptr;
    forms::ThreedPanel* Panel3D5 = nullptr;
    forms::ImageBox* QV_Icon = nullptr;
    forms::ThreedPanel* By = nullptr;
    forms::ThreedPanel* Author_Lb = nullptr;
    forms::ThreedPanel* Panel3D4 = nullptr;
    forms::ThreedPanel* Host = nullptr;
    forms::ThreedPanel* SSPanel1 = nullptr;
    forms::ImageBox* Get_in = nullptr;
    forms::ThreedCommand* Print_Doc = nullptr;
};

// An entry of the contents that opens a page: its caption cell (member 0 of
// its array) and the cell with the page's number (member 1).
struct ContentEntry {
    forms::ThreedPanel* caption = nullptr;
    forms::ThreedPanel* page = nullptr;
};

struct ContentControls {
    forms::ImageBox* LVX_Icon = nullptr;
    forms::ThreedPanel* P3D_AP = nullptr;
    // The two columns of entries.
    ControlArray<forms::ThreedPanel, 2> Panel3D1;
    forms::ThreedPanel* FrontPage = nullptr;
    forms::ThreedPanel* P_A_Author = nullptr;
    forms::ThreedPanel* P_HowTS = nullptr;
    forms::ThreedPanel* Panel3D2 = nullptr;
    ContentEntry Panel3D3;
    ContentEntry Panel3D4;
    ContentEntry Panel3D5;
    ContentEntry Panel3D6;
    ContentEntry Panel3D7;
    ContentEntry Panel3D8;
    ContentEntry Panel3D12;
    ContentEntry Panel3D13;
    ContentEntry Panel3D9;
    ContentEntry Panel3D10;
    ContentEntry Panel3D14;
    ContentEntry Panel3D11;
    ContentEntry Panel3D15;
    ContentEntry Panel3D16;
    ContentEntry Panel3D17;
    forms::ThreedPanel* Music = nullptr;
    forms::ThreedPanel* C_Exit = nullptr;
    // The music browser.
    forms::ThreedPanel* P_Dir_Holder = nullptr;
    forms::ThreedCommand* Hide_bt = nullptr;
    forms::ThreedCommand* Print_Doc = nullptr;

    // The entries that open a page, in the order of the columns.
    std::array<const ContentEntry*, 15> PageEntries() const {
        return {&Panel3D3,  &Panel3D4,  &Panel3D5,  &Panel3D6,  &Panel3D7,
                &Panel3D8,  &Panel3D12, &Panel3D13, &Panel3D9,  &Panel3D10,
                &Panel3D14, &Panel3D11, &Panel3D15, &Panel3D16, &Panel3D17};
    }
};

struct AuthorControls {
    forms::ThreedPanel* Panel3D1 = nullptr;
    forms::ThreedPanel* Title = nullptr;
    forms::ThreedPanel* Author = nullptr;
    // The portrait (0) and the bullets of the lines (1 to 10).
    ControlArray<forms::ImageBox, 11> Image1;
    forms::ThreedPanel* Panel3D8 = nullptr;
    forms::ThreedPanel* Panel3D7 = nullptr;
    ControlArray<forms::ThreedPanel, 11> Line;
    forms::ImageBox* QV_Icon = nullptr;
    forms::ImageBox* Get_in = nullptr;
};

// The controls the tables built, as their windows' structs. The main window's
// are the rows of MainLayout and of ViewerLayout; its page bodies and
// overlays are bound by the window as it lays out the pages.
MainControls BindMainControls(const forms::Controls& main, const forms::Controls& viewers);
FrontControls BindFrontControls(const forms::Controls& front);
ContentControls BindContentControls(const forms::Controls& content);
AuthorControls BindAuthorControls(const forms::Controls& author);

} // namespace tutorial
