// quarvel: the protein tutorial.
#include "tutorial/windows.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lvx::forms::InstallFontSubstitutions();
    lvx::forms::QtDialogs dialogs;
    tutorial::Quarvel program(dialogs, [] { QApplication::quit(); });
    program.Start();
    return QApplication::exec();
}
