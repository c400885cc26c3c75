// The molecule viewer: its front window shows first, the main window is built
// once the front window is on screen.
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
