// Picture1's canvas: the raster canvas the renderers draw on, shown by the
// picture box. The first primitive after the box last showed the picture asks
// for one repaint; the rest of the frame rides on it, so a drawing of hundreds
// of items costs one update call. A caller that must show a stage at once
// (the residue builder) repaints the box itself.
#pragma once

#include "lvxplatform/forms.h"
#include "lvxplatform/raster_canvas.h"

namespace lvx::viewer {

class PictureCanvas : public Canvas {
public:
    // The canvas takes the box's size and becomes what the box shows.
    explicit PictureCanvas(forms::PictureBox& box);

    RasterCanvas& Raster() { return raster_; }
    const QImage& Image() { return raster_.Image(); }

    int Width() const override { return raster_.Width(); }
    int Height() const override { return raster_.Height(); }
    void Clear() override;
    void ResetPicture(int bgrIndex) override;
    OleColour BackColour() const override { return raster_.BackColour(); }
    void SetBackColour(OleColour colour) override;
    void Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
              LineStyle style) override;
    void Circle(double cx, double cy, double radius, OleColour outline, int width,
                std::optional<OleColour> fill) override;
    void Text(double x, double y, const std::string& text, OleColour colour) override;

protected:
    // The raster canvas decides which pictures it holds; this canvas follows it.
    bool HasBackgroundPicture(int index) const override;

private:
    void Changed();

    forms::PictureBox& box_;
    RasterCanvas raster_;
    // A repaint has been asked for and the box has not shown the picture since.
    bool repaintPending_ = false;
};

} // namespace lvx::viewer
