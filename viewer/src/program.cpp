#include "viewer/program.h"

#include "viewer/artwork.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/ramachandran.h"

namespace lvx::viewer {

ViewerProgram::ViewerProgram(forms::Dialogs& dialogs, std::function<void()> quit)
    : dialogs_(dialogs), quit_(std::move(quit)) {
    front_ = std::make_unique<LVX_Front>(*this);
    content_ = std::make_unique<Content>(*this);
    author_ = std::make_unique<Author_frm>(*this);
}

ViewerProgram::~ViewerProgram() = default;

void ViewerProgram::Start() {
    // The main window is the largest part of the start and shows only after
    // the front and what's-new windows: it is built once the front window is
    // on screen.
    QObject::connect(
        front_.get(), &forms::FormWindow::FirstDrawn, front_.get(),
        [this] {
            if (!ended_) {
                Main();
            }
        },
        Qt::SingleShotConnection);
    front_->show();
}

Lorvane& ViewerProgram::Main() {
    if (main_ == nullptr) {
        main_ = std::make_unique<Lorvane>(*this);
        main_->setWindowIcon(Icon());
        main_->Form_Load();
    }
    return *main_;
}

const QIcon& ViewerProgram::Icon() {
    if (icon_.isNull()) {
        icon_ = ProgramIcon();
    }
    return icon_;
}

void ViewerProgram::End() {
    if (ended_) {
        return;
    }
    ended_ = true;
    front_->Timer1().stop();
    if (main_ != nullptr) {
        main_->Timer1().stop();
        main_->RcdpCommand().Hide();
    }
    for (QWidget* w : {static_cast<QWidget*>(author_.get()), static_cast<QWidget*>(content_.get()),
                       static_cast<QWidget*>(front_.get()), static_cast<QWidget*>(main_.get())}) {
        if (w != nullptr) {
            w->hide();
        }
    }
    if (quit_) {
        quit_();
    }
}

} // namespace lvx::viewer
