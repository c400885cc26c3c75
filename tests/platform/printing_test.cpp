#include "lvxplatform/printing.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr QRgb kColours[] = {0xFFD21E1Eu, 0xFF1EB43Cu, 0xFF2846DCu, 0xFFF0D214u};

// Four quadrants of the test colours.
QImage QuadrantPicture() {
    QImage picture(200, 160, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(0, 0, 100, 80, QColor(kColours[0]));
    painter.fillRect(100, 0, 100, 80, QColor(kColours[1]));
    painter.fillRect(0, 80, 100, 80, QColor(kColours[2]));
    painter.fillRect(100, 80, 100, 80, QColor(kColours[3]));
    return picture;
}

class QuadrantWindow : public QWidget {
public:
    QuadrantWindow() { resize(200, 160); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, QuadrantPicture()); }
};

// The pages of a PDF drawn by poppler, or an empty list when it is missing.
std::vector<QImage> RenderPdf(const QString& pdf, const QString& folder) {
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftoppm.isEmpty()) {
        return {};
    }
    QProcess process;
    const QString prefix = folder + "/page";
    process.start(pdftoppm, {"-r", "48", "-png", pdf, prefix});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << "pdftoppm failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    std::vector<QImage> pages;
    for (const QString& name : QDir(folder).entryList({"page*.png"}, QDir::Files, QDir::Name)) {
        pages.push_back(QImage(folder + "/" + name).convertToFormat(QImage::Format_RGB32));
    }
    return pages;
}

void ExpectOnePageWithTheColours(const QString& pdf, const QString& folder) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed (poppler-utils, scripts/install-deps.sh test)";
    }
    const std::vector<QImage> pages = RenderPdf(pdf, folder);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages.front();
    std::map<QRgb, int> counts;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            ++counts[page.pixel(x, y)];
        }
    }
    // The picture fills the printable width: each quadrant is half of it.
    std::ostringstream common;
    for (const auto& [colour, count] : counts) {
        if (count > 500) {
            common << ' ' << QColor(colour).name().toStdString() << ':' << count;
        }
    }
    for (QRgb colour : kColours) {
        SCOPED_TRACE(QColor(colour).name().toStdString());
        EXPECT_GT(counts[colour], 1000) << "colours on the page:" << common.str();
    }
    // The picture stays at the top-left corner of the printable area.
    EXPECT_EQ(page.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(page.pixel(page.width() - 1, page.height() - 1), qRgb(255, 255, 255));
}

bool IsPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

TEST(PrintImage, ToAPdfFileGivesOnePageWithThePicture) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("picture.pdf");
    lvx::printing::PrintTarget target;
    target.pdfPath = pdf;
    const lvx::Status status = lvx::printing::PrintImage(QuadrantPicture(), target);
    ASSERT_TRUE(status.IsOk()) << status.Error();
    EXPECT_TRUE(IsPdf(pdf));
    ExpectOnePageWithTheColours(pdf, dir.path());
}

TEST(PrintWidget, ToAPdfFileGivesTheWindowAsShown) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("window.pdf");
    QuadrantWindow window;
    window.show();
    lvx::printing::PrintTarget target;
    target.pdfPath = pdf;
    const lvx::Status status = lvx::printing::PrintWidget(&window, target);
    ASSERT_TRUE(status.IsOk()) << status.Error();
    EXPECT_TRUE(IsPdf(pdf));
    ExpectOnePageWithTheColours(pdf, dir.path());
}

// The box of the pixels that are not white on the page.
QRect PrintedBox(const QImage& page) {
    QRect box;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255)) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST(PrintImage, APictureFillsThePrintableWidthKeepingItsShape) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("wide.pdf");
    lvx::printing::PrintTarget target;
    target.pdfPath = pdf;
    ASSERT_TRUE(lvx::printing::PrintImage(QuadrantPicture(), target).IsOk());
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    const std::vector<QImage> pages = RenderPdf(pdf, dir.path());
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages.front();
    const QRect box = PrintedBox(page);
    ASSERT_FALSE(box.isEmpty());
    // From margin to margin: the same white on both sides, most of the page.
    const int left = box.left();
    const int right = page.width() - 1 - box.right();
    EXPECT_LE(std::abs(left - right), 2) << left << " | " << right;
    EXPECT_GT(box.width(), page.width() * 8 / 10);
    // The picture's 200 x 160 shape, to a pixel or two of the page's raster.
    EXPECT_NEAR(static_cast<double>(box.width()) / box.height(), 200.0 / 160.0, 0.02);
    EXPECT_LT(box.bottom(), page.height() / 2 + box.height() / 2);
}

TEST(PrintImage, APictureLargerThanThePageIsMadeToFit) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("large.pdf");
    lvx::printing::PrintTarget target;
    target.pdfPath = pdf;
    ASSERT_TRUE(lvx::printing::PrintImage(QuadrantPicture().scaled(4000, 3200), target).IsOk());
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
        GTEST_SKIP() << "pdftoppm is not installed";
    }
    const std::vector<QImage> pages = RenderPdf(pdf, dir.path());
    ASSERT_EQ(pages.size(), 1u);
    // All four quadrants are on the page: the bottom-right one too (poppler's
    // downscaling may move a channel by a step or two).
    const QImage& page = pages.front();
    bool lastColourSeen = false;
    for (int y = 0; y < page.height() && !lastColourSeen; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QRgb pixel = page.pixel(x, y);
            if (std::abs(qRed(pixel) - qRed(kColours[3])) <= 2 &&
                std::abs(qGreen(pixel) - qGreen(kColours[3])) <= 2 &&
                std::abs(qBlue(pixel) - qBlue(kColours[3])) <= 2) {
                lastColourSeen = true;
                break;
            }
        }
    }
    EXPECT_TRUE(lastColourSeen);
}

TEST(PrintImage, FailuresAreReported) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QImage picture;
        lvx::printing::PrintTarget target;
    };
    lvx::printing::PrintTarget unwritable;
    unwritable.pdfPath = dir.filePath("missing/folder/page.pdf");
    lvx::printing::PrintTarget unknownQueue;
    unknownQueue.printerName = "lvx-no-such-printer";
    lvx::printing::PrintTarget pdf;
    pdf.pdfPath = dir.filePath("empty.pdf");
    const Case cases[] = {
        {"unwritable PDF folder", QuadrantPicture(), unwritable},
        {"unknown printer", QuadrantPicture(), unknownQueue},
        {"no picture", QImage(), pdf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const lvx::Status status = lvx::printing::PrintImage(c.picture, c.target);
        EXPECT_FALSE(status.IsOk());
        EXPECT_FALSE(status.Error().empty());
    }
    EXPECT_FALSE(lvx::printing::PrintWidget(nullptr, pdf).IsOk());
    EXPECT_FALSE(QFile::exists(pdf.pdfPath));
}

TEST(PrintImage, WithoutADefaultPrinterFails) {
    if (lvx::printing::HasDefaultPrinter()) {
        GTEST_SKIP() << "this machine has a default printer";
    }
    const lvx::Status status = lvx::printing::PrintImage(QuadrantPicture());
    EXPECT_FALSE(status.IsOk());
    EXPECT_EQ(status.Error(), "no default printer is installed");
    QuadrantWindow window;
    EXPECT_FALSE(lvx::printing::PrintWidget(&window).IsOk());
}

// Queues that refuse a job: named in LVX_TEST_REFUSING_QUEUES (separated by
// commas), for example after
//   scripts/install-deps.sh printer; cupsd
//   lpadmin -p lvx-reject -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd
//   cupsreject lvx-reject
//   lpadmin -p lvx-stopped -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_noopt.ppd
//   cupsdisable lvx-stopped
//   LVX_TEST_REFUSING_QUEUES=lvx-reject,lvx-stopped
TEST(PrintImage, AQueueThatRefusesTheJobIsAFailure) {
    const QString names = qEnvironmentVariable("LVX_TEST_REFUSING_QUEUES");
    if (names.isEmpty()) {
        GTEST_SKIP() << "LVX_TEST_REFUSING_QUEUES names no queue";
    }
    for (const QString& queue : names.split(',', Qt::SkipEmptyParts)) {
        SCOPED_TRACE(queue.toStdString());
        ASSERT_FALSE(QPrinterInfo::printerInfo(queue).isNull()) << "no such queue";
        lvx::printing::PrintTarget target;
        target.printerName = queue;
        const lvx::Status status = lvx::printing::PrintImage(QuadrantPicture(), target);
        EXPECT_FALSE(status.IsOk());
        EXPECT_NE(status.Error().find(queue.toStdString()), std::string::npos) << status.Error();
    }
}

// A real print job through a CUPS queue that writes PDF files (cups-pdf). It
// runs only where such a queue exists and the scheduler is up.
TEST(PrintImage, ThroughACupsPdfQueue) {
    QString queue;
    for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
        if (info.makeAndModel().contains("CUPS-PDF", Qt::CaseInsensitive)) {
            queue = info.printerName();
            break;
        }
    }
    if (queue.isEmpty()) {
        GTEST_SKIP() << "no cups-pdf print queue (cups, printer-driver-cups-pdf)";
    }
    const QString outputFolder = QDir::homePath() + "/PDF";
    const QString title = "lvx-print-" + QString::number(QDateTime::currentMSecsSinceEpoch());
    lvx::printing::PrintTarget target;
    target.printerName = queue;
    target.documentName = title;
    const lvx::Status status = lvx::printing::PrintImage(QuadrantPicture(), target);
    ASSERT_TRUE(status.IsOk()) << status.Error();
    // The queue writes the file when the job has gone through the filters.
    QString printed;
    const QString pattern = "*" + QString(title).replace('-', '?') + "*.pdf";
    QDeadlineTimer deadline(60000);
    while (printed.isEmpty() && !deadline.hasExpired()) {
        const QStringList found = QDir(outputFolder).entryList({pattern}, QDir::Files);
        if (!found.isEmpty()) {
            printed = outputFolder + "/" + found.front();
        } else {
            QThread::msleep(100);
        }
    }
    ASSERT_FALSE(printed.isEmpty())
        << "no " << pattern.toStdString() << " in " << outputFolder.toStdString();
    // The file may still be growing right after it appears.
    qint64 size = -1;
    while (size != QFile(printed).size() && !deadline.hasExpired()) {
        size = QFile(printed).size();
        QThread::msleep(200);
    }
    QTemporaryDir dir;
    ExpectOnePageWithTheColours(printed, dir.path());
    QFile::remove(printed);
}

} // namespace
