// What the engine asks of the window that owns it: the picture to draw on and
// the few controls a routine touches on its way.
#pragma once

#include "lorvane/canvas.h"

#include <string>

namespace lvx {

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // Picture1, the molecule picture.
    virtual Canvas& Picture1() = 0;

    // Hide the drive list of the floating file browser (end of a parse).
    virtual void HideDriveList() {}
    // Close the three floating option panels (BMusic.Click).
    virtual void ClosePanels() {}
    // Show the picture as it stands now, without running other events.
    virtual void RefreshPicture() {}
    // Bt3_Reset.Click, run by the atom placer after each reload.
    virtual void ResetButton() {}
    // ResetView's step 2: set the zoom, direction and pan bars to 0, 1, 0, 0;
    // each bar that changes runs its change handler at once.
    virtual void ResetViewBars() {}
    // VScroll1.Value = value: the direction bar's change handler runs at once,
    // nested, when the value changes.
    virtual void SetDirectionBar(int /*value*/) {}
    virtual void Beep() {}
    // The readout panel P_Dst_Show; measurements write it, a distance call
    // empties it first.
    virtual void SetReadout(const std::string& /*text*/) {}
    // PrepareNewMolecule's control steps: hide the file browser lists, give
    // P_Auto_Rotate its released look, show the four molecule lists.
    virtual void PrepareNewMoleculeControls() {}

    // The pair views: L_Img and R_Img each take a copy of Picture1's image as
    // it stands now.
    virtual void CopyPictureToLeftImage() {}
    virtual void CopyPictureToRightImage() {}
    // Back colours of the palette swatches that colour the red-green image,
    // P_Clr(21) and P_Clr(20), read at each use.
    virtual OleColour RedSwatchColour() { return rgbColour(255, 0, 0); }
    virtual OleColour GreenSwatchColour() { return rgbColour(0, 255, 0); }
};

// A host with nothing behind it but a canvas, for tools, tests and benchmarks.
class CanvasHost : public ViewHost {
public:
    explicit CanvasHost(Canvas& canvas) : canvas_(canvas) {}
    Canvas& Picture1() override { return canvas_; }

private:
    Canvas& canvas_;
};

} // namespace lvx
