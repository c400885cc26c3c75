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
#include <initializer_list>
#include <map>
#include <string>

namespace lvx::viewer::testing {

// The colour most of an image's pixels show.
inline QRgb MostShown(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y) & 0xFFFFFF];
        }
    }
    QRgb most = 0;
    int best = -1;
    for (const auto& [colour, count] : counts) {
        if (count > best) {
            most = colour;
            best = count;
        }
    }
    return most;
}

inline printing::PrintTarget PdfTarget(const QString& path) {
    printing::PrintTarget target;
    target.pdfPath = path;
    return target;
}

// A control of the main window, as a row of a table of cases names it.
template <typename T>
using MainControl = T* const MainControls::*;
// A menu entry of the main window, as a row of a table of cases names it.
using MenuEntry = QAction* const MainMenu::*;

struct ViewerFixture {
    ViewerFixture()
        : program(dialogs, [this] { ++quits; }), main(Started(program)), ui(main.Ui()),
          menu(main.Menu()) {
        // Pictures and printed pages stay out of the test program's folder
        // and off any real printer.
        main.Exports().SetOutputFolder(outputs.path());
        main.Exports().SetPicturesFolder(outputs.filePath("pictures"));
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

    // Chooses an item of a list as the user does (the list raises Click).
    static void Choose(forms::ComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    // A left click in the middle of a control.
    static void Click(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    static void ClickCommand(forms::ThreedCommand* button) { Click(button); }
    // Left clicks on the picture at the screen points of these atoms.
    void PickAtoms(std::initializer_list<int> atoms) {
        const AtomTable& a = main.Model().Atoms;
        for (int atom : atoms) {
            const QPoint at(static_cast<int>(a.ScreenX[atom]), static_cast<int>(a.ScreenY[atom]));
            QTest::mouseClick(ui.Picture1, Qt::LeftButton, {}, at);
        }
    }
    static void ClickPanel(forms::ThreedPanel* panel) { Click(panel); }

    // Moves the pointer over a point of a control through its window, as the
    // window system does. QTest::mouseMove on a widget moves the cursor
    // instead, which Qt 6.4's offscreen platform puts at the wrong place under
    // a scale factor other than 1, so the move can miss a small control.
    static void MoveMouseOver(QWidget& control, QPoint at) {
        QTest::mouseMove(control.window()->windowHandle(), control.mapTo(control.window(), at));
    }

    // The entry's control name, for the trace of a case.
    std::string EntryName(MenuEntry entry) const {
        return (menu.*entry)->objectName().toStdString();
    }
    void Trigger(MenuEntry entry) const { (menu.*entry)->trigger(); }

    std::string Caption() const { return main.windowTitle().toStdString(); }
    static std::string CommandCaption(const forms::ThreedCommand* button) {
        return button->Caption().toStdString();
    }

    MoleculeModel& Model() { return main.Model(); }

    lvx::testing::RecordingDialogs dialogs;
    int quits = 0;
    ViewerProgram program;
    Lorvane& main;
    // The main window's controls and menu entries.
    const MainControls& ui;
    const MainMenu& menu;
    QTemporaryDir outputs;
};

} // namespace lvx::viewer::testing
