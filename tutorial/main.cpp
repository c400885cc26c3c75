// quarvel: the protein tutorial.
#include "tutorial/pictures.h"
#include "tutorial/windows.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tutorial::IconPicture(32))));
    lvx::forms::InstallFontSubstitutions();
    lvx::forms::QtDialogs dialogs;
    tutorial::Quarvel program(dialogs, [] { QApplication::quit(); });
    program.Start();
    return QApplication::exec();
}
