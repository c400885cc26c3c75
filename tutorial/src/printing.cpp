#include "tutorial/printing.h"

#include "tutorial/windows.h"

#include "lvxplatform/printing.h"

#include <QImage>

#include <array>
#include <vector>

namespace tutorial {

namespace {

constexpr const char* kBoxTitle = "Quarvel";

void Message(Quarvel& program, QWidget* parent, const char* text) {
    program.Dialogs.MsgBox(parent, QString::fromLatin1(text), forms::MsgButtons::Ok,
                           forms::MsgIcon::None, QString::fromLatin1(kBoxTitle));
}

bool PrintClient(Quarvel& program, QWidget& window) {
    auto* form = qobject_cast<forms::FormWindow*>(&window);
    QWidget* client = form != nullptr ? &form->Client() : &window;
    return lvx::printing::PrintWidget(client, program.PrintTo).IsOk();
}

// The controls that stay off the paper of a viewer print: its buttons, and
// the window's print button when a double click has shown it.
std::array<QWidget*, 11> ViewerPrintHidden(const MainControls& c) {
    return {&c.Image3[3], &c.Image4[3],    &c.Image3[4],       &c.Image4[4],  c.Image7,   c.Image10,
            c.P_Waals,    c.Reset_Peptide, c.Reset_Zwitterion, c.Reset_Alpha, c.Print_Doc};
}

// The peptide's one picture for the print: the shipped file, or, when it is
// missing or unreadable, the same frame from the store, so that a print that
// is made is never reported as failed.
QImage PeptideStill(Quarvel& program) {
    const QString path = program.Files.Find(QString::fromLatin1(kPeptidePrintPicture));
    QImage still = path.isEmpty() ? QImage() : QImage(path);
    if (still.isNull()) {
        still = program.Main().Stores().Image(lvx::assets::StoreId::Peptide_Bond_IMGs, 0, true);
    }
    return still;
}

} // namespace

bool Print_Window(Quarvel& program, QWidget& window) {
    if (PrintClient(program, window)) {
        return true;
    }
    Message(program, &window, kPrintFailedText);
    return false;
}

void Print_Doc_Click(Quarvel& program, QWidget& window, QWidget& button) {
    button.hide();
    Print_Window(program, window);
}

void Main_Print_Doc_Click(Quarvel& program) {
    QV_main& main = program.Main();
    const MainControls& c = main.Controls();
    c.P_Key->hide();
    c.P_Go_Back->hide();
    main.Stop_Timer1();
    QWidget& button = *c.Print_Doc;
    button.hide();
    if (Print_Window(program, main)) {
        button.show();
        main.Start_Timer1();
    }
}

void Image7_Click(Quarvel& program) {
    QV_main& main = program.Main();
    if (main.Animation().WhiteBackground != 1) {
        program.Dialogs.Beep();
        main.Start_Timer1();
        return;
    }
    main.Stop_Timer1();
    const MainControls& c = main.Controls();
    std::vector<QWidget*> hidden;
    for (QWidget* control : ViewerPrintHidden(c)) {
        if (!control->isHidden()) {
            hidden.push_back(control);
            control->hide();
        }
    }
    const AnimationState& state = main.Animation();
    auto& peptide = *c.IMG_PEPTIDE;
    if (state.StillFlag[static_cast<std::size_t>(kPeptideView)] && !peptide.isHidden()) {
        peptide.SetPicture(PeptideStill(program));
    }
    main.Engine().SetRunFlag(state.ViewId, 0);
    if (!PrintClient(program, main)) {
        Message(program, &main, kViewerPrintFailedText);
    }
    for (QWidget* control : hidden) {
        control->show();
    }
    main.Start_Timer1();
}

} // namespace tutorial
