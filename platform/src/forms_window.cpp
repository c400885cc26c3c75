#include "lvxplatform/forms.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace lvx::forms {

FormWindow::FormWindow(const WindowSpec& desc, QWidget* parent) : QWidget(parent) {
    Qt::WindowFlags flags = Qt::Window;
    if (desc.titleBar) {
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint;
        if (desc.maximiseButton) {
            flags |= Qt::WindowMaximizeButtonHint;
        }
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    setWindowFlags(flags);
    setWindowTitle(
        QString::fromUtf8(desc.caption.data(), static_cast<qsizetype>(desc.caption.size())));
    setFont(MakeFont(desc.font));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes the size of its menu bar and client area, and keeps it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    client_ = new QWidget(this);
    client_->setFixedSize(TwipsToPixels(desc.clientWidthTwips),
                          TwipsToPixels(desc.clientHeightTwips));
    client_->setAutoFillBackground(true);
    QPalette p = client_->palette();
    p.setColor(QPalette::Window, ToQColor(desc.backColour));
    client_->setPalette(p);
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    layout->addWidget(client_);
    fixSize();
}

QMenuBar& FormWindow::MenuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        // Menus take the system's menu face, not the window's font.
        menuBar_->setFont(MakeFont({"MS Sans Serif", 8.25}));
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
        // A layout counts a menu bar that is not hidden; shown now, it is in
        // the window's size before the window first comes on screen.
        menuBar_->show();
        fixSize();
    }
    return *menuBar_;
}

void FormWindow::fixSize() {
    layout()->activate();
}

void FormWindow::CentreOnScreen() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const double screenW = area.width() * kTwipsPerPixel;
    const double screenH = area.height() * kTwipsPerPixel;
    const double w = width() * kTwipsPerPixel;
    const double h = height() * kTwipsPerPixel;
    placeClientAt(QPoint(area.left() + TwipsToPixels((screenW - w) / 2),
                         area.top() + TwipsToPixels((screenH - h) / 2)));
}

// The centre is reckoned from the client area, so the client area is what is
// placed there. move() would place the frame, whose size a window manager
// tells only after the window first mapped: the first place and every later
// one would differ by the title bar.
void FormWindow::placeClientAt(QPoint topLeft) {
    setGeometry(QRect(topLeft, size()));
}

void FormWindow::HoldAt(int leftTwips, int topTwips) {
    hold_ = true;
    holdPixels_ = QPoint(TwipsToPixels(leftTwips), TwipsToPixels(topTwips));
    move(holdPixels_);
}

void FormWindow::setVisible(bool visible) {
    // Qt makes the native window before it lays the window out for the show,
    // and menus added since the last layout grow the window only then. A
    // window manager can then report the first, smaller size after the window
    // was placed, and that late resize put a held window back at its held
    // place instead of where it had just been centred.
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        ensurePolished();
        layout()->invalidate();
        fixSize();
    }
    QWidget::setVisible(visible);
}

void FormWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The native window exists from the first show; its first expose is
    // drawn synchronously, so a call queued from there runs once the window
    // is on screen.
    if (!drawnWatched_ && windowHandle() != nullptr) {
        drawnWatched_ = true;
        windowHandle()->installEventFilter(this);
    }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const bool normal =
        (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    if (hold_ && normal) {
        fixSize();
        move(holdPixels_);
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    emit Unload();
    event->accept();
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        windowHandle()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { emit FirstDrawn(); }, Qt::QueuedConnection);
    }
    if (watched == client_ && event->type() == QEvent::MouseMove) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPointF p = mouse->position();
        emit MouseMove(ButtonCode(mouse->buttons()), ShiftCode(mouse->modifiers()),
                       static_cast<float>(p.x()), static_cast<float>(p.y()));
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace lvx::forms
