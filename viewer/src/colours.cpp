#include "viewer/colours.h"

#include "assets/backgrounds.h"
#include "lorvane/render.h"
#include "viewer/picture_canvas.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace lvx::viewer {

namespace {

const QString kBackgroundMessage =
    QStringLiteral("This is already the background colour \n\nChoose a different colour");
const QString kInUseMessage = QStringLiteral("This is already the Molecule, the Labels and/or\n"
                                             "the Peptide Plane colour\n\n\nChoose a different "
                                             "colour.");

constexpr int kMaxChannelText = 32767;
constexpr int kMaxChannel = 255;

unsigned channel(OleColour colour, int shift) {
    return (colour >> shift) & 0xFFu;
}

} // namespace

int ReadRgbChannel(const QString& text, int previous) {
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) {
        return previous;
    }
    const int rounded = forms::RoundHalfEven(std::clamp(value, -1.0, kMaxChannelText + 1.0));
    if (rounded < 0 || rounded > kMaxChannelText) {
        return previous;
    }
    return std::min(rounded, kMaxChannel);
}

ColourCommands::ColourCommands(Parts parts) : parts_(std::move(parts)), ui_(parts_.controls) {
    // Without a bevel "CPK" fits its 17-pixel swatch; the others keep theirs,
    // so the grey swatch stands out from the grey panel.
    ui_.P_Clr[kCpkSwatch]->SetBevelWidth(0);
    for (auto* box : ui_.RGB_V) {
        box->setAlignment(Qt::AlignCenter);
    }
}

// --- The Options menu --------------------------------------------------------------

void ColourCommands::showPalette(std::int16_t target, const QString& cpkCaption) {
    parts_.model.Colours.PaletteTarget = target;
    ui_.P_Clr[kCpkSwatch]->SetCaption(cpkCaption);
    ui_.P_Clr_Holder->raise();
    ui_.P_Clr_Holder->show();
}

void ColourCommands::MlClr_Click() {
    showPalette(static_cast<std::int16_t>(PaletteTarget::Molecule), QStringLiteral("CPK"));
}

void ColourCommands::LbClr_Click() {
    showPalette(static_cast<std::int16_t>(PaletteTarget::Labels), QString());
}

void ColourCommands::PbClr_Click() {
    showPalette(static_cast<std::int16_t>(PaletteTarget::Planes), QString());
}

void ColourCommands::ClPlt_Click() {
    showPalette(static_cast<std::int16_t>(PaletteTarget::Background), QString());
}

void ColourCommands::BkGd_Click() {
    ui_.P_Clr_Holder->hide();
}

void ColourCommands::COL_RGB_Click() {
    ui_.Do_color->SetLook(forms::Look::Raised);
    // In front of a pair panel that may have been raised since.
    ui_.V_RGB_H->raise();
    ui_.V_RGB_H->show();
    ui_.RGB_V[0]->setFocus();
}

const QImage& ColourCommands::BakImg(int index) {
    auto& picture = bakImg_[static_cast<std::size_t>(index)];
    if (picture.isNull()) {
        picture = assets::BackgroundPicture(index);
        parts_.canvas.Raster().SetBackgroundPicture(index, picture);
    }
    return picture;
}

bool ColourCommands::BakImgMade(int index) const {
    return index >= 0 && index < static_cast<int>(bakImg_.size()) &&
           !bakImg_[static_cast<std::size_t>(index)].isNull();
}

void ColourCommands::Bgr_Click(int index) {
    if (index < 0 || index >= assets::kBackgroundCount) {
        return;
    }
    auto& m = parts_.model;
    BakImg(index);
    m.Display.BgrIndex = static_cast<std::int16_t>(index);
    Canvas& picture = parts_.host.Picture1();
    picture.SetBackColour(rgbColour(0, 0, 0));
    picture.ResetPicture(index);
    m.Flags.MolReady = 1;
    redraw();
}

void ColourCommands::setBackground(OleColour colour) {
    Canvas& picture = parts_.host.Picture1();
    picture.SetBackColour(colour);
    picture.ResetPicture(kNoBackgroundPicture);
    parts_.model.Display.BgrIndex = -1;
}

void ColourCommands::Bk_Cl_Click() {
    setBackground(rgbColour(0, 0, 0));
    redraw();
}

void ColourCommands::Wt_Cl_Click() {
    setBackground(rgbColour(255, 255, 255));
    redraw();
}

// --- The palette -----------------------------------------------------------------------

OleColour ColourCommands::SwatchColour(int k) const {
    return ui_.P_Clr[static_cast<std::size_t>(k)]->BackColour();
}

void ColourCommands::message(const QString& text) {
    parts_.dialogs.MsgBox(&parts_.window, text, forms::MsgButtons::Ok, forms::MsgIcon::None,
                          parts_.window.windowTitle());
}

int ColourCommands::CheckBackgroundColour(int k) {
    if (SwatchColour(k) == parts_.host.Picture1().BackColour()) {
        message(kBackgroundMessage);
        return 1;
    }
    return 0;
}

void ColourCommands::P_Clr_MouseDown(int index) {
    if (index < 0 || index >= kSwatchCount) {
        return;
    }
    const OleColour c = SwatchColour(index);
    switch (static_cast<PaletteTarget>(parts_.model.Colours.PaletteTarget)) {
    case PaletteTarget::Labels:
        pressLabels(index, c);
        break;
    case PaletteTarget::Molecule:
        pressMolecule(index, c);
        break;
    case PaletteTarget::Planes:
        pressPlanes(index, c);
        break;
    case PaletteTarget::Background:
        pressBackground(c);
        break;
    }
}

void ColourCommands::P_Clr_Click(int) {
    ui_.P_Clr_Holder->hide();
}

void ColourCommands::redraw() {
    parts_.redrawShown(Repaint::StyleUnlessRedGreen, kAllOverlays);
}

void ColourCommands::pressLabels(int index, OleColour c) {
    auto& m = parts_.model;
    if (m.Flags.LabelsOn != 1) {
        return;
    }
    if (CheckBackgroundColour(index) == 1) {
        return;
    }
    m.Colours.LabelColour = c;
    // The whole molecule with its labels, in every style, until the next redraw.
    parts_.redrawShown(Repaint::Molecule, kAllOverlays);
}

void ColourCommands::pressMolecule(int index, OleColour c) {
    auto& m = parts_.model;
    if (CheckBackgroundColour(index) == 1) {
        return;
    }
    // While the red-green image is on it keeps its red and green: the choice
    // is the molecule's colour, and its colouring by element, once the image
    // is switched off.
    const bool redGreen = m.Flags.RedGreenOn == 1;
    OleColour& colour = redGreen ? parts_.redGreenKeptColour : m.Colours.MolColour;
    std::int16_t& byElement = redGreen ? m.Colours.SavedByElement : m.Colours.ByElement;
    colour = c;
    // The planes go over what the overlays left.
    constexpr Overlays kOverlaysThenPlanes{.PlanesOver = true};
    if (m.Flags.CaTraceOn() == 1) {
        // The trace is drawn in MolColour whatever ByElement says; the atom
        // styles go back to colours by element.
        byElement = 1;
        parts_.redrawShown(Repaint::CaTrace, kOverlaysThenPlanes);
    } else {
        byElement = index == kCpkSwatch ? 1 : 0;
        parts_.redrawShown(Repaint::Molecule, kOverlaysThenPlanes);
    }
}

void ColourCommands::pressPlanes(int index, OleColour c) {
    auto& m = parts_.model;
    if (m.Flags.PlanesOn() != 1) {
        return;
    }
    if (CheckBackgroundColour(index) == 1) {
        return;
    }
    m.Colours.PlaneColour = c;
    parts_.redrawShown(Repaint::Planes, kAllOverlays);
}

void ColourCommands::pressBackground(OleColour c) {
    const auto& m = parts_.model;
    const auto& colours = m.Colours;
    if (c == colours.MolColour || (c == colours.LabelColour && m.Flags.LabelsOn == 1) ||
        c == colours.PlaneColour) {
        message(kInUseMessage);
        return;
    }
    setBackground(c);
    redraw();
}

// --- The RGB panel -----------------------------------------------------------------------

void ColourCommands::Do_color_Click() {
    ui_.Do_color->SetLook(forms::Look::Pressed);
    ui_.V_RGB_H->hide();
    const OleColour previous = parts_.host.Picture1().BackColour();
    const auto read = [&](int box, int shift) {
        return static_cast<unsigned>(
            ReadRgbChannel(ui_.RGB_V[static_cast<std::size_t>(box)]->Text(),
                           static_cast<int>(channel(previous, shift))));
    };
    setBackground(rgbColour(read(0, 0), read(1, 8), read(2, 16)));
    redraw();
}

void ColourCommands::RGB_V_KeyDown(int, int keyCode) {
    if (keyCode == kEnterKeyCode) {
        Do_color_Click();
    }
}

} // namespace lvx::viewer
