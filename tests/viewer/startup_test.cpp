#include "viewer_fixture.h"

#include "viewer/lorvane_layout.h"

#include <gtest/gtest.h>

namespace lvx::viewer::testing {
namespace {

TEST(LorvaneStartUp, MainWindowHiddenAndFrontWindowShown) {
    ViewerFixture f;
    EXPECT_FALSE(f.main.isVisible());
    EXPECT_TRUE(f.program.Front().isVisible());
    EXPECT_FALSE(f.program.WhatsNew().isVisible());
    EXPECT_EQ(f.Caption(), "Lorvane (LVX) V3.0");
}

TEST(LorvaneStartUp, DefaultsOfTheModel) {
    ViewerFixture f;
    const auto& m = f.Model();
    EXPECT_EQ(m.Flags.MolReady, 0);
    EXPECT_EQ(m.Atoms.AtomCount, 0);
    EXPECT_TRUE(m.Text.MolText.empty());
    EXPECT_EQ(m.Text.TitlePrefix, "Lorvane (LVX) v2.0: ");
    EXPECT_EQ(m.Display.PlaneWidth, 1);
    EXPECT_EQ(m.Display.LineWidth, 1);
    EXPECT_EQ(m.Display.BallSize, 3);
    EXPECT_EQ(m.Display.BgrIndex, -1);
    EXPECT_EQ(m.Colours.PlaneColour, rgbColour(0, 128, 128));
    EXPECT_EQ(m.Colours.MolColour, rgbColour(192, 192, 192));
    EXPECT_EQ(m.Colours.LabelColour, rgbColour(255, 255, 255));
    EXPECT_EQ(m.Colours.ByElement, 1);
    EXPECT_EQ(m.View.AxisX, 0);
    EXPECT_EQ(m.View.AxisY, 1);
    EXPECT_EQ(m.View.AxisZ, 0);
    // Picture1 is 5400 twips square: 360 pixels, so both halves are 180.
    EXPECT_EQ(m.View.HalfWidth, 180);
    EXPECT_EQ(m.View.HalfHeight, 180);
    EXPECT_EQ(m.Pick.PickCount, 0);
}

TEST(LorvaneStartUp, ListsFilledWithNothingChosen) {
    ViewerFixture f;
    struct Case {
        const char* list;
        int count;
        const char* first;
        const char* last;
    };
    constexpr Case kCases[] = {
        {"AA_Lst", 21, "Gen General Amino Acid Conformation", "LYS LYSINE (LYS K)"},
        {"Pro_Lst", 7, "PEP Dipeptide", "APBS Anti-Parallel Beta Sheet structure"},
        {"Nuc_Lst", 15, "PHS Phosphate", "G   DeoxyGuanosine (Nucleotide G)"},
        {"DNA_Lst", 3, "S1DNA Single stranded DNA", "DNA3 Double stranded DNA"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.list);
        auto& list = f.Control<forms::ComboBox>(c.list);
        ASSERT_EQ(list.count(), c.count);
        EXPECT_EQ(list.itemText(0).toStdString(), c.first);
        EXPECT_EQ(list.itemText(c.count - 1).toStdString(), c.last);
        EXPECT_EQ(list.currentIndex(), -1);
        EXPECT_TRUE(list.Text().isEmpty());
    }
}

TEST(LorvaneStartUp, MenusAndControlsAtTheirDesignStates) {
    ViewerFixture f;
    EXPECT_FALSE(f.main.MenuItem("DWn").isEnabled());
    EXPECT_FALSE(f.main.MenuItem("RCDP").isEnabled());
    EXPECT_FALSE(f.main.RamachandranAvailable());
    EXPECT_TRUE(f.main.MenuItem("Mn_Exit").isEnabled());
    EXPECT_TRUE(f.main.MenuItem("WatN").isEnabled());
    EXPECT_TRUE(f.main.MenuItem("Cprt").isEnabled());
    EXPECT_EQ(f.Control<forms::ThreedPanel>("X_Tag", 1).GetLook(), forms::Look::Pressed);
    EXPECT_EQ(f.Control<forms::ThreedPanel>("X_Tag", 0).GetLook(), forms::Look::Raised);
    EXPECT_EQ(f.Control<forms::ThreedPanel>("P_Auto_Rotate").GetLook(), forms::Look::Flat);
    EXPECT_FALSE(f.main.Timer1().isActive());
    EXPECT_EQ(f.main.Timer1().interval(), 200);
    const struct {
        const char* name;
        const char* caption;
    } kCaptions[] = {{"Bt3_Label", "Label Off"},
                     {"Bt3_HBD", "H-bond Off"},
                     {"Bt3_Isomers", "D / L Off"},
                     {"Bt3_Sterio", "Stereo Off"},
                     {"R_G_Stereo", "Red-Green Stereo Off"},
                     {"Bt3_D_L_Str", "D/L Nst"},
                     {"Bt3_Reset", "Reset"},
                     {"Bt3_Dts", "Distance"}};
    for (const auto& c : kCaptions) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.CommandCaption(c.name), c.caption);
    }
    for (const char* panel :
         {"P_Sterio", "P_Sterio_b", "P_Clr_Holder", "V_RGB_H", "P_Dir_Holder"}) {
        SCOPED_TRACE(panel);
        EXPECT_TRUE(f.main.Controls().Widget(panel).isHidden());
    }
}

TEST(LorvaneStartUp, PictureIsPlainBlack) {
    ViewerFixture f;
    f.EnterMainWindow();
    const QImage shown = f.Control<forms::PictureBox>("Picture1").Shown();
    ASSERT_EQ(shown.size(), QSize(360, 360));
    for (QPoint p : {QPoint(0, 0), QPoint(180, 180), QPoint(359, 359)}) {
        EXPECT_EQ(shown.pixelColor(p), QColor(0, 0, 0));
    }
}

struct PlaceCase {
    const char* name;
    int index;
    QRect pixels;
};

TEST(LorvaneLayout, ControlsAtTheirPlacesInPixels) {
    ViewerFixture f;
    const PlaceCase kCases[] = {
        {"P_Pic1", -1, QRect(48, 24, 369, 369)},      {"Picture1", -1, QRect(4, 4, 360, 360)},
        {"P_Dst_Show", -1, QRect(48, 394, 369, 37)},  {"P_Auto_Rotate", -1, QRect(0, 394, 47, 37)},
        {"X_TRANS", -1, QRect(45, 3, 81, 17)},        {"Y_TRANS", -1, QRect(24, 24, 17, 81)},
        {"VS_Size", -1, QRect(24, 112, 17, 105)},     {"VScroll1", -1, QRect(24, 224, 17, 167)},
        {"Rt_speed", -1, QRect(3, 311, 17, 80)},      {"X_Tag", 2, QRect(4, 292, 16, 17)},
        {"Panel3D5", -1, QRect(421, 24, 134, 23)},    {"AA_Lst", -1, QRect(424, 76, 129, 21)},
        {"Bt3_Dts", -1, QRect(420, 253, 65, 22)},     {"Bt3_Sterio", -1, QRect(488, 322, 67, 22)},
        {"R_G_Stereo", -1, QRect(420, 345, 135, 22)}, {"Sz_Balls", 0, QRect(520, 389, 34, 17)},
        {"Sz_Balls", 5, QRect(420, 371, 32, 17)},     {"Bt3_D_L_Str", -1, QRect(560, 136, 57, 25)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.main.Controls().Widget(c.name, c.index).geometry(), c.pixels);
    }
    EXPECT_EQ(f.main.Client().size(), QSize(559, 431));
}

TEST(LorvaneLayout, WindowHeldAtItsPlaceAfterAResizeInTheNormalState) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.main.move(300, 200);
    f.main.showMinimized();
    f.main.showNormal();
    QResizeEvent resize(f.main.size(), f.main.size());
    QApplication::sendEvent(&f.main, &resize);
    EXPECT_EQ(f.main.pos(), QPoint(35, 1));
    EXPECT_EQ(f.main.Client().size(), QSize(559, 431));
}

TEST(LorvaneShell, ExitEndsTheProgramAndHidesTheLists) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.main.MenuItem("Mn_Exit").trigger();
    EXPECT_EQ(f.quits, 1);
    EXPECT_TRUE(f.program.Ended());
    EXPECT_FALSE(f.main.isVisible());
    EXPECT_TRUE(f.main.Controls().Widget("AA_Lst").isHidden());
    EXPECT_TRUE(f.main.Controls().Widget("Panel3D4").isHidden());
}

TEST(LorvaneShell, ClosingTheMainWindowEndsTheProgramWhateverIsOpen) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.main.MenuItem("Cprt").trigger();
    ASSERT_TRUE(f.program.Author().isVisible());
    f.main.close();
    EXPECT_EQ(f.quits, 1);
    EXPECT_FALSE(f.program.Author().isVisible());
}

TEST(LorvaneShell, TitlePanelsAndReadoutCloseTheFloatingPanels) {
    ViewerFixture f;
    f.EnterMainWindow();
    auto& palette = f.main.Controls().Widget("P_Clr_Holder");
    palette.show();
    f.ClickPanel("Panel3D5");
    EXPECT_TRUE(palette.isHidden());
    palette.show();
    f.Control<forms::ThreedPanel>("P_Dst_Show").SetCaption("x");
    f.ClickPanel("P_Dst_Show");
    EXPECT_TRUE(palette.isHidden());
    EXPECT_TRUE(f.Control<forms::ThreedPanel>("P_Dst_Show").Caption().isEmpty());
}

TEST(LorvaneShell, OpeningATopMenuClosesTheFloatingPanels) {
    ViewerFixture f;
    f.EnterMainWindow();
    auto& palette = f.main.Controls().Widget("P_Clr_Holder");
    for (const char* menu : {"OpTs", "Exp"}) {
        SCOPED_TRACE(menu);
        palette.show();
        QMenu* m = f.main.MenuItem(menu).menu();
        ASSERT_NE(m, nullptr);
        emit m->aboutToShow();
        EXPECT_TRUE(palette.isHidden());
    }
}

TEST(LorvaneShell, CrosshairOverThePictureAndBackOverTheListedControls) {
    ViewerFixture f;
    f.EnterMainWindow();
    auto& picture = f.Control<forms::PictureBox>("Picture1");
    f.MoveMouseOver(picture, QPoint(100, 100));
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Crosshair);
    EXPECT_EQ(f.main.cursor().shape(), Qt::CrossCursor);
    auto& label = f.Control<forms::Label>("Label1");
    f.MoveMouseOver(label, QPoint(5, 5));
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);

    f.MoveMouseOver(picture, QPoint(100, 100));
    ASSERT_EQ(f.main.Pointer(), forms::MousePointer::Crosshair);
    f.main.activateWindow();
    f.Control<forms::ScrollBar>("Rt_speed").setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Crosshair);
    f.Control<forms::ScrollBar>("VS_Size").setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
}

TEST(LorvaneShell, NoCrosshairWhileAFloatingPanelIsOpen) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.main.Controls().Widget("V_RGB_H").show();
    f.MoveMouseOver(f.Control<forms::PictureBox>("Picture1"), QPoint(100, 100));
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
}

} // namespace
} // namespace lvx::viewer::testing
