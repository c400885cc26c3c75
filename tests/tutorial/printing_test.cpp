#include "tutorial/links.h"
#include "tutorial/printing.h"
#include "tutorial/windows.h"

#include "../support/recording_dialogs.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace tutorial;

// The program with its prints going to a PDF file in a folder of its own,
// which is also the current folder while the test runs.
struct Printing {
    lvx::testing::RecordingDialogs dialogs;
    Quarvel quarvel{dialogs, [] {}};
    QTemporaryDir folder;
    QString savedFolder = QDir::currentPath();
    Printing() {
        quarvel.PrintTo.pdfPath = folder.filePath("print.pdf");
        QDir::setCurrent(folder.path());
        quarvel.Start();
    }
    ~Printing() { QDir::setCurrent(savedFolder); }
    bool printed() const { return QFileInfo(quarvel.PrintTo.pdfPath).size() > 0; }
    const MainControls& c() { return quarvel.Main().Controls(); }
    void click(QWidget& widget) { QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(2, 2)); }
    // The peptide view open at its page, as its link opens it.
    void openPeptide() {
        QTest::mouseClick(quarvel.Front->Controls().Get_in, Qt::LeftButton);
        QTest::mouseClick(quarvel.Contents().Controls().Panel3D3.caption, Qt::LeftButton);
        for (const LinkSpec& link : AllLinks()) {
            if (link.opens == LinkOpens::Peptide) {
                quarvel.State.CurrentPage = static_cast<std::int16_t>(link.page - 1);
                quarvel.Main().Show_Page();
                click(c().Overlays.Of(link.array, link.index));
                return;
            }
        }
        FAIL() << "no peptide link";
    }
};

TEST(PrintingTest, ContentButtonPrintsTheWindowAndHidesItself) {
    Printing t;
    Content& contents = t.quarvel.Contents();
    contents.show();
    QWidget& button = *contents.Controls().Print_Doc;
    QTest::mouseDClick(&contents.Client(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(button.isHidden());
    t.click(button);
    EXPECT_TRUE(button.isHidden());
    EXPECT_TRUE(t.printed());
    EXPECT_TRUE(t.dialogs.boxes.empty());

    // The page as the printer gets it, rendered back once.
    const QString stem = t.folder.filePath("page");
    const int code =
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("48"),
                           QStringLiteral("-singlefile"), t.quarvel.PrintTo.pdfPath, stem});
    if (code == -2) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    ASSERT_EQ(code, 0);
    const QImage page(stem + ".png");
    ASSERT_FALSE(page.isNull());
    bool marked = false;
    for (int y = 0; y < page.height() / 3 && !marked; ++y) {
        for (int x = 0; x < page.width() / 2 && !marked; ++x) {
            marked = page.pixelColor(x, y) != QColor(Qt::white);
        }
    }
    EXPECT_TRUE(marked) << "the printed page is blank";
}

TEST(PrintingTest, NoPrinterGivesTheMessageAndTheProgramGoesOn) {
    Printing t;
    t.quarvel.PrintTo.pdfPath.clear();
    t.quarvel.PrintTo.printerName = QStringLiteral("lvx-no-such-printer");
    QV_Front& front = *t.quarvel.Front;
    QWidget& button = *front.Controls().Print_Doc;
    button.show();
    t.click(button);
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.dialogs.boxes[0].text,
              QStringLiteral("Could'nt print.\nMake sure the printer is properly installed."));
    EXPECT_EQ(t.dialogs.boxes[0].icon, lvx::forms::MsgIcon::None);
    EXPECT_EQ(t.dialogs.boxes[0].title, QStringLiteral("Quarvel"));
    EXPECT_TRUE(button.isHidden());

    // The main window's button stays hidden and the animation stopped.
    QWidget& mainButton = *t.c().Print_Doc;
    mainButton.show();
    t.click(mainButton);
    EXPECT_EQ(t.dialogs.boxes.size(), 2u);
    EXPECT_TRUE(mainButton.isHidden());
    EXPECT_FALSE(t.quarvel.Main().AnimationRunning());
}

TEST(PrintingTest, MainButtonPrintsAndComesBack) {
    Printing t;
    QWidget& button = *t.c().Print_Doc;
    QTest::mouseDClick(&t.quarvel.Main().Client(), Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_FALSE(button.isHidden());
    t.click(button);
    EXPECT_TRUE(t.printed());
    EXPECT_FALSE(button.isHidden());
    EXPECT_TRUE(t.quarvel.Main().AnimationRunning());
    EXPECT_TRUE(t.c().P_Key->isHidden());
}

TEST(PrintingTest, ViewerPrintOnBlackOnlyBeeps) {
    Printing t;
    t.openPeptide();
    ASSERT_EQ(t.quarvel.Main().Animation().WhiteBackground, 0);
    t.click(*t.c().Image7);
    EXPECT_EQ(t.dialogs.beeps, 1);
    EXPECT_FALSE(t.printed());
    EXPECT_TRUE(t.dialogs.boxes.empty());
    EXPECT_TRUE(t.quarvel.Main().AnimationRunning());
}

// The peptide's still picture as the print's layout gets it: the peptide
// view on the white background, standing still, printed by its print icon.
// A print that was made reports nothing.
QImage PrintedStill(Printing& t) {
    t.openPeptide();
    t.click(*t.c().Image10);
    EXPECT_EQ(t.quarvel.Main().Animation().WhiteBackground, 1);
    t.quarvel.Main().Engine().SetStill(kPeptideView, true);
    EXPECT_FALSE(t.c().Image7->isHidden());
    t.click(*t.c().Image7);
    EXPECT_TRUE(t.printed());
    EXPECT_TRUE(t.dialogs.boxes.empty());
    return t.quarvel.Main().Controls().IMG_PEPTIDE->Picture();
}

QImage StoredStill(Printing& t) {
    return t.quarvel.Main().Stores().Image(lvx::assets::StoreId::Peptide_Bond_IMGs, 0, true);
}

// A picture of the stored frame's size in one colour, as a 24-bit BMP file
// like the shipped one.
void WriteStill(const QString& path, QSize size, QColor colour) {
    QImage picture(size, QImage::Format_RGB888);
    picture.fill(colour);
    ASSERT_TRUE(picture.save(path, "BMP"));
}

// The peptide's still picture is found beside the program first, then in the
// working folder, as a start from the desktop menu in another folder needs;
// when neither has it the store's own frame is printed.
TEST(PrintingTest, ViewerPrintFindsTheStillBesideTheProgramAndNeverFailsAMadePrint) {
    struct Case {
        const char* what;
        bool besideProgram;
        bool inWorkingFolder;
        QColor shown; // the still's colour; invalid: the store's frame
    };
    const QColor program(200, 40, 40);
    const QColor working(40, 40, 200);
    const Case kCases[] = {
        {"beside the program only", true, false, program},
        {"in the working folder only", false, true, working},
        {"in both folders", true, true, program},
        {"in neither folder", false, false, QColor()},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Printing t;
        QTemporaryDir programFolder;
        t.quarvel.Files = lvx::DataFiles(programFolder.path());
        ASSERT_NE(QDir::currentPath(), QDir(programFolder.path()).absolutePath());
        const QImage frame = StoredStill(t);
        ASSERT_FALSE(frame.isNull());
        if (c.besideProgram) {
            WriteStill(QDir(programFolder.path()).filePath(QStringLiteral("pp0c.bmp")),
                       frame.size(), program);
        }
        if (c.inWorkingFolder) {
            WriteStill(QStringLiteral("pp0c.bmp"), frame.size(), working);
        }
        const QImage shown = PrintedStill(t);
        if (!c.shown.isValid()) {
            EXPECT_EQ(shown, frame);
        } else {
            EXPECT_EQ(shown.size(), frame.size());
            EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), c.shown);
        }
        EXPECT_FALSE(t.c().Image7->isHidden());
        EXPECT_FALSE(t.c().Image10->isHidden());
        EXPECT_FALSE(t.c().Image4[3].isHidden());
        const AnimationState& state = t.quarvel.Main().Animation();
        EXPECT_EQ(state.RunFlag[static_cast<std::size_t>(state.ViewId)], 0);
        EXPECT_TRUE(t.quarvel.Main().AnimationRunning());
    }
}

// A still picture that is cut short (read as a partly filled picture, its
// missing rows black), cannot be read, or is not of the frame's size gives
// way to the stored frame, without a word, as a missing one does.
TEST(PrintingTest, ADamagedStillGivesWayToTheStoredFrame) {
    enum class Damage { None, CutInItsRows, CutInItsHeader, OtherSize, NoPicture };
    struct Case {
        const char* what;
        Damage damage;
        bool fileUsed;
    };
    constexpr Case kCases[] = {
        {"a whole file of the frame's size", Damage::None, true},
        {"a file cut a third of the way through its rows", Damage::CutInItsRows, false},
        {"a file cut within its header", Damage::CutInItsHeader, false},
        {"a whole file of another size", Damage::OtherSize, false},
        {"a file that is no picture", Damage::NoPicture, false},
    };
    const QColor colour(200, 40, 40);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Printing t;
        t.quarvel.Files = lvx::DataFiles(t.folder.path());
        const QImage frame = StoredStill(t);
        ASSERT_FALSE(frame.isNull());
        const QString path = t.folder.filePath(QStringLiteral("pp0c.bmp"));
        const QSize size = c.damage == Damage::OtherSize ? frame.size() / 2 : frame.size();
        WriteStill(path, size, colour);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const qint64 whole = file.size();
        switch (c.damage) {
        case Damage::CutInItsRows:
            // As "head -c" leaves the shipped file: its header and a third of its rows.
            ASSERT_TRUE(file.resize(54 + (whole - 54) / 3 - 36));
            break;
        case Damage::CutInItsHeader:
            ASSERT_TRUE(file.resize(20));
            break;
        case Damage::NoPicture:
            ASSERT_TRUE(file.resize(0));
            ASSERT_EQ(file.write(QByteArray("not a picture\n").repeated(100)), 1400);
            break;
        case Damage::None:
        case Damage::OtherSize:
            break;
        }
        file.close();
        if (c.damage == Damage::CutInItsRows) {
            // The fault guarded against: the reader takes the cut file without a word.
            QImageReader reader(path);
            QImage partial;
            ASSERT_TRUE(reader.read(&partial));
            ASSERT_EQ(partial.size(), frame.size());
        }
        const QImage shown = PrintedStill(t);
        if (c.fileUsed) {
            EXPECT_EQ(shown.size(), frame.size());
            EXPECT_EQ(shown.pixelColor(0, 0), colour);
            EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), colour);
        } else {
            EXPECT_EQ(shown, frame);
        }
    }
}

// Whether a control was hidden while the print was made and shown again
// after it: its hide and show events against the print file.
struct PrintTimeWatch : QObject {
    PrintTimeWatch(QWidget& control, const QString& printFile)
        : control_(control), printFile_(printFile) {
        control.installEventFilter(this);
    }
    ~PrintTimeWatch() override { control_.removeEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        const bool printed = QFileInfo(printFile_).size() > 0;
        if (event->type() == QEvent::Hide && !printed) {
            hiddenBeforePrint = true;
        }
        if (event->type() == QEvent::Show && printed) {
            shownAfterPrint = true;
        }
        return false;
    }
    QWidget& control_;
    QString printFile_;
    bool hiddenBeforePrint = false;
    bool shownAfterPrint = false;
};

TEST(PrintingTest, AViewerPrintLeavesTheWindowsPrintButtonOffThePaper) {
    Printing t;
    t.openPeptide();
    QWidget& button = *t.c().Print_Doc;
    QTest::mouseDClick(&t.quarvel.Main().Client(), Qt::LeftButton, {}, QPoint(300, 20));
    ASSERT_FALSE(button.isHidden());
    t.click(*t.c().Image10);
    ASSERT_EQ(t.quarvel.Main().Animation().WhiteBackground, 1);
    const PrintTimeWatch watch(button, t.quarvel.PrintTo.pdfPath);
    t.click(*t.c().Image7);
    EXPECT_TRUE(t.printed());
    EXPECT_TRUE(watch.hiddenBeforePrint);
    EXPECT_TRUE(watch.shownAfterPrint);
    EXPECT_FALSE(button.isHidden());
    EXPECT_TRUE(t.dialogs.boxes.empty());
}

TEST(PrintingTest, AViewerPrintThatFailsSaysSoOnce) {
    Printing t;
    t.quarvel.PrintTo.pdfPath.clear();
    t.quarvel.PrintTo.printerName = QStringLiteral("lvx-no-such-printer");
    t.openPeptide();
    t.click(*t.c().Image10);
    t.quarvel.Main().Engine().SetStill(kPeptideView, true);
    t.click(*t.c().Image7);
    ASSERT_EQ(t.dialogs.boxes.size(), 1u);
    EXPECT_EQ(t.dialogs.boxes[0].text, QStringLiteral(" Printing could'nt be done "));
    EXPECT_FALSE(t.c().Image7->isHidden());
    EXPECT_TRUE(t.quarvel.Main().AnimationRunning());
}

} // namespace
