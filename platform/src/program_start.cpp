#include "lvxplatform/program_start.h"

#include <QMetaObject>

namespace lvx::forms {

void StagedBuild::AddStep(std::function<void()> step) {
    steps_.push_back(std::move(step));
}

bool StagedBuild::RunStep() {
    if (running_ || Done()) {
        return false;
    }
    running_ = true;
    // The step is counted as run before it runs: one that asks for its own
    // window does not run it again.
    const std::size_t step = next_++;
    steps_[step]();
    running_ = false;
    return true;
}

void StagedBuild::Finish() {
    while (RunStep()) {
    }
}

ProgramStart::ProgramStart(std::vector<StagedBuild*> builds, std::function<void()> quit)
    : builds_(std::move(builds)), quit_(std::move(quit)) {}

ProgramStart::~ProgramStart() = default;

void ProgramStart::Start(FormWindow& front) {
    front_ = &front;
    QObject::connect(
        &front, &FormWindow::FirstDrawn, context_.get(), [this] { runStep(); },
        Qt::SingleShotConnection);
    front.show();
}

void ProgramStart::runStep() {
    if (ended_) {
        return;
    }
    for (StagedBuild* build : builds_) {
        if (build->RunStep()) {
            // The next step waits for the next turn of the event loop, so
            // what came in meanwhile (a click) is handled first.
            QMetaObject::invokeMethod(
                context_.get(), [this] { runStep(); }, Qt::QueuedConnection);
            return;
        }
    }
}

void ProgramStart::End(const std::function<void()>& stop) {
    if (ended_) {
        return;
    }
    ended_ = true;
    if (stop) {
        stop();
    }
    if (front_ != nullptr) {
        front_->hide();
    }
    for (StagedBuild* build : builds_) {
        if (QWidget* window = build->Made()) {
            window->hide();
        }
    }
    if (quit_) {
        quit_();
    }
}

} // namespace lvx::forms
