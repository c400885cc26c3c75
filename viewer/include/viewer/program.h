// The viewer program: its four windows and the one program-wide flag.
#pragma once

#include "lvxplatform/forms.h"

#include <QIcon>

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

    // Opens the front window. The other windows are built (the main window
    // also loaded) once the front window is on screen, or sooner when
    // something asks for them.
    void Start();
    // Ends the program at once: every window is hidden, no unload runs.
    void End();
    bool Ended() const { return ended_; }

    // The main window, built and loaded the first time it is asked for.
    Lorvane& Main();
    bool MainBuilt() const { return main_ != nullptr; }
    LVX_Front& Front() { return *front_; }
    // The what's-new and author windows, built the first time they are asked
    // for.
    Content& WhatsNew();
    Author_frm& Author();
    bool WhatsNewBuilt() const { return content_ != nullptr; }
    bool AuthorBuilt() const { return author_ != nullptr; }
    forms::Dialogs& Dialogs() { return dialogs_; }
    // The program's window icon, drawn once, the first time a window asks.
    const QIcon& Icon();

    // True (-1) while the author window was opened from the front window.
    std::int16_t CameFromFront = 0;

private:
    forms::Dialogs& dialogs_;
    std::function<void()> quit_;
    bool ended_ = false;
    QIcon icon_;
    std::unique_ptr<Lorvane> main_;
    std::unique_ptr<LVX_Front> front_;
    std::unique_ptr<Content> content_;
    std::unique_ptr<Author_frm> author_;
};

} // namespace lvx::viewer
