#include "tutorial/slides.h"

#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/parse.h"
#include "lorvane/transform.h"
#include "lvxplatform/raster_canvas.h"

#include <memory>

namespace tutorial {

std::array<QImage, 10> TurningSlides(std::string_view molText) {
    // The model holds the full atom table: too large for the stack.
    auto model = std::make_unique<lvx::MoleculeModel>();
    lvx::RasterCanvas canvas(kSlideSizePx, kSlideSizePx);
    lvx::CanvasHost host(canvas);
    model->View.HalfWidth = kSlideSizePx / 2;
    model->View.HalfHeight = kSlideSizePx / 2;
    model->Flags.BallsOn = 1;
    // The box shows the picture at a quarter of its size: thick bonds stay visible.
    model->Display.LineWidth = 4;
    model->Display.BallSize = 5;
    model->Text.MolText = std::string(molText);
    lvx::LoadMolecule(*model, host);
    std::array<QImage, 10> slides;
    model->View.RotAngle = 36.0;
    model->View.AxisX = 0;
    model->View.AxisY = 1;
    model->View.AxisZ = 0;
    for (QImage& slide : slides) {
        slide = canvas.Image().copy();
        lvx::RotateMolecule(*model, host);
    }
    return slides;
}

} // namespace tutorial
