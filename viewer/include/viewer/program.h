// The viewer program: its four windows and the one program-wide flag.
#pragma once

#include "lvxplatform/forms.h"
#include "lvxplatform/program_start.h"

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

    // Opens the front window. The what's-new, author and main windows are
    // built (the main window loaded too, and last) step by step once the
    // front window is on screen, or at once when something asks for them.
    void Start();
    // Ends the program at once: every window is hidden, no unload runs.
    void End();
    bool Ended() const { return start_.Ended(); }

    // The main window, built and loaded the first time it is asked for.
    Lorvane& Main() { return main_.Get(); }
    bool MainBuilt() const { return main_.Built(); }
    LVX_Front& Front() { return *front_; }
    // The what's-new and author windows, built the first time they are asked
    // for.
    Content& WhatsNew() { return content_.Get(); }
    Author_frm& Author() { return author_.Get(); }
    bool WhatsNewBuilt() const { return content_.Built(); }
    bool AuthorBuilt() const { return author_.Built(); }
    forms::Dialogs& Dialogs() { return dialogs_; }
    // The program's window icon, drawn once at its size, the first time a
    // window asks.
    const QIcon& Icon();

    // True (-1) while the author window was opened from the front window.
    std::int16_t CameFromFront = 0;

private:
    forms::Dialogs& dialogs_;
    QIcon icon_;
    std::unique_ptr<LVX_Front> front_;
    forms::StagedWindow<Content> content_;
    forms::StagedWindow<Author_frm> author_;
    forms::StagedWindow<Lorvane> main_;
    // Declared last, so it goes first: no queued step outlives the windows.
    forms::ProgramStart start_;
};

} // namespace lvx::viewer
