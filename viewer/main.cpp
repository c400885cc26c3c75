// The molecule viewer: its main window loads first and opens the front window.
#include "lvxplatform/forms.h"
#include "viewer/program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lvx::forms::InstallFontSubstitutions();
    lvx::forms::QtDialogs dialogs;
    lvx::viewer::ViewerProgram program(dialogs, [] { QCoreApplication::exit(0); });
    program.Start();
    return app.exec();
}
