#include "viewer/program.h"

#include "viewer/artwork.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/ramachandran.h"

namespace lvx::viewer {

ViewerProgram::ViewerProgram(forms::Dialogs& dialogs, std::function<void()> quit)
    : dialogs_(dialogs), quit_(std::move(quit)) {
    front_ = std::make_unique<LVX_Front>(*this);
}

ViewerProgram::~ViewerProgram() = default;

void ViewerProgram::Start() {
    // The other windows show only after the front window, the main window
    // (the largest part of the start) last: they are built once the front
    // window is on screen.
    QObject::connect(
        front_.get(), &forms::FormWindow::FirstDrawn, front_.get(),
        [this] {
            if (!ended_) {
                WhatsNew();
                Author();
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

Content& ViewerProgram::WhatsNew() {
    if (content_ == nullptr) {
        content_ = std::make_unique<Content>(*this);
    }
    return *content_;
}

Author_frm& ViewerProgram::Author() {
    if (author_ == nullptr) {
        author_ = std::make_unique<Author_frm>(*this);
    }
    return *author_;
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
