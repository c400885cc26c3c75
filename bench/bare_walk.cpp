// A bare Qt Widgets program of three windows with one line of text each: a
// click on the first shows the second in its place, a click on the second the
// third. The start-up benchmark measures the programs' way in (front window,
// a click, the next window, a click, the main window) against it: two more
// windows and two clicks cost a bare program much more than its first window.
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

// A window of one line of text that a click replaces by the next.
class Step : public QLabel {
public:
    Step(const QString& text, QWidget& next) : QLabel(text), next_(next) {
        resize(kWidth, kHeight);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        next_.show();
        hide();
    }

private:
    QWidget& next_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel main(QStringLiteral("The third window of a bare program"));
    main.resize(kWidth, kHeight);
    Step second(QStringLiteral("The second window of a bare program"), main);
    Step front(QStringLiteral("The first window of a bare program"), second);
    front.show();
    return QApplication::exec();
}
