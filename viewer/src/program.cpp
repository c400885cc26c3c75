#include "viewer/program.h"

#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/ramachandran.h"

namespace lvx::viewer {

ViewerProgram::ViewerProgram(forms::Dialogs& dialogs, std::function<void()> quit)
    : dialogs_(dialogs), quit_(std::move(quit)) {
    main_ = std::make_unique<Lorvane>(*this);
    front_ = std::make_unique<LVX_Front>(*this);
    content_ = std::make_unique<Content>(*this);
    author_ = std::make_unique<Author_frm>(*this);
}

ViewerProgram::~ViewerProgram() = default;

void ViewerProgram::Start() {
    main_->Form_Load();
}

void ViewerProgram::End() {
    if (ended_) {
        return;
    }
    ended_ = true;
    main_->Timer1().stop();
    front_->Timer1().stop();
    main_->RcdpCommand().Hide();
    for (QWidget* w : {static_cast<QWidget*>(author_.get()), static_cast<QWidget*>(content_.get()),
                       static_cast<QWidget*>(front_.get()), static_cast<QWidget*>(main_.get())}) {
        w->hide();
    }
    if (quit_) {
        quit_();
    }
}

} // namespace lvx::viewer
