// A bare Qt Widgets window that shows one line of text: beside the bare
// window, the start-up benchmark prints the programs against it too, since
// any window with text loads the font database, which the bare window never
// does.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("A bare window with one line of text"));
    window.resize(400, 300);
    window.show();
    return QApplication::exec();
}
