// The drawing surface the renderers know. The viewer draws onto a Qt raster
// picture; tests use a recording canvas.
#pragma once

#include "lorvane/model.h"

#include <optional>
#include <string>

namespace lvx {

enum class LineStyle { Solid, Dotted };

// The box a text fills when drawn, in pixels.
struct TextExtent {
    double WidthPixels = 0.0;
    double HeightPixels = 0.0;
};

// No background picture: the box shows its back colour only.
inline constexpr int kNoBackgroundPicture = -1;

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;

    // Repaint the whole picture with the back colour, then the background
    // picture when one is set.
    virtual void Clear() = 0;
    // Replace the background picture by picture `bgrIndex` (0 to 4) of the
    // background holder, or by none for kNoBackgroundPicture, then Clear:
    // everything drawn before is gone. An index with no picture behind it
    // counts as none.
    virtual void ResetPicture(int bgrIndex) {
        SelectPicture(bgrIndex);
        Clear();
    }
    // The index of the background picture shown, kNoBackgroundPicture if none.
    int PictureIndex() const { return pictureIndex_; }
    virtual OleColour BackColour() const = 0;
    // Takes effect at the next Clear; what is drawn stays.
    virtual void SetBackColour(OleColour colour) = 0;

    // The box's fill colour: it lasts from one circle to the next, so an atom
    // the style table does not know keeps the previous atom's fill.
    OleColour FillColour() const { return fillColour_; }
    void SetFillColour(OleColour colour) { fillColour_ = colour; }

    // Width in whole pixels; a dotted line keeps its dots whatever the width.
    virtual void Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
                      LineStyle style) = 0;
    // Outline always drawn; the fill only when given.
    virtual void Circle(double cx, double cy, double radius, OleColour outline, int width,
                        std::optional<OleColour> fill) = 0;
    // Text at the current point (x, y), which is the top-left corner of the
    // text, in Arial 8.25 pt with a transparent background.
    virtual void Text(double x, double y, const std::string& text, OleColour colour) = 0;
    // The box Text fills with `text`, so that a renderer can centre a label on
    // a point. A canvas without font metrics gives the average character of
    // Arial 8.25 pt: 6 pixels wide, 11 high.
    virtual TextExtent TextSize(const std::string& text) const {
        return {6.0 * static_cast<double>(text.size()), 11.0};
    }

protected:
    // Whether the background holder has picture `index`; a canvas without a
    // holder has none and always shows its back colour.
    virtual bool HasBackgroundPicture(int /*index*/) const { return false; }
    void SelectPicture(int bgrIndex) {
        pictureIndex_ = HasBackgroundPicture(bgrIndex) ? bgrIndex : kNoBackgroundPicture;
    }

private:
    int pictureIndex_ = kNoBackgroundPicture;
    OleColour fillColour_ = 0;
};

} // namespace lvx
