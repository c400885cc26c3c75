#include "lvxplatform/printing.h"

#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace lvx::printing {

namespace {

constexpr double kScreenDotsPerInch = 96.0;

std::unique_ptr<QPrinter> OpenPrinter(const PrintTarget& target, std::string& failure) {
    if (!target.pdfPath.isEmpty()) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target.pdfPath);
        return printer;
    }
    const QPrinterInfo info = target.printerName.isEmpty()
                                  ? QPrinterInfo::defaultPrinter()
                                  : QPrinterInfo::printerInfo(target.printerName);
    if (info.isNull()) {
        failure = target.printerName.isEmpty()
                      ? std::string("no default printer is installed")
                      : "no printer named " + target.printerName.toStdString();
        return nullptr;
    }
    auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    return printer;
}

} // namespace

bool HasDefaultPrinter() {
    return !QPrinterInfo::defaultPrinter().isNull();
}

Status PrintImage(const QImage& picture, const PrintTarget& target) {
    if (picture.isNull()) {
        return Status::Failure("nothing to print");
    }
    std::string failure;
    const std::unique_ptr<QPrinter> printer = OpenPrinter(target, failure);
    if (!printer) {
        return Status::Failure(failure);
    }
    printer->setDocName(target.documentName);
    printer->setFullPage(false);
    QPainter painter;
    if (!painter.begin(printer.get())) {
        return Status::Failure(target.pdfPath.isEmpty()
                                   ? std::string("the printer did not accept the job")
                                   : "cannot write " + target.pdfPath.toStdString());
    }
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    const double scale = printer->resolution() / kScreenDotsPerInch;
    QSizeF size(picture.width() * scale, picture.height() * scale);
    if (size.width() > page.width() || size.height() > page.height()) {
        size.scale(page.width(), page.height(), Qt::KeepAspectRatio);
    }
    // Thin lines and flat colours of the pictures suffer from JPEG in the job.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The painter's origin is already the corner of the printable area.
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        return Status::Failure("the printer did not accept the job");
    }
    return Status::Success();
}

Status PrintWidget(QWidget* window, const PrintTarget& target) {
    if (window == nullptr) {
        return Status::Failure("nothing to print");
    }
    return PrintImage(window->grab().toImage(), target);
}

} // namespace lvx::printing
