// Printing of the tutorial's windows: the "Print Document" buttons of the
// main, contents and front windows and the print icon of the viewers. Every
// print goes to the program's print target (the default printer, or a PDF
// file in tests) and a failure only shows its message.
#pragma once

#include <QString>

class QWidget;

namespace tutorial {

class Quarvel;

inline constexpr const char* kPrintFailedText =
    "Could'nt print.\nMake sure the printer is properly installed.";
inline constexpr const char* kViewerPrintFailedText = " Printing could'nt be done ";
// The peptide's fixed picture for printing, shipped beside the program.
inline constexpr const char* kPeptidePrintPicture = "pp0c.bmp";

// Prints the window's client area; false after showing the first message.
bool Print_Window(Quarvel& program, QWidget& window);
// Content's and QV_Front's button: hide it, then print the window.
void Print_Doc_Click(Quarvel& program, QWidget& window, QWidget& button);
// QV_main's button: the window print with the key panels hidden and the
// animation stopped.
void Main_Print_Doc_Click(Quarvel& program);
// The viewers' print icon Image7.
void Image7_Click(Quarvel& program);

} // namespace tutorial
