// The tutorial's print controls typed row by row: the "Print Document"
// button of each window and the print icon; and, for each kind of viewer,
// the controls shown before a viewer print, which are exactly the ones shown
// again after it.
#include "../support/recording_dialogs.h"
#include "tutorial/links.h"
#include "tutorial/windows.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tutorial;
using lvx::forms::TwipsRect;

struct Program {
    lvx::testing::RecordingDialogs dialogs;
    Quarvel quarvel{dialogs, [] {}};
    QTemporaryDir folder;
    Program() {
        quarvel.PrintTo.pdfPath = folder.filePath("print.pdf");
        quarvel.Start();
        QTest::mouseClick(quarvel.Front->Controls().Get_in, Qt::LeftButton);
        QTest::mouseClick(quarvel.Contents().Controls().Panel3D3.caption, Qt::LeftButton);
    }
    QV_main& main() { return quarvel.Main(); }
    const MainControls& c() { return main().Controls(); }
    static void click(QWidget& control) {
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(2, 2));
    }
    void openWord(OverlayArray array, int index, int page) {
        quarvel.State.CurrentPage = static_cast<std::int16_t>(page - 1);
        main().Show_Page();
        click(c().Overlays.Of(array, index));
    }
};

TEST(PrintLayoutRows, EachPrintDocumentButtonInItsPlace) {
    Program p;
    const struct {
        const char* window;
        QWidget* button;
        int left, top;
    } rows[] = {
        {"QV_main", p.c().Print_Doc, 5160, 120},
        {"Content", p.quarvel.Contents().Controls().Print_Doc, 3960, 120},
        {"QV_Front", p.quarvel.Front->Controls().Print_Doc, 3000, 240},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.window);
        EXPECT_EQ(row.button->geometry(), TwipsRect(row.left, row.top, 1575, 375));
        EXPECT_TRUE(row.button->isHidden());
        EXPECT_EQ(static_cast<lvx::forms::ThreedCommand*>(row.button)->Caption().toStdString(),
                  "Print Document");
    }
    EXPECT_EQ(p.c().Print_Doc->font().bold(), true);
    EXPECT_EQ(p.c().Image7->size(), TwipsRect(0, 0, 480, 435).size());
    EXPECT_TRUE(p.c().Image7->isHidden());
}

// The ten controls a viewer print keeps off the paper.
struct Kept {
    const char* name;
    QWidget* (*control)(const MainControls&);
};

const Kept kKeptOff[] = {
    {"Image3(3)", [](const MainControls& c) -> QWidget* { return &c.Image3[3]; }},
    {"Image4(3)", [](const MainControls& c) -> QWidget* { return &c.Image4[3]; }},
    {"Image3(4)", [](const MainControls& c) -> QWidget* { return &c.Image3[4]; }},
    {"Image4(4)", [](const MainControls& c) -> QWidget* { return &c.Image4[4]; }},
    {"Image7", [](const MainControls& c) -> QWidget* { return c.Image7; }},
    {"Image10", [](const MainControls& c) -> QWidget* { return c.Image10; }},
    {"P_Waals", [](const MainControls& c) -> QWidget* { return c.P_Waals; }},
    {"Reset_Peptide", [](const MainControls& c) -> QWidget* { return c.Reset_Peptide; }},
    {"Reset_Zwitterion", [](const MainControls& c) -> QWidget* { return c.Reset_Zwitterion; }},
    {"Reset_Alpha", [](const MainControls& c) -> QWidget* { return c.Reset_Alpha; }},
};

const std::vector<std::string> kButtons = {"Image3(3)", "Image4(3)", "Image3(4)",
                                           "Image4(4)", "Image7",    "Image10"};

std::vector<std::string> With(std::vector<std::string> names, const char* more) {
    names.emplace_back(more);
    return names;
}

std::vector<std::string> ShownOf(const MainControls& c) {
    std::vector<std::string> shown;
    for (const Kept& k : kKeptOff) {
        if (!k.control(c)->isHidden()) {
            shown.emplace_back(k.name);
        }
    }
    return shown;
}

TEST(PrintLayoutRows, AViewerPrintShowsAgainOnlyWhatWasShownBefore) {
    using A = OverlayArray;
    const struct {
        const char* viewer;
        std::function<void(Program&)> open;
        // Its pictures are on white only after the background button.
        bool toWhite;
        std::vector<std::string> shown;
    } rows[] = {
        {"parallel sheet", [](Program& p) { p.openWord(A::Label3, 5, 5); }, true,
         With(kButtons, "P_Waals")},
        {"zwitterion", [](Program& p) { p.openWord(A::Label3, 0, 1); }, true,
         With(kButtons, "Reset_Zwitterion")},
        {"peptide bond", [](Program& p) { p.openWord(A::Label3, 1, 3); }, true,
         With(kButtons, "Reset_Peptide")},
        {"alpha helix", [](Program& p) { p.openWord(A::Label3, 3, 4); }, true,
         With(kButtons, "Reset_Alpha")},
        {"hemoglobin", [](Program& p) { p.openWord(A::Label3, 15, 8); }, true, kButtons},
        {"protofibril drawing",
         [](Program& p) { p.openWord(A::Label3, 26, 4); },
         false,
         {"Image7"}},
        {"silkworm", [](Program& p) { p.openWord(A::Label5, 6, 6); }, false, {"Image7"}},
        {"L and D pair",
         [](Program& p) { p.openWord(A::ALPHA, 2, 1); },
         true,
         {"Image7", "Image10"}},
        {"enlarged card",
         [](Program& p) {
             Program::click(p.c().Image1[6]);
             Program::click(p.c().Image6[4]);
         },
         true, kButtons},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.viewer);
        Program p;
        row.open(p);
        if (row.toWhite) {
            Program::click(*p.c().Image10);
        }
        ASSERT_EQ(p.main().Animation().WhiteBackground, 1);
        EXPECT_EQ(ShownOf(p.c()), row.shown);
        Program::click(*p.c().Image7);
        EXPECT_TRUE(QFileInfo(p.quarvel.PrintTo.pdfPath).size() > 0);
        EXPECT_TRUE(p.dialogs.boxes.empty());
        EXPECT_EQ(ShownOf(p.c()), row.shown);
    }
}

} // namespace
