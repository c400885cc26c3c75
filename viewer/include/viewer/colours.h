// The colour and background commands of the main window: the palette panel
// P_Clr_Holder with its 33 swatches, the RGB panel V_RGB_H, the colour items of
// the Options menu and the five background pictures. The main window owns one
// and connects its controls and menu items to these handlers.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lvxplatform/forms.h"
#include "viewer/lorvane_layout.h"
#include "viewer/palette.h"
#include "viewer/redraw.h"

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

namespace lvx::viewer {

class PictureCanvas;

// The text of one RGB box as a colour channel: read as a number, rounded to a
// whole number (halves to even), 256 to 32767 counting as 255. Text that is
// empty, not a number, negative or above 32767 keeps `previous`.
int ReadRgbChannel(const QString& text, int previous);

// The key code of Enter in a KeyDown handler.
inline constexpr int kEnterKeyCode = 13;

// What a swatch press colours, PaletteTarget's values.
enum class PaletteTarget : std::int16_t { Labels = 0, Molecule = 1, Planes = 2, Background = 3 };

class ColourCommands {
public:
    struct Parts {
        MoleculeModel& model;
        ViewHost& host;
        // Picture1's canvas, which holds the background pictures once made.
        PictureCanvas& canvas;
        forms::Dialogs& dialogs;
        // The window the message boxes belong to; its caption is their title.
        QWidget& window;
        // The palette, the RGB panel and their swatches and boxes.
        const MainControls& controls;
        // The window's repaint of what is shown.
        std::function<void(Repaint, Overlays)> redrawShown;
        // The molecule colour the red-green button gives back when the image
        // is switched off.
        OleColour& redGreenKeptColour;
    };

    explicit ColourCommands(Parts parts);

    // The Options menu
    void MlClr_Click();
    void LbClr_Click();
    void PbClr_Click();
    void ClPlt_Click();
    // The Background submenu opens.
    void BkGd_Click();
    void COL_RGB_Click();
    // Bgr1 to Bgr5: picture index 0 to 4.
    void Bgr_Click(int index);
    void Bk_Cl_Click();
    void Wt_Cl_Click();

    // The palette
    void P_Clr_MouseDown(int index);
    void P_Clr_Click(int index);
    // 1 when swatch k has Picture1's back colour (after saying so), else 0.
    int CheckBackgroundColour(int k);
    // The back colour of P_Clr(k).
    OleColour SwatchColour(int k) const;

    // The RGB panel
    void Do_color_Click();
    // Key code 13 (Enter) in any box applies the colour; other keys do nothing.
    void RGB_V_KeyDown(int index, int keyCode);

    // Holder_Bgr.BakImg(index), made the first time it is asked for.
    const QImage& BakImg(int index);
    bool BakImgMade(int index) const;

private:
    void showPalette(std::int16_t target, const QString& cpkCaption);
    void pressLabels(int index, OleColour c);
    void pressMolecule(int index, OleColour c);
    void pressPlanes(int index, OleColour c);
    void pressBackground(OleColour c);
    // The redraw dispatcher: the style, unless the red-green image is on, and
    // every overlay.
    void redraw();
    void setBackground(OleColour colour);
    void message(const QString& text);

    Parts parts_;
    const MainControls& ui_;
    // Holder_Bgr: the window that is never shown, holding the five pictures.
    std::array<QImage, 5> bakImg_{};
};

} // namespace lvx::viewer
