// The link dispatcher and the structure viewers of the main window: a linked
// word opens its view (a turning structure with its note, a drawing, an
// illustration in place of a photograph, the L/D pair), a turning card can be
// shown enlarged, a two-view structure switches to its partner, and Back
// closes whatever is open and gives the pages back as they were.
#pragma once

#include "lvxplatform/forms.h"
#include "tutorial/controls.h"
#include "tutorial/links.h"
#include "tutorial/note_layout.h"
#include "tutorial/program_state.h"

#include <QObject>

#include <cstdint>
#include <optional>

namespace tutorial {

namespace forms = lvx::forms;

class QV_main;

class Viewers : public QObject {
    Q_OBJECT
public:
    struct ViewerState {
        // The amino-acid page hidden when a link was opened.
        std::int16_t SavedAAPage = 0;
        // 1 while the L/D pair is shown.
        std::int16_t PairIsStatic = 0;
    };

    Viewers(QV_main& window, ProgramState& program, forms::Dialogs& dialogs);

    const ViewerState& State() const { return state_; }
    // A turning card takes over from the L/D pair.
    void CardStarted() { state_.PairIsStatic = 0; }
    // A viewer counts as shown while Sterio, Image5, IMG_TET, IMG_PEPTIDE or
    // P_Pf_Mf is visible.
    bool ViewerShown() const;
    // The viewer's note ALPHA(6) shows, if it shows one.
    std::optional<NoteRoutine> ShownNote() const;

    // Handlers.
    void Label3_Click(int index);
    void Label5_Click(int index);
    void ALPHA_Click(int index);
    void Image6_Click(int index);
    void P_Waals_Click();
    void Go_Back_Click();

    // Routines.
    void OpenLink(const LinkSpec& link);
    void Hide_AA_Page();
    void Show_Saved_AA_Page();
    void Layout_Stereo_Small();
    void Layout_Stereo_Large();
    void Close_Stereo_View();
    void ShowNote(NoteRoutine routine);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectHandlers();
    void openStructure(const LinkSpec& link);
    void openPicture(const LinkSpec& link);
    void openPhotograph(const LinkSpec& link);
    void openEnantiomers();
    void showIllustration(Illustration picture, bool stretch, int panelTopTwips);
    void showViewerButtons();
    void hidePageControls();
    void hidePageTurning();
    void placePrintButton();
    void paintNote(QWidget& label, const NoteLines& lines);

    QV_main& window_;
    const MainControls& c_;
    ProgramState& program_;
    forms::Dialogs& dialogs_;
    ViewerState state_;
    // The last note and side note laid out, which their labels paint.
    NoteLayout shownNote_;
    NoteLayout sideNote_;
};

} // namespace tutorial
