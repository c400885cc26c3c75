// The drawing surface the renderers know. The viewer draws onto a Qt raster
// picture; tests use a recording canvas.
#pragma once

#include "lorvane/model.h"

#include <optional>
#include <string>

namespace lvx {

enum class LineStyle { Solid, Dotted };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Repaint the whole picture with the back colour, then the background
    // picture when one is set.
    virtual void Clear() = 0;
    virtual OleColour BackColour() const = 0;
    virtual void SetBackColour(OleColour colour) = 0;

    virtual void Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
                      LineStyle style) = 0;
    // Outline always drawn; the fill only when given.
    virtual void Circle(double cx, double cy, double radius, OleColour outline, int width,
                        std::optional<OleColour> fill) = 0;
    // Text with a transparent background, its top-left corner at (x, y).
    virtual void Text(double x, double y, const std::string& text, OleColour colour) = 0;
};

} // namespace lvx
