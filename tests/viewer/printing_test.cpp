// "&Print": the layout window filled for each view mode and never shown, the
// page written to a PDF file, the Ramachandran window printed itself, and the
// message when there is no printer.
#include "viewer_fixture.h"

#include "viewer/ramachandran.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace lvx::viewer::testing {
namespace {

struct PrintFixture : ViewerFixture {
    PrintFixture() { EnterMainWindow(); }

    QString Pdf() const { return outputs.filePath("printed.pdf"); }
    void Print() {
        QFile::remove(Pdf());
        menu.PrImg->trigger();
    }
    Form_Print& Layout() {
        Form_Print* form = main.Printing().PrintWindow();
        if (form == nullptr) {
            throw std::logic_error("Form_Print not loaded");
        }
        return *form;
    }
    template <typename T>
    bool Shown(T* const PrintControls::*control) {
        const QWidget* w = Layout().Ui().*control;
        return w->isVisibleTo(w->parentWidget());
    }
    QString Caption(forms::ThreedPanel* const PrintControls::*control) {
        return (Layout().Ui().*control)->Caption();
    }
    QString MoleculeName() const {
        return main.windowTitle().mid(static_cast<qsizetype>(std::string(kTitlePrefix).size()));
    }
};

// The first page of a PDF file as a picture, or a null one without pdftoppm.
QImage RenderPage(const QString& pdf, const QString& folder) {
    const QString tool = QStandardPaths::findExecutable("pdftoppm");
    if (tool.isEmpty()) {
        return {};
    }
    const QString stem = QDir(folder).filePath("page");
    QProcess process;
    process.start(tool, {"-png", "-r", "96", "-f", "1", "-l", "1", "-singlefile", pdf, stem});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QImage(stem + ".png").convertToFormat(QImage::Format_RGB32);
}

bool HasColourNear(const QImage& image, QRgb colour, int tolerance) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) <= tolerance &&
                std::abs(qGreen(p) - qGreen(colour)) <= tolerance &&
                std::abs(qBlue(p) - qBlue(colour)) <= tolerance) {
                return true;
            }
        }
    }
    return false;
}

TEST(Printing, PrintIsLive) {
    PrintFixture f;
    EXPECT_TRUE(f.menu.PrImg->isEnabled());
    EXPECT_EQ(f.main.Printing().PrintWindow(), nullptr);
}

TEST(Printing, APicturePageShowsThePictureAndTheNameAndIsNeverShown) {
    PrintFixture f;
    f.Choose(f.ui.AA_Lst, 1);
    f.menu.D_StB->trigger();
    f.Print();
    ASSERT_TRUE(QFileInfo(f.Pdf()).size() > 0);
    EXPECT_TRUE(f.dialogs.boxes.empty());
    EXPECT_FALSE(f.Layout().isVisible());
    EXPECT_TRUE(f.Shown(&PrintControls::Image1));
    EXPECT_TRUE(f.Shown(&PrintControls::Mol_Name));
    EXPECT_TRUE(f.Shown(&PrintControls::LVX_Icon));
    const PrintControls& page = f.Layout().Ui();
    for (const QWidget* pairControl : std::initializer_list<const QWidget*>{
             page.R_Form, page.L_Form, page.AA_name, page.Str_Entm, page.L_Img, page.R_Img}) {
        SCOPED_TRACE(pairControl->objectName().toStdString());
        EXPECT_FALSE(pairControl->isVisibleTo(pairControl->parentWidget()));
    }
    EXPECT_FALSE(f.MoleculeName().isEmpty());
    EXPECT_EQ(f.Caption(&PrintControls::Mol_Name), f.MoleculeName());
    const QImage printed = f.Layout().Ui().Image1->Picture();
    EXPECT_EQ(printed, f.main.Exports().SourcePicture(PictureSource::Picture1));
    EXPECT_EQ(f.Layout().windowIcon().cacheKey(), f.main.windowIcon().cacheKey());
}

TEST(Printing, ThePrintedPageHasTheMoleculesColours) {
    PrintFixture f;
    f.Choose(f.ui.AA_Lst, 1);
    f.menu.D_StB->trigger();
    f.Print();
    const QImage page = RenderPage(f.Pdf(), f.outputs.path());
    if (page.isNull()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    EXPECT_GT(page.width(), 500);
    // Carbon and oxygen balls, the black picture and the window's lilac.
    EXPECT_TRUE(HasColourNear(page, qRgb(0, 240, 80), 6));
    EXPECT_TRUE(HasColourNear(page, qRgb(240, 0, 0), 6));
    EXPECT_TRUE(HasColourNear(page, qRgb(0, 0, 0), 2));
    EXPECT_TRUE(HasColourNear(page, qRgb(227, 223, 247), 2));
}

TEST(Printing, PairPagesShowTheirTitlesAndLabels) {
    const struct {
        MainControl<forms::ThreedCommand> toggle;
        bool labels;
        const char* title;
    } cases[] = {
        {&MainControls::Bt3_Isomers, true, "Enantiomers"},
        {&MainControls::Bt3_Sterio, false, "Sterio Pair"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        PrintFixture f;
        f.Choose(f.ui.AA_Lst, 1);
        f.ClickCommand(f.ui.*c.toggle);
        ASSERT_EQ(f.Model().Display.ViewMode, ShownView::Pair);
        f.Print();
        EXPECT_TRUE(QFileInfo::exists(f.Pdf()));
        EXPECT_EQ(f.Shown(&PrintControls::L_Form), c.labels);
        EXPECT_EQ(f.Shown(&PrintControls::R_Form), c.labels);
        EXPECT_TRUE(f.Shown(&PrintControls::Str_Entm));
        EXPECT_EQ(f.Caption(&PrintControls::Str_Entm).toStdString(), c.title);
        EXPECT_TRUE(f.Shown(&PrintControls::AA_name));
        EXPECT_EQ(f.Caption(&PrintControls::AA_name), f.MoleculeName());
        EXPECT_TRUE(f.Shown(&PrintControls::L_Img));
        EXPECT_TRUE(f.Shown(&PrintControls::R_Img));
        EXPECT_FALSE(f.Shown(&PrintControls::Image1));
        EXPECT_FALSE(f.Shown(&PrintControls::Mol_Name));
        EXPECT_EQ(f.Layout().Ui().L_Img->Picture(), f.ui.L_Img->Picture());
        EXPECT_EQ(f.Layout().Ui().R_Img->Picture(), f.ui.R_Img->Picture());

        // A picture page after it shows none of the pair.
        f.ClickCommand(f.ui.*c.toggle);
        f.Print();
        EXPECT_FALSE(f.Shown(&PrintControls::L_Img));
        EXPECT_FALSE(f.Shown(&PrintControls::Str_Entm));
        EXPECT_TRUE(f.Shown(&PrintControls::Image1));
    }
}

TEST(Printing, BeforeAnyMoleculeThePicturePageHasAnEmptyName) {
    PrintFixture f;
    f.Print();
    EXPECT_TRUE(QFileInfo::exists(f.Pdf()));
    EXPECT_TRUE(f.Caption(&PrintControls::Mol_Name).isEmpty());
}

// The plot page is the plot window, which has no layout window's picture.
TEST(Printing, ThePlotPrintsWhileItsWindowIsShownAndThenWhatTheMainWindowShows) {
    struct After {
        const char* name;
        std::function<void(PrintFixture&)> step;
        PrintedPage page;
    };
    const After cases[] = {
        {"nothing: the plot", [](PrintFixture&) {}, PrintedPage::Plot},
        {"the window closed: the picture",
         [](PrintFixture& f) { f.main.RcdpCommand().Window()->close(); }, PrintedPage::Picture},
        {"the window minimised: the picture",
         [](PrintFixture& f) {
             f.main.RcdpCommand().Window()->setWindowState(Qt::WindowMinimized);
             QApplication::processEvents();
             ASSERT_TRUE(f.main.RcdpCommand().Window()->isMinimized());
         },
         PrintedPage::Picture},
        {"the stereo pair on, then the window minimised: the pair",
         [](PrintFixture& f) {
             f.ClickCommand(f.ui.Bt3_Sterio);
             f.menu.RCDP->trigger();
             f.main.RcdpCommand().Window()->setWindowState(Qt::WindowMinimized);
             QApplication::processEvents();
         },
         PrintedPage::Pair},
        {"the window minimised, then the command again: the plot",
         [](PrintFixture& f) {
             f.main.RcdpCommand().Window()->setWindowState(Qt::WindowMinimized);
             QApplication::processEvents();
             f.menu.RCDP->trigger();
         },
         PrintedPage::Plot},
        {"a new molecule chosen: its picture", [](PrintFixture& f) { f.Choose(f.ui.Pro_Lst, 3); },
         PrintedPage::Picture},
        {"the stereo pair on, then the window closed: the pair",
         [](PrintFixture& f) {
             f.ClickCommand(f.ui.Bt3_Sterio);
             f.menu.RCDP->trigger();
             ASSERT_EQ(f.Model().Display.ViewMode, ShownView::Ramachandran);
             f.main.RcdpCommand().Window()->close();
         },
         PrintedPage::Pair},
    };
    for (const After& c : cases) {
        SCOPED_TRACE(c.name);
        PrintFixture f;
        f.Choose(f.ui.Pro_Lst, 1);
        f.menu.RCDP->trigger();
        ASSERT_EQ(f.Model().Display.ViewMode, ShownView::Ramachandran);
        c.step(f);
        EXPECT_EQ(f.main.Printing().ShownPage(), c.page);
        f.Print();
        EXPECT_TRUE(QFileInfo::exists(f.Pdf()));
        EXPECT_TRUE(f.dialogs.boxes.empty());
        // A plot page leaves the layout window as it was loaded.
        EXPECT_EQ(f.Shown(&PrintControls::Image1), c.page == PrintedPage::Picture);
        if (c.page != PrintedPage::Plot) {
            EXPECT_EQ(f.Shown(&PrintControls::L_Img), c.page == PrintedPage::Pair);
        }
        if (c.page == PrintedPage::Picture) {
            EXPECT_EQ(f.Layout().Ui().Image1->Picture(),
                      f.main.Exports().SourcePicture(PictureSource::Picture1));
            EXPECT_EQ(f.Caption(&PrintControls::Mol_Name), f.MoleculeName());
        }
        // The page itself: the plot's region colours only on a plot page.
        const QImage page = RenderPage(f.Pdf(), f.outputs.path());
        if (!page.isNull()) {
            EXPECT_EQ(HasColourNear(page, qRgb(249, 137, 121), 3), c.page == PrintedPage::Plot);
        }
    }
}

TEST(Printing, TheNameTakesOneLineOfItsPanel) {
    struct NameCase {
        const char* name;
        MainControl<forms::ComboBox> list;
        int item;
        bool pair;
    };
    const NameCase cases[] = {
        {"picture of the antiparallel sheet", &MainControls::Pro_Lst, 6, false},
        {"picture of alanine", &MainControls::AA_Lst, 1, false},
        {"stereo pair of the antiparallel sheet", &MainControls::Pro_Lst, 6, true},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.name);
        PrintFixture f;
        f.Choose(f.ui.*c.list, c.item);
        if (c.pair) {
            f.ClickCommand(f.ui.Bt3_Sterio);
        }
        f.Print();
        const forms::ThreedPanel& panel =
            c.pair ? *f.Layout().Ui().AA_name : *f.Layout().Ui().Mol_Name;
        ASSERT_EQ(panel.Caption(), f.MoleculeName());
        const QFontMetrics metrics(panel.font());
        // One line: the whole text within the panel's inner width and one
        // line's height within its height, which stays as designed.
        EXPECT_LE(metrics.horizontalAdvance(panel.Caption()), panel.width() - 6);
        EXPECT_LE(metrics.height(), panel.height() - 4);
        EXPECT_EQ(panel.height(), forms::TwipsToPixels(c.pair ? 285 : 315));
        EXPECT_GE(panel.width(), forms::TwipsToPixels(2070));
        EXPECT_LE(panel.geometry().right(), panel.parentWidget()->width());
    }
}

// The page at 96 dots per inch: the layout window's lilac runs from margin to
// margin, and the picture keeps its square.
TEST(Printing, ThePageFillsThePrintableWidth) {
    PrintFixture f;
    f.Choose(f.ui.AA_Lst, 1);
    f.Print();
    const QImage page = RenderPage(f.Pdf(), f.outputs.path());
    if (page.isNull()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    QRect lilac;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            if (std::abs(qRed(p) - 227) <= 2 && std::abs(qGreen(p) - 223) <= 2 &&
                std::abs(qBlue(p) - 247) <= 2) {
                lilac |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(lilac.isEmpty());
    const int left = lilac.left();
    const int right = page.width() - 1 - lilac.right();
    EXPECT_LE(std::abs(left - right), 2) << left << " | " << right;
    EXPECT_GT(lilac.width(), page.width() * 8 / 10);
    // The layout window's 6615 x 6690 twips.
    EXPECT_NEAR(static_cast<double>(lilac.height()) / lilac.width(), 6690.0 / 6615.0, 0.02);
}

TEST(Printing, ThePlotPageHoldsThePlotWindow) {
    PrintFixture f;
    f.Choose(f.ui.Pro_Lst, 1);
    f.menu.RCDP->trigger();
    f.Print();
    const QImage page = RenderPage(f.Pdf(), f.outputs.path());
    if (page.isNull()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    // The region map's forbidden pink and the window's grey.
    EXPECT_TRUE(HasColourNear(page, qRgb(255, 206, 206), 3));
    EXPECT_TRUE(HasColourNear(page, qRgb(192, 192, 192), 3));
}

TEST(Printing, WithoutAPrinterTheMessageShowsAndTheProgramGoesOn) {
    PrintFixture f;
    f.Choose(f.ui.AA_Lst, 1);
    printing::PrintTarget missing;
    missing.printerName = "lvx-no-such-printer";
    f.main.Printing().SetTarget(missing);
    const ShownView viewMode = f.Model().Display.ViewMode;
    f.menu.PrImg->trigger();
    ASSERT_EQ(f.dialogs.boxes.size(), 1u);
    const auto& box = f.dialogs.boxes[0];
    EXPECT_EQ(box.text.toStdString(),
              "Could'nt print.\nCheck if the Printer is installed properly.");
    EXPECT_EQ(box.buttons, forms::MsgButtons::Ok);
    EXPECT_EQ(box.icon, forms::MsgIcon::None);
    EXPECT_EQ(box.title.toStdString(), kProgramTitle);
    EXPECT_EQ(f.Model().Display.ViewMode, viewMode);
    EXPECT_EQ(f.quits, 0);
    f.Choose(f.ui.AA_Lst, 2);
    EXPECT_GT(f.Model().Atoms.AtomCount, 0);
}

TEST(Printing, PrintingClosesThePalette) {
    PrintFixture f;
    f.menu.MlClr->trigger();
    auto& palette = *f.ui.P_Clr_Holder;
    ASSERT_TRUE(palette.isVisibleTo(&f.main));
    f.Print();
    EXPECT_FALSE(palette.isVisibleTo(&f.main));
}

} // namespace
} // namespace lvx::viewer::testing
