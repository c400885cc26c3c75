#include "tutorial/printing.h"

#include "tutorial/windows.h"

#include "lvxplatform/printing.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <array>
#include <cstdlib>
#include <vector>

namespace tutorial {

namespace {

constexpr const char* kBoxTitle = "Quarvel";
// A BMP file's own header and the start of its picture header: up to the
// compression field.
constexpr int kBmpHeadBytes = 34;

void Message(Quarvel& program, QWidget* parent, const char* text) {
    program.Dialogs.MsgBox(parent, QString::fromLatin1(text), forms::MsgButtons::Ok,
                           forms::MsgIcon::None, QString::fromLatin1(kBoxTitle));
}

bool PrintClient(Quarvel& program, QWidget& window) {
    auto* form = qobject_cast<forms::FormWindow*>(&window);
    QWidget* client = form != nullptr ? &form->Client() : &window;
    return lvx::printing::PrintWidget(client, program.PrintTo).IsOk();
}

// The controls that stay off the paper of a viewer print: its buttons, and
// the window's print button when a double click has shown it.
std::array<QWidget*, 11> ViewerPrintHidden(const MainControls& c) {
    return {&c.Image3[3], &c.Image4[3],    &c.Image3[4],       &c.Image4[4],  c.Image7,   c.Image10,
            c.P_Waals,    c.Reset_Peptide, c.Reset_Zwitterion, c.Reset_Alpha, c.Print_Doc};
}

// Whether a BMP file holds all the pixel rows its header describes: a file
// cut short is read without any error, as a picture whose missing rows are
// black. A file of another kind is left to its reader.
bool HoldsAllItsRows(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(kBmpHeadBytes);
    if (!head.startsWith("BM")) {
        return true;
    }
    if (head.size() < kBmpHeadBytes) {
        return false;
    }
    const auto le32 = [&head](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto le16 = [&head](int at) { return qFromLittleEndian<quint16>(head.constData() + at); };
    const qint64 length = file.size();
    // Shorter than the length its own header gives (0 when left out): cut short.
    if (length < static_cast<qint64>(le32(2))) {
        return false;
    }
    const quint32 infoBytes = le32(14);
    const quint32 compression = infoBytes >= 40 ? le32(30) : 0;
    // Row lengths are known only for pixels stored as they are (plain or
    // with colour masks); packed rows have only the length checked above.
    if (compression != 0 && compression != 3 && compression != 6) {
        return true;
    }
    const qint64 width = infoBytes >= 40 ? static_cast<qint32>(le32(18)) : le16(18);
    const qint64 height = infoBytes >= 40 ? static_cast<qint32>(le32(22)) : le16(20);
    const qint64 bits = infoBytes >= 40 ? le16(28) : le16(24);
    const qint64 rows = std::abs(height);
    const qint64 pixelsAt = le32(10);
    if (length < pixelsAt) {
        return false;
    }
    // Each row is padded to a whole number of 32-bit words; compared by a
    // division, which a damaged header's sizes cannot overflow.
    const qint64 rowBytes = (std::abs(width) * bits + 31) / 32 * 4;
    return rows == 0 || rowBytes <= (length - pixelsAt) / rows;
}

// The peptide's one picture for the print: the shipped file when it is whole
// and of the frame's size, or else the same frame from the store, so that a
// print that is made is never reported as failed.
QImage PeptideStill(Quarvel& program) {
    const QImage frame =
        program.Main().Stores().Image(lvx::assets::StoreId::Peptide_Bond_IMGs, 0, true);
    const QString path = program.Files.Find(QString::fromLatin1(kPeptidePrintPicture));
    if (path.isEmpty() || !HoldsAllItsRows(path)) {
        return frame;
    }
    QImageReader reader(path);
    QImage still;
    if (!reader.read(&still) || still.size() != frame.size()) {
        return frame;
    }
    return still;
}

} // namespace

bool Print_Window(Quarvel& program, QWidget& window) {
    if (PrintClient(program, window)) {
        return true;
    }
    Message(program, &window, kPrintFailedText);
    return false;
}

void Print_Doc_Click(Quarvel& program, QWidget& window, QWidget& button) {
    button.hide();
    Print_Window(program, window);
}

void Main_Print_Doc_Click(Quarvel& program) {
    QV_main& main = program.Main();
    const MainControls& c = main.Controls();
    c.P_Key->hide();
    c.P_Go_Back->hide();
    main.Stop_Timer1();
    QWidget& button = *c.Print_Doc;
    button.hide();
    if (Print_Window(program, main)) {
        button.show();
        main.Start_Timer1();
    }
}

void Image7_Click(Quarvel& program) {
    QV_main& main = program.Main();
    if (main.Animation().WhiteBackground != 1) {
        program.Dialogs.Beep();
        main.Start_Timer1();
        return;
    }
    main.Stop_Timer1();
    const MainControls& c = main.Controls();
    std::vector<QWidget*> hidden;
    for (QWidget* control : ViewerPrintHidden(c)) {
        if (!control->isHidden()) {
            hidden.push_back(control);
            control->hide();
        }
    }
    const AnimationState& state = main.Animation();
    auto& peptide = *c.IMG_PEPTIDE;
    if (state.StillFlag[static_cast<std::size_t>(kPeptideView)] && !peptide.isHidden()) {
        peptide.SetPicture(PeptideStill(program));
    }
    main.Engine().SetRunFlag(state.ViewId, 0);
    if (!PrintClient(program, main)) {
        Message(program, &main, kViewerPrintFailedText);
    }
    for (QWidget* control : hidden) {
        control->show();
    }
    main.Start_Timer1();
}

} // namespace tutorial
