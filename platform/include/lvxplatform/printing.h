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

// The failure of a print with no picture or no window.
inline constexpr const char* kNothingToPrint = "nothing to print";

// Whether the system names a default printer.
bool HasDefaultPrinter();

// The picture on one page at the top-left corner of the printable area,
// scaled to the printable width (or height, for a picture taller than the
// page) keeping its shape. Fails when there is no printer, when the queue is
// stopped or does not accept jobs, and when the print server refuses the
// job; a job the server took and a printer then fails on is not seen.
Status PrintImage(const QImage& picture, const PrintTarget& target = {});

// The window's client area as it is drawn, printed as PrintImage prints.
Status PrintWidget(QWidget* window, const PrintTarget& target = {});

} // namespace lvx::printing
