// A started viewer on real widgets, offscreen, with recorded prompts.
#pragma once

#include "../support/recording_dialogs.h"
#include "viewer/export.h"
#include "viewer/front_windows.h"
#include "viewer/lorvane.h"
#include "viewer/printing.h"
#include "viewer/program.h"

#include <QApplication>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <string>

namespace lvx::viewer::testing {

inline printing::PrintTarget PdfTarget(const QString& path) {
    printing::PrintTarget target;
    target.pdfPath = path;
    return target;
}

struct ViewerFixture {
    ViewerFixture() : program(dialogs, [this] { ++quits; }), main(Started(program)) {
        // Pictures and printed pages stay out of the test program's folder
        // and off any real printer.
        main.Exports().SetOutputFolder(outputs.path());
        main.Printing().SetTarget(PdfTarget(outputs.filePath("printed.pdf")));
        // The windows are drawn offscreen: a capture has nothing to wait for.
        main.Exports().SetWait([](int) {});
        // No test waits for a residue to grow.
        main.SetPlacementPace(std::chrono::milliseconds(0));
    }

    // Starts the program and asks for its main window at once, as a click
    // straight after the start does.
    static Lorvane& Started(ViewerProgram& started) {
        started.Start();
        return started.Main();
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

    // Moves the pointer over a point of a control through its window, as the
    // window system does. QTest::mouseMove on a widget moves the cursor
    // instead, which Qt 6.4's offscreen platform puts at the wrong place under
    // a scale factor other than 1, so the move can miss a small control.
    static void MoveMouseOver(QWidget& control, QPoint at) {
        QTest::mouseMove(control.window()->windowHandle(), control.mapTo(control.window(), at));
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
    QTemporaryDir outputs;
};

} // namespace lvx::viewer::testing
