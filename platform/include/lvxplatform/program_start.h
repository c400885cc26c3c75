// The start of a program whose front window shows first. The other windows
// are built once the front window is on screen, in the order given, one short
// step a turn of the event loop, so that a click on the front window waits
// for one step at most; a window asked for before its turn finishes its steps
// at once. Ending the program stops the building for good.
#pragma once

#include "lvxplatform/forms.h"

#include <QObject>
#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace lvx::forms {

// A window's build in steps: the first makes the window, the others load it
// part by part.
class StagedBuild {
public:
    StagedBuild() = default;
    StagedBuild(const StagedBuild&) = delete;
    StagedBuild& operator=(const StagedBuild&) = delete;
    virtual ~StagedBuild() = default;

    // Every step has run.
    bool Done() const { return next_ == steps_.size(); }
    // Runs the steps left. A step that asks for its own window meanwhile
    // gets it as it stands.
    void Finish();
    // Runs the next step; false when none was left.
    bool RunStep();
    // The window, once its first step has made it.
    virtual QWidget* Made() const = 0;

protected:
    void AddStep(std::function<void()> step);

private:
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    bool running_ = false;
};

template <typename W>
class StagedWindow : public StagedBuild {
public:
    explicit StagedWindow(std::function<std::unique_ptr<W>()> make) {
        AddStep([this, make = std::move(make)] { window_ = make(); });
    }
    // A further step of the build, run on the window made.
    StagedWindow& Then(std::function<void(W&)> step) {
        AddStep([this, step = std::move(step)] { step(*window_); });
        return *this;
    }
    // The window built and loaded.
    W& Get() {
        Finish();
        return *window_;
    }
    bool Built() const { return Done(); }
    // The window as far as it is built, or none before it is made.
    W* Window() const { return window_.get(); }
    QWidget* Made() const override { return window_.get(); }

private:
    std::unique_ptr<W> window_;
};

class ProgramStart {
public:
    // builds: the windows built after the front window, in that order; they
    // and quit outlive the start.
    ProgramStart(std::vector<StagedBuild*> builds, std::function<void()> quit);
    ProgramStart(const ProgramStart&) = delete;
    ProgramStart& operator=(const ProgramStart&) = delete;
    ~ProgramStart();

    // Shows the front window; once it is drawn the builds run, step by step.
    void Start(FormWindow& front);
    // Ends the program, once: no build step runs any more, stop runs (what
    // the program must halt), every window made is hidden and quit is
    // called. Later calls do nothing.
    void End(const std::function<void()>& stop = {});
    bool Ended() const { return ended_; }

private:
    void runStep();

    std::vector<StagedBuild*> builds_;
    std::function<void()> quit_;
    QPointer<FormWindow> front_;
    bool ended_ = false;
    // The queued steps die with it.
    std::unique_ptr<QObject> context_ = std::make_unique<QObject>();
};

} // namespace lvx::forms
