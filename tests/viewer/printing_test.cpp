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
        ASSERT_EQ(f.Model().Display.ViewMode, 1);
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

TEST(Printing, ThePlotWindowPrintsItselfUntilAPairToggle) {
    PrintFixture f;
    f.Choose(f.ui.Pro_Lst, 1);
    f.menu.RCDP->trigger();
    ASSERT_EQ(f.Model().Display.ViewMode, 2);
    f.Print();
    EXPECT_TRUE(QFileInfo::exists(f.Pdf()));
    // The layout window was loaded but not filled.
    EXPECT_FALSE(f.Shown(&PrintControls::Image1));
    f.main.RcdpCommand().Hide();
    f.Print();
    EXPECT_TRUE(QFileInfo::exists(f.Pdf()));
    EXPECT_FALSE(f.Shown(&PrintControls::Image1));
    f.ClickCommand(f.ui.Bt3_Sterio);
    f.ClickCommand(f.ui.Bt3_Sterio);
    ASSERT_EQ(f.Model().Display.ViewMode, 0);
    f.Print();
    EXPECT_TRUE(f.Shown(&PrintControls::Image1));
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
    const std::int16_t viewMode = f.Model().Display.ViewMode;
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
