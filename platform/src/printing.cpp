#include "lvxplatform/printing.h"

#include <QLibrary>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QWidget>

#include <memory>
#include <string>
#include <string_view>

namespace lvx::printing {

namespace {

constexpr double kScreenDotsPerInch = 96.0;

// The print server's own word on a queue and on the job just sent to it.
// Qt's print engine hands the page to the server through libcups but keeps
// neither the job number nor the server's answer: a queue that refuses the
// job looks like one that took it. Qt has already loaded libcups into the
// process where it prints this way, so the few calls needed are looked up
// there at run time; without libcups only Qt's own checks are made.
class PrintServer {
public:
    static const PrintServer& Get() {
        static const PrintServer server;
        return server;
    }

    // Why the server would not take a job for the queue now, or empty.
    std::string Refusal(const QString& queue) const {
        if (getNamedDest_ == nullptr) {
            return {};
        }
        Dest* dest = getNamedDest_(nullptr, queue.toLocal8Bit().constData(), nullptr);
        if (dest == nullptr) {
            return {};
        }
        std::string refusal;
        const char* accepting =
            getOption_("printer-is-accepting-jobs", dest->numOptions, dest->options);
        if (accepting != nullptr && std::string_view(accepting) == "false") {
            refusal = "the printer " + queue.toStdString() + " does not accept jobs";
        }
        freeDests_(1, dest);
        return refusal;
    }

    // The server's answer to the last request of this thread when it was an
    // error: the job Qt's engine sent as the painter ended. libcups keeps it
    // per thread, and Refusal's request set it afresh before.
    std::string LastFailure() const {
        if (lastError_ == nullptr) {
            return {};
        }
        constexpr int kFirstErrorStatus = 0x0400; // the IPP client and server errors
        if (lastError_() < kFirstErrorStatus) {
            return {};
        }
        const char* text = lastErrorString_ != nullptr ? lastErrorString_() : nullptr;
        return "the printer refused the job" +
               (text != nullptr && *text != '\0' ? std::string(": ") + text : std::string());
    }

private:
    // The public layout of libcups's destination and option records.
    struct Option {
        char* name;
        char* value;
    };
    struct Dest {
        char* name;
        char* instance;
        int isDefault;
        int numOptions;
        Option* options;
    };
    using GetNamedDest = Dest* (*)(void*, const char*, const char*);
    using GetOption = const char* (*)(const char*, int, Option*);
    using FreeDests = void (*)(int, Dest*);
    using LastError = int (*)();
    using LastErrorString = const char* (*)();

    PrintServer() : library_("cups", 2) {
        if (!library_.load()) {
            return;
        }
        getNamedDest_ = reinterpret_cast<GetNamedDest>(library_.resolve("cupsGetNamedDest"));
        getOption_ = reinterpret_cast<GetOption>(library_.resolve("cupsGetOption"));
        freeDests_ = reinterpret_cast<FreeDests>(library_.resolve("cupsFreeDests"));
        lastError_ = reinterpret_cast<LastError>(library_.resolve("cupsLastError"));
        lastErrorString_ =
            reinterpret_cast<LastErrorString>(library_.resolve("cupsLastErrorString"));
        if (getNamedDest_ == nullptr || getOption_ == nullptr || freeDests_ == nullptr ||
            lastError_ == nullptr) {
            getNamedDest_ = nullptr;
            lastError_ = nullptr;
        }
    }

    QLibrary library_;
    GetNamedDest getNamedDest_ = nullptr;
    GetOption getOption_ = nullptr;
    FreeDests freeDests_ = nullptr;
    LastError lastError_ = nullptr;
    LastErrorString lastErrorString_ = nullptr;
};

// The queue's name for the server: Qt names an instance after a slash.
QString queueOf(const QPrinterInfo& info) {
    return info.printerName().section(QLatin1Char('/'), 0, 0);
}

std::unique_ptr<QPrinter> OpenPrinter(const PrintTarget& target, std::string& failure,
                                      QString& queue) {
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
    // A stopped queue (disabled, or stopped by a failed job) would hold the
    // job without printing it.
    if (info.state() == QPrinter::Error) {
        failure = "the printer " + info.printerName().toStdString() + " is stopped";
        return nullptr;
    }
    queue = queueOf(info);
    failure = PrintServer::Get().Refusal(queue);
    if (!failure.empty()) {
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
        return Status::Failure(kNothingToPrint);
    }
    std::string failure;
    QString queue;
    const std::unique_ptr<QPrinter> printer = OpenPrinter(target, failure, queue);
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
    // The picture fills the printable width, or the height where it is
    // taller than the page, keeping its shape.
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    QSizeF size(picture.width(), picture.height());
    size.scale(page.width(), page.height(), Qt::KeepAspectRatio);
    // Thin lines and flat colours of the pictures suffer from JPEG in the job.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // Enlarged pixels stay sharp: a screen picture is made of them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The painter's origin is already the corner of the printable area.
    painter.drawImage(QRectF(QPointF(0, 0), size), picture);
    if (!painter.end() || printer->printerState() == QPrinter::Error) {
        return Status::Failure("the printer did not accept the job");
    }
    if (!queue.isEmpty()) {
        failure = PrintServer::Get().LastFailure();
        if (!failure.empty()) {
            return Status::Failure(failure);
        }
    }
    return Status::Success();
}

Status PrintWidget(QWidget* window, const PrintTarget& target) {
    if (window == nullptr) {
        return Status::Failure(kNothingToPrint);
    }
    return PrintImage(window->grab().toImage(), target);
}

} // namespace lvx::printing
