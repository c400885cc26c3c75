// The tutorial's windows: the main window QV_main with its thirteen pages,
// the front window QV_Front, the contents window Content and the author
// window Author_frm, and the program object that owns them all. Each window
// builds its controls from its layout table (tutorial/layouts.h) and binds
// them once to its typed struct (tutorial/controls.h), which other code and
// tests reach through Controls().
#pragma once

#include "assets/molecule_frames.h"
#include "assets/picture_stores.h"
#include "lvxplatform/data_files.h"
#include "lvxplatform/forms.h"
#include "lvxplatform/printing.h"
#include "lvxplatform/program_start.h"
#include "tutorial/animation.h"
#include "tutorial/cards.h"
#include "tutorial/controls.h"
#include "tutorial/music.h"
#include "tutorial/music_browser.h"
#include "tutorial/page_widgets.h"
#include "tutorial/program_state.h"
#include "tutorial/viewers.h"

#include <QTimer>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace tutorial {

namespace forms = lvx::forms;

class Quarvel;

void Center_Form(forms::FormWindow& form);

// The name of an overlay's control array ("ALPHA", "Label3", ...).
std::string_view ArrayName(OverlayArray array);

class QV_main : public forms::FormWindow, private AnimationSink {
    Q_OBJECT
public:
    // The page turning state of the window.
    struct PageState {
        std::int16_t LastPage = kLastPage;
        std::int16_t LastAAPage = kLastAAPage;
        // 1 while a viewer, a drawing, the enlarged card or the L/D pair
        // covers the pages.
        std::int16_t ViewerOpen = 0;
    };
    // The hover notes ALPHA(5) and ALPHA(6): the design text and size of
    // ALPHA(6), kept at load, the point size each note has now, and the
    // viewer's note ALPHA(6) shows, if any (none while it shows a hover note,
    // the enlarged card's name or its design text).
    struct NoteState {
        QString SavedNoteText;
        double SavedNoteFontSize = 0.0;
        std::array<double, 2> points{9.75, 9.75};
        std::optional<NoteRoutine> ViewerNote;
    };
    // Builds the window's controls; the pages and the handlers follow in
    // parts, so that the start can build the window between clicks.
    explicit QV_main(Quarvel& program);
    // The parts after the controls, each short: the pages a few at a time,
    // then the handlers and the viewers. The window is built once part
    // kBuildParts - 1 has run; each part runs once, in order.
    static constexpr int kPagesPerPart = 5;
    static constexpr int kBuildParts = (kPageCount + kPagesPerPart - 1) / kPagesPerPart + 1;
    void BuildPart(int part);

    const MainControls& Controls() const { return controls_; }
    const PageState& Pages() const { return pages_; }
    const NoteState& Notes() const { return notes_; }
    // The animation engine of the cards and structure views, and the picture
    // stores it plays.
    const AnimationState& Animation() const { return animation_.State(); }
    AnimationEngine& Engine() { return animation_; }
    lvx::assets::PictureStores& Stores() { return stores_; }
    int Timer1Interval() const { return timer1_.interval(); }
    // The link dispatcher and viewers over the pages.
    Viewers& Viewer() { return *viewers_; }
    const Viewers& Viewer() const { return *viewers_; }
    void SetTimer1Interval(int milliseconds) { timer1_.setInterval(milliseconds); }
    void StartTimer1() { timer1_.start(); }
    // A note label's face: the notes' own face, or the family given, at the
    // given size.
    void SetNoteFace(int index, double points, std::string_view family = {});
    bool AnimationRunning() const { return timer1_.isActive(); }
    // The viewers set this while they cover the pages.
    void SetViewerOpen(bool open) { pages_.ViewerOpen = open ? 1 : 0; }
    // The point size of note ALPHA(5) or ALPHA(6).
    double NoteFontSize(int index) const;
    // ALPHA(6) shows a viewer's note as laid out, in front of the viewer.
    void ShowViewerNote(const NoteLayout& laid);
    // ALPHA(6) shows a caption of its own, aligned as given; it holds no
    // viewer's note then.
    void SetNoteText(const QString& caption, forms::Align align = forms::Align::Left);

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
    void Hide_USENot();
    void Stop_Timer1();
    void Start_Timer1();

    // The amino-acid cards and their page buttons.
    AminoAcidCards& Cards() { return cards_; }
    const AminoAcidCards& Cards() const { return cards_; }
    // Shows tutorial page k in place of the one shown.
    void Go_To_Page(std::int16_t k);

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPage(int k);
    void connectHandlers();
    void guardHoverPanelFocus();
    void setNoteFont(int index, double points);
    forms::Label& note(int index) const { return controls_.ALPHA[index]; }

    // AnimationSink: the engine's pictures go into the window's boxes.
    void ShowCardFrame(int cardId, const QImage& picture) override;
    void ShowStructureFrame(const QImage& picture) override;
    void ShowPeptideFrame(const QImage& picture) override;
    void ShowPairFrames(const QImage& left, const QImage& right) override;
    void ShowEnlargedFrame(const QImage& picture) override;
    void ShowBackgroundButton(bool whiteShown) override;
    bool CardVisible(int cardId) const override;
    bool EnlargedVisible() const override;
    bool StructureVisible() const override;
    bool PeptideVisible() const override;
    bool PairShown() const override;
    int TimerInterval() const override { return timer1_.interval(); }
    void SetTimerInterval(int milliseconds) override { timer1_.setInterval(milliseconds); }
    void Beep() override;

    Quarvel& program_;
    MainControls controls_;
    PageState pages_;
    NoteState notes_;
    lvx::assets::PictureStores stores_;
    AnimationEngine animation_{stores_, *this};
    QTimer timer1_;
    std::unique_ptr<Viewers> viewers_;
    AminoAcidCards cards_{program_, *this};
};

class QV_Front : public forms::FormWindow {
    Q_OBJECT
public:
    // The slide show: the counter kept from tick to tick and the slide
    // stores, the built-in alpha helix and double-stranded DNA turning.
    struct SlideState {
        int counter = 0;
        std::array<QImage, 10> Pro_Image;
        std::array<QImage, 10> DNA_Image;
    };

    explicit QV_Front(Quarvel& program);

    const FrontControls& Controls() const { return controls_; }
    const SlideState& Slides() const { return slides_; }
    // Slide `index` of each show is drawn the first time a tick shows it, so
    // the window is on screen before any slide is drawn.
    void DrawSlide(int index);
    bool SlidesRunning() const { return timer1_.isActive(); }
    const QImage& IconImage() const;

    void Form_Load();
    void Form_Activate();
    void Stop_Timer1();
    void Timer1_Timer();
    void Get_in_Click();
    void Author_Lb_Click();

private:
    Quarvel& program_;
    FrontControls controls_;
    SlideState slides_;
    lvx::assets::MoleculeFrames proFrames_;
    lvx::assets::MoleculeFrames dnaFrames_;
    QTimer timer1_;
};

class Content : public forms::FormWindow {
    Q_OBJECT
public:
    explicit Content(Quarvel& program);

    const ContentControls& Controls() const { return controls_; }

    void Form_Load();
    // An entry that opens a page: the main window on that page.
    void Entry_Click(const ContentEntry& entry);
    void Panel3D2_Click();
    void P3D_AP_Click();
    void FrontPage_Click();
    void P_A_Author_Click();
    void C_Exit_Click();
    void Set_Hand_Cursor(forms::ThreedPanel& panel);
    // The music entry: stop the music, then show or hide the browser.
    void Music_Click();
    MusicBrowser& Browser() { return *browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPageOf(const ContentEntry& entry);
    void buildMusicBrowser();

    Quarvel& program_;
    ContentControls controls_;
    std::unique_ptr<MusicBrowser> browser_;
};

class Author_frm : public forms::FormWindow {
    Q_OBJECT
public:
    explicit Author_frm(Quarvel& program);

    const AuthorControls& Controls() const { return controls_; }

    void Form_Load();
    void Get_in_Click();

private:
    Quarvel& program_;
    AuthorControls controls_;
};

// The program: its shared variables and its four windows. Ending the program
// goes through the given function, so tests can watch it.
class Quarvel {
public:
    Quarvel(forms::Dialogs& dialogs, std::function<void()> endProgram);
    ~Quarvel();
    Quarvel(const Quarvel&) = delete;
    Quarvel& operator=(const Quarvel&) = delete;

    // Opens the front window. The contents, author and main windows are
    // built and loaded (the main window with its thirteen pages last) step by
    // step once the front window is on screen, or at once when something
    // asks for them.
    void Start();
    // Ends the program, once: the animations stop, every window is hidden and
    // the end function runs.
    void End();
    bool Ended() const { return start_.Ended(); }

    // The other windows, each built and loaded the first time it is asked for.
    QV_main& Main() { return main_.Get(); }
    Content& Contents() { return contents_.Get(); }
    Author_frm& Author() { return author_.Get(); }
    bool MainBuilt() const { return main_.Built(); }
    bool ContentsBuilt() const { return contents_.Built(); }
    bool AuthorBuilt() const { return author_.Built(); }

    ProgramState State;
    forms::Dialogs& Dialogs;
    // The background music of the contents window's browser.
    std::unique_ptr<MusicPlayer> Music;
    std::unique_ptr<QV_Front> Front;
    // Where the print buttons print: the default printer unless a test names
    // a PDF file.
    lvx::printing::PrintTarget PrintTo;
    // Where the files shipped with the program are found: beside it, then in
    // the working folder.
    lvx::DataFiles Files;

private:
    forms::StagedWindow<Content> contents_;
    forms::StagedWindow<Author_frm> author_;
    forms::StagedWindow<QV_main> main_;
    // Declared last, so it goes first: no queued step outlives the windows.
    forms::ProgramStart start_;
};

} // namespace tutorial
