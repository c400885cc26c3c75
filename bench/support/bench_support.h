// What the benchmarks that drive the programs' real windows share: prompts
// that answer nothing, the resident memory of the process, and a main that
// runs the benchmarks inside a QApplication, offscreen unless the caller chose
// a platform.
#pragma once

#include "lvxplatform/forms.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <fstream>
#include <functional>
#include <string>

namespace lvx::bench {

// Boxes and beeps go nowhere: a benchmark never waits for a user.
class SilentDialogs : public forms::Dialogs {
public:
    forms::MsgResult MsgBox(QWidget*, const QString&, forms::MsgButtons, forms::MsgIcon,
                            const QString&) override {
        return forms::MsgResult::Ok;
    }
    QString InputBox(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    void Beep() override {}
};

// A line "Name:   1234 kB" of /proc/self/status, in megabytes (0 when absent).
inline double StatusMegabytes(const std::string& name) {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == name + ":") {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
        std::getline(status, key);
    }
    return 0.0;
}
inline double ResidentMegabytes() {
    return StatusMegabytes("VmRSS");
}
inline double PeakResidentMegabytes() {
    return StatusMegabytes("VmHWM");
}

// registerMore runs once the application exists, so it can register
// benchmarks that need widgets to find their cases.
inline int RunWidgetBenchmarks(int argc, char** argv, const std::function<void()>& registerMore) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    forms::InstallFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (registerMore) {
        registerMore();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace lvx::bench
