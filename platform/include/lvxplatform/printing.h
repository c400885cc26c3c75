// One-page printing of a picture or of a window as the screen shows it.
#pragma once

#include "lvxplatform/status.h"

#include <QImage>
#include <QString>

class QWidget;

namespace lvx::printing {

struct PrintTarget {
    // Empty: the default printer. Otherwise a PDF file written instead.
    QString pdfPath;
    // With no PDF file: this printer queue instead of the default printer.
    QString printerName;
    // The job's title in the print queue.
    QString documentName = QStringLiteral("Lorvane");
};

// Whether the system names a default printer.
bool HasDefaultPrinter();

// The picture on one page at the top-left corner of the printable area, one
// pixel to a 96th of an inch, made smaller to fit when it is larger than the
// page. Fails when there is no printer or the printer refuses the job.
Status PrintImage(const QImage& picture, const PrintTarget& target = {});

// The window's client area as it is drawn, printed as PrintImage prints.
Status PrintWidget(QWidget* window, const PrintTarget& target = {});

} // namespace lvx::printing
