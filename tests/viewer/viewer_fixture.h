// A started viewer on real widgets, offscreen, with recorded prompts.
#pragma once

#include "../support/recording_dialogs.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/program.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include <chrono>
#include <string>

namespace lvx::viewer::testing {

struct ViewerFixture {
    ViewerFixture() : program(dialogs, [this] { ++quits; }), main(program.Main()) {
        program.Start();
        // No test waits for a residue to grow.
        main.SetPlacementPace(std::chrono::milliseconds(0));
    }

    // The what's-new window's entry leads into the main window.
    void EnterMainWindow() {
        program.Front().Get_in_Click();
        program.WhatsNew().Get_in_Click();
        QApplication::processEvents();
    }

    template <typename T>
    T& Control(std::string_view name, int index = -1) {
        return main.Controls().Get<T>(name, index);
    }

    // Chooses an item of a list as the user does (the list raises Click).
    void Choose(std::string_view list, int index) {
        auto& combo = Control<forms::ComboBox>(list);
        combo.setCurrentIndex(index);
        emit combo.activated(index);
    }

    void ClickCommand(std::string_view name) {
        auto& button = Control<forms::ThreedCommand>(name);
        QTest::mouseClick(&button, Qt::LeftButton, {}, button.rect().center());
    }

    void ClickPanel(std::string_view name, int index = -1) {
        auto& panel = Control<forms::ThreedPanel>(name, index);
        QTest::mouseClick(&panel, Qt::LeftButton, {}, panel.rect().center());
    }

    std::string Caption() const { return main.windowTitle().toStdString(); }
    std::string CommandCaption(std::string_view name) {
        return Control<forms::ThreedCommand>(name).Caption().toStdString();
    }

    MoleculeModel& Model() { return main.Model(); }

    lvx::testing::RecordingDialogs dialogs;
    int quits = 0;
    ViewerProgram program;
    Lorvane& main;
};

} // namespace lvx::viewer::testing
