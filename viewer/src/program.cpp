/*
 * Sets up the viewer's windows: the front window is made at once, the content, author and main
 * windows are each given a factory, and all three go, main last, to a start sequence that Start
 * runs from the front window. End hands that sequence a step that stops the front and main timers
 * and hides the main window's Rcdp command.
 */
#include "viewer/program.h"

#include "viewer/artwork.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/ramachandran.h"

namespace lvx::viewer {

ViewerProgram::ViewerProgram(forms::Dialogs& dialogs, std::function<void()> quit)
    : dialogs_(dialogs), front_(std::make_unique<LVX_Front>(*this)),
      content_([this] { return std::make_unique<Content>(*this); }),
      author_([this] { return std::make_unique<Author_frm>(*this); }),
      main_([this] { return std::make_unique<Lorvane>(*this); }),
      // The main window is the largest part of the start: it comes last.
      start_({&content_, &author_, &main_}, std::move(quit)) {
    main_.Then([this](Lorvane& main) {
        main.setWindowIcon(Icon());
        main.Form_Load();
    });
}

ViewerProgram::~ViewerProgram() = default;

void ViewerProgram::Start() {
    start_.Start(*front_);
}

const QIcon& ViewerProgram::Icon() {
    // Loaded on first call, then kept for later calls.
    if (icon_.isNull()) {
        icon_ = ProgramIcon();
    }
    return icon_;
}

void ViewerProgram::End() {
    start_.End([this] {
        front_->Timer1().stop();
        if (Lorvane* main = main_.Window()) {
            main->Timer1().stop();
            main->RcdpCommand().Hide();
        }
    });
}

} // namespace lvx::viewer
