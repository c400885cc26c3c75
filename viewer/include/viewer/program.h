// The viewer program: its four windows and the one program-wide flag.
#pragma once

#include "lvxplatform/forms.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace lvx::viewer {

class Lorvane;
class LVX_Front;
class Content;
class Author_frm;

class ViewerProgram {
public:
    // quit ends the run (the program's event loop); tests pass their own.
    ViewerProgram(forms::Dialogs& dialogs, std::function<void()> quit);
    ~ViewerProgram();
    ViewerProgram(const ViewerProgram&) = delete;
    ViewerProgram& operator=(const ViewerProgram&) = delete;

    // Loads the main window, whose load handler opens the front window.
    void Start();
    // Ends the program at once: every window is hidden, no unload runs.
    void End();
    bool Ended() const { return ended_; }

    Lorvane& Main() { return *main_; }
    LVX_Front& Front() { return *front_; }
    Content& WhatsNew() { return *content_; }
    Author_frm& Author() { return *author_; }
    forms::Dialogs& Dialogs() { return dialogs_; }

    // True (-1) while the author window was opened from the front window.
    std::int16_t CameFromFront = 0;

private:
    forms::Dialogs& dialogs_;
    std::function<void()> quit_;
    bool ended_ = false;
    std::unique_ptr<Lorvane> main_;
    std::unique_ptr<LVX_Front> front_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Author_frm> author_;
};

} // namespace lvx::viewer
