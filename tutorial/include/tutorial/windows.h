// The tutorial's windows: the main window QV_main with its thirteen pages,
// the front window QV_Front, the contents window Content and the author
// window Author_frm, and the program object that owns them all.
#pragma once

#include "lvxplatform/forms.h"
#include "tutorial/page_widgets.h"
#include "tutorial/program_state.h"

#include <QTimer>

#include <array>
#include <functional>
#include <memory>

namespace tutorial {

namespace forms = lvx::forms;

class Quarvel;

void Center_Form(forms::FormWindow& form);

// The labels of one tutorial page.
struct PageControls {
    QWidget* frame = nullptr; // Frame1(k)
    PageBody* body = nullptr; // TX_A_A(k)
    std::vector<OverlayLabel*> overlays;
};

class QV_main : public forms::FormWindow {
    Q_OBJECT
public:
    explicit QV_main(Quarvel& program);

    void Form_Load();
    void Show_Page();
    void Next_Page();
    void Previous_Page();
    void Hide_Page_Combo();
    void Show_Key_Panels();
    void Init_Pages();
    void Init_State();
    void Load_Page_Texts();
    void Reset_Note_Label();
    void Shorten_AA_Page0();
    void Load_AminoAcid_Cards();

    // Handlers.
    void Image9_MouseDown();
    void Image11_MouseDown();
    void Page_Counter_MouseMove();
    void Page_Scroll_Click();
    void P_content_Click();
    void P_Exit_Click();
    void ALPHA_MouseMove(int index);
    void Frame1_MouseMove();
    void TL_A_A_MouseMove();
    void Frame3D1_MouseMove();
    void Arrow_MouseMove();

    // Window-level state.
    std::int16_t LastPage = kLastPage;
    std::int16_t LastAAPage = kLastAAPage;
    std::int16_t FrameNo = 0;
    std::int16_t ViewerOpen = 0;
    std::int16_t WhiteBackground = 0;
    QString SavedNoteText;
    double SavedNoteFontSize = 0.0;

    // Controls.
    forms::ImageBox* LVX_Icon = nullptr;
    std::array<PageControls, 13> Frame1{};
    std::array<forms::ThreedFrame*, 6> Frame3D1{};
    forms::ImageBox* Image9 = nullptr;
    forms::ImageBox* Image11 = nullptr;
    forms::Label* Page_Counter = nullptr;
    forms::ComboBox* Page_Scroll = nullptr;
    forms::ThreedPanel* P_Key = nullptr;
    forms::ThreedCommand* P_Exit = nullptr;
    forms::ThreedCommand* P_content = nullptr;
    forms::ThreedPanel* P_Go_Back = nullptr;
    forms::ThreedCommand* Go_Back = nullptr;
    forms::ThreedFrame* Key_Panel = nullptr;
    forms::TextBox* USENot = nullptr;
    // The print button a double click on the window shows or hides; printing
    // itself comes with the printing of windows.
    forms::ThreedCommand* Print_Doc = nullptr;
    // The hover notes ALPHA(5) and ALPHA(6).
    forms::Label* Note5 = nullptr;
    forms::Label* Note6 = nullptr;
    QTimer Timer1;

    // The overlay of a page by its control array and index, or nullptr.
    OverlayLabel* FindOverlay(OverlayArray array, int index) const;
    double NoteFontSize(const forms::Label& note) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setNoteFont(forms::Label& note, std::string_view family, double points);
    void buildPages();

    Quarvel& program_;
    double note5Points_ = 9.75;
    double note6Points_ = 9.75;
};

class QV_Front : public forms::FormWindow {
    Q_OBJECT
public:
    explicit QV_Front(Quarvel& program);

    void Form_Load();
    void Form_Activate();
    void Timer1_Timer();
    void Get_in_Click();
    void Author_Lb_Click();

    int SlideCounter = 0;
    QTimer Timer1;
    std::array<forms::ImageBox*, 2> Image1{};
    // The slide stores: the built-in alpha helix and double-stranded DNA,
    // turning, drawn by the engine.
    std::array<QImage, 10> Pro_Image;
    std::array<QImage, 10> DNA_Image;
    forms::ThreedPanel* Title = nullptr;
    forms::ThreedPanel* Panel3D5 = nullptr;
    forms::ImageBox* QV_Icon = nullptr;
    forms::ThreedPanel* Author_Lb = nullptr;
    forms::ImageBox* Get_in = nullptr;
    forms::ThreedCommand* Print_Doc = nullptr;

private:
    Quarvel& program_;
};

// One entry of the contents window: a caption cell and, for the entries that
// open a page, a page cell. The music entry joins them with the music browser.
struct ContentEntry {
    std::string_view name;
    int column;
    int topTwips;
    std::string_view caption;
    std::string_view page; // empty: no page cell
};

class Content : public forms::FormWindow {
    Q_OBJECT
public:
    explicit Content(Quarvel& program);

    void Form_Load();
    void Entry_Click(const ContentEntry& entry);
    void Panel3D2_Click();
    void P3D_AP_Click();
    void FrontPage_Click();
    void P_A_Author_Click();
    void C_Exit_Click();
    void Set_Hand_Cursor(forms::ThreedPanel& panel);

    std::array<forms::ThreedPanel*, 2> Panel3D1{};
    forms::ThreedPanel* P3D_AP = nullptr;
    // Caption cells by entry name, and the page cells.
    std::map<std::string, forms::ThreedPanel*, std::less<>> Cells;
    std::map<std::string, forms::ThreedPanel*, std::less<>> PageCells;
    forms::ThreedPanel& Cell(std::string_view name) const;
    forms::ThreedPanel& PageCell(std::string_view name) const;
    forms::ThreedCommand* Print_Doc = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Quarvel& program_;
};

class Author_frm : public forms::FormWindow {
    Q_OBJECT
public:
    explicit Author_frm(Quarvel& program);

    void Form_Load();
    void Get_in_Click();

    forms::ImageBox* QV_Icon = nullptr;
    forms::ImageBox* Get_in = nullptr;

private:
    Quarvel& program_;
};

// The program: its shared variables and its four windows. Ending the program
// goes through the given function, so tests can watch it.
class Quarvel {
public:
    Quarvel(forms::Dialogs& dialogs, std::function<void()> endProgram);
    ~Quarvel();

    // The program's first code: the main window's load.
    void Start();
    void End();

    ProgramState State;
    forms::Dialogs& Dialogs;
    std::unique_ptr<QV_main> Main;
    std::unique_ptr<QV_Front> Front;
    std::unique_ptr<Content> Contents;
    std::unique_ptr<Author_frm> Author;

private:
    std::function<void()> endProgram_;
};

inline constexpr std::array<ContentEntry, 20> kContentEntries{{
    {"FrontPage", 0, 720, "Front Page", ""},
    {"P_A_Author", 0, 1080, "About the Author", ""},
    {"P_HowTS", 0, 1485, "How to use Quarvel", ""},
    {"Panel3D2", 0, 1965, "Chapter 1: Amino acids and Proteins", ""},
    {"Panel3D3", 0, 2520, " Amino acids  ", "1"},
    {"Panel3D4", 0, 2955, " Proteins", "2"},
    {"Panel3D5", 0, 3360, " Peptide bonds", "3"},
    {"Panel3D6", 0, 3765, " Protein organisation levels", "3"},
    {"Panel3D7", 0, 4200, " Secondary structure", "3"},
    {"Panel3D8", 0, 4635, " Tertiary stucture", "6"},
    {"Panel3D12", 0, 5085, " Quaternary Structure", "7"},
    {"Panel3D13", 0, 5520, " Protein stability", "8"},
    {"Panel3D9", 1, 960, " Hydrogen bonds", "8"},
    {"Panel3D10", 1, 1440, " Ionic interactions", "9"},
    {"Panel3D14", 1, 1920, " van der Waals forces", "10"},
    {"Panel3D11", 1, 2400, " Dipole-Dipole interactions", "10"},
    {"Panel3D15", 1, 2880, " Dipole-induced dipole interactions", "11"},
    {"Panel3D16", 1, 3360, " Induced dipole-induced dipole                       interactions",
     "12"},
    {"Panel3D17", 1, 4080, " Disulfide bonds", "13"},
    {"C_Exit", 1, 4965, " Exit", ""},
}};

} // namespace tutorial
