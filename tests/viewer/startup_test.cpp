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
        const forms::ComboBox* list;
        int count;
        const char* first;
        const char* last;
    };
    const Case kCases[] = {
        {f.ui.AA_Lst, 21, "Gen General Amino Acid Conformation", "LYS LYSINE (LYS K)"},
        {f.ui.Pro_Lst, 7, "PEP Dipeptide", "APBS Anti-Parallel Beta Sheet structure"},
        {f.ui.Nuc_Lst, 15, "PHS Phosphate", "G   DeoxyGuanosine (Nucleotide G)"},
        {f.ui.DNA_Lst, 3, "S1DNA Single stranded DNA", "DNA3 Double stranded DNA"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.first);
        const auto& list = *c.list;
        ASSERT_EQ(list.count(), c.count);
        EXPECT_EQ(list.itemText(0).toStdString(), c.first);
        EXPECT_EQ(list.itemText(c.count - 1).toStdString(), c.last);
        EXPECT_EQ(list.currentIndex(), -1);
        EXPECT_TRUE(list.Text().isEmpty());
    }
}

TEST(LorvaneStartUp, MenusAndControlsAtTheirDesignStates) {
    ViewerFixture f;
    EXPECT_FALSE(f.menu.DWn->isEnabled());
    EXPECT_FALSE(f.menu.RCDP->isEnabled());
    EXPECT_FALSE(f.main.RamachandranAvailable());
    EXPECT_TRUE(f.menu.Mn_Exit->isEnabled());
    EXPECT_TRUE(f.menu.WatN->isEnabled());
    EXPECT_TRUE(f.menu.Cprt->isEnabled());
    EXPECT_EQ(f.ui.X_Tag[1]->GetLook(), forms::Look::Pressed);
    EXPECT_EQ(f.ui.X_Tag[0]->GetLook(), forms::Look::Raised);
    EXPECT_EQ(f.ui.P_Auto_Rotate->GetLook(), forms::Look::Flat);
    EXPECT_FALSE(f.main.Timer1().isActive());
    EXPECT_EQ(f.main.Timer1().interval(), 200);
    const auto& u = f.ui;
    const struct {
        const forms::ThreedCommand* button;
        const char* caption;
    } kCaptions[] = {{u.Bt3_Label, "Label Off"},
                     {u.Bt3_HBD, "H-bond Off"},
                     {u.Bt3_Isomers, "D / L Off"},
                     {u.Bt3_Sterio, "Stereo Off"},
                     {u.R_G_Stereo, "Red-Green Stereo Off"},
                     {u.Bt3_D_L_Str, "D/L Nst"},
                     {u.Bt3_Reset, "Reset"},
                     {u.Bt3_Dts, "Distance"}};
    for (const auto& c : kCaptions) {
        SCOPED_TRACE(c.button->objectName().toStdString());
        EXPECT_EQ(f.CommandCaption(c.button), c.caption);
    }
    for (const forms::ThreedPanel* panel :
         {u.P_Sterio, u.P_Sterio_b, u.P_Clr_Holder, u.V_RGB_H, u.P_Dir_Holder}) {
        SCOPED_TRACE(panel->objectName().toStdString());
        EXPECT_TRUE(panel->isHidden());
    }
}

TEST(LorvaneStartUp, PictureIsPlainBlack) {
    ViewerFixture f;
    f.EnterMainWindow();
    const QImage shown = f.ui.Picture1->Shown();
    ASSERT_EQ(shown.size(), QSize(360, 360));
    for (QPoint p : {QPoint(0, 0), QPoint(180, 180), QPoint(359, 359)}) {
        EXPECT_EQ(shown.pixelColor(p), QColor(0, 0, 0));
    }
}

TEST(LorvaneLayout, ControlsAtTheirPlacesInPixels) {
    ViewerFixture f;
    const auto& u = f.ui;
    const struct {
        const QWidget* control;
        QRect pixels;
    } kCases[] = {
        {u.P_Pic1, QRect(48, 24, 369, 369)},      {u.Picture1, QRect(4, 4, 360, 360)},
        {u.P_Dst_Show, QRect(48, 394, 369, 37)},  {u.P_Auto_Rotate, QRect(0, 394, 47, 37)},
        {u.X_TRANS, QRect(45, 3, 81, 17)},        {u.Y_TRANS, QRect(24, 24, 17, 81)},
        {u.VS_Size, QRect(24, 112, 17, 105)},     {u.VScroll1, QRect(24, 224, 17, 167)},
        {u.Rt_speed, QRect(3, 311, 17, 80)},      {u.X_Tag[2], QRect(4, 292, 16, 17)},
        {u.Panel3D5, QRect(421, 24, 134, 23)},    {u.AA_Lst, QRect(424, 76, 129, 21)},
        {u.Bt3_Dts, QRect(420, 253, 65, 22)},     {u.Bt3_Sterio, QRect(488, 322, 67, 22)},
        {u.R_G_Stereo, QRect(420, 345, 135, 22)}, {u.Sz_Balls[0], QRect(520, 389, 34, 17)},
        {u.Sz_Balls[5], QRect(420, 371, 32, 17)}, {u.Bt3_D_L_Str, QRect(560, 136, 57, 25)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(c.control->geometry(), c.pixels);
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
    f.menu.Mn_Exit->trigger();
    EXPECT_EQ(f.quits, 1);
    EXPECT_TRUE(f.program.Ended());
    EXPECT_FALSE(f.main.isVisible());
    EXPECT_TRUE(f.ui.AA_Lst->isHidden());
    EXPECT_TRUE(f.ui.Panel3D4->isHidden());
}

TEST(LorvaneShell, ClosingTheMainWindowEndsTheProgramWhateverIsOpen) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.menu.Cprt->trigger();
    ASSERT_TRUE(f.program.Author().isVisible());
    f.main.close();
    EXPECT_EQ(f.quits, 1);
    EXPECT_FALSE(f.program.Author().isVisible());
}

TEST(LorvaneShell, TitlePanelsAndReadoutCloseTheFloatingPanels) {
    ViewerFixture f;
    f.EnterMainWindow();
    auto& palette = *f.ui.P_Clr_Holder;
    palette.show();
    f.ClickPanel(f.ui.Panel3D5);
    EXPECT_TRUE(palette.isHidden());
    palette.show();
    f.ui.P_Dst_Show->SetCaption("x");
    f.ClickPanel(f.ui.P_Dst_Show);
    EXPECT_TRUE(palette.isHidden());
    EXPECT_TRUE(f.ui.P_Dst_Show->Caption().isEmpty());
}

TEST(LorvaneShell, OpeningATopMenuClosesTheFloatingPanels) {
    ViewerFixture f;
    f.EnterMainWindow();
    auto& palette = *f.ui.P_Clr_Holder;
    for (const QAction* menu : {f.menu.OpTs, f.menu.Exp}) {
        SCOPED_TRACE(menu->objectName().toStdString());
        palette.show();
        QMenu* m = menu->menu();
        ASSERT_NE(m, nullptr);
        emit m->aboutToShow();
        EXPECT_TRUE(palette.isHidden());
    }
}

TEST(LorvaneShell, CrosshairOverThePictureAndBackOverTheListedControls) {
    ViewerFixture f;
    f.EnterMainWindow();
    auto& picture = *f.ui.Picture1;
    f.MoveMouseOver(picture, QPoint(100, 100));
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Crosshair);
    EXPECT_EQ(f.main.cursor().shape(), Qt::CrossCursor);
    auto& label = *f.ui.Label1;
    f.MoveMouseOver(label, QPoint(5, 5));
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);

    f.MoveMouseOver(picture, QPoint(100, 100));
    ASSERT_EQ(f.main.Pointer(), forms::MousePointer::Crosshair);
    f.main.activateWindow();
    f.ui.Rt_speed->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Crosshair);
    f.ui.VS_Size->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
}

TEST(LorvaneShell, NoCrosshairWhileAFloatingPanelIsOpen) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.ui.V_RGB_H->show();
    f.MoveMouseOver(*f.ui.Picture1, QPoint(100, 100));
    EXPECT_EQ(f.main.Pointer(), forms::MousePointer::Default);
}

} // namespace
} // namespace lvx::viewer::testing
