#include "viewer/picture_canvas.h"

namespace lvx::viewer {

PictureCanvas::PictureCanvas(forms::PictureBox& box)
    : box_(box), raster_(box.width(), box.height()) {
    box_.SetSource([this]() -> const QImage& {
        repaintPending_ = false;
        return raster_.Image();
    });
}

void PictureCanvas::Changed() {
    if (!repaintPending_) {
        repaintPending_ = true;
        box_.update();
    }
}

void PictureCanvas::Clear() {
    raster_.Clear();
    Changed();
}

void PictureCanvas::ResetPicture(int bgrIndex) {
    raster_.ResetPicture(bgrIndex);
    SelectPicture(bgrIndex);
    Changed();
}

bool PictureCanvas::HasBackgroundPicture(int index) const {
    return index != kNoBackgroundPicture && raster_.PictureIndex() == index;
}

void PictureCanvas::SetBackColour(OleColour colour) {
    raster_.SetBackColour(colour);
    box_.SetBackColour(colour);
}

void PictureCanvas::Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
                         LineStyle style) {
    raster_.Line(x1, y1, x2, y2, colour, width, style);
    Changed();
}

void PictureCanvas::Circle(double cx, double cy, double radius, OleColour outline, int width,
                           std::optional<OleColour> fill) {
    raster_.Circle(cx, cy, radius, outline, width, fill);
    Changed();
}

void PictureCanvas::Text(double x, double y, const std::string& text, OleColour colour) {
    raster_.Text(x, y, text, colour);
    Changed();
}

} // namespace lvx::viewer
