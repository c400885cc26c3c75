// Picture1's drawing surface: a QImage painted by QPainter, without
// antialiasing, in whole pixels.
//
// Any coordinate is safe: items with a coordinate that is not a finite number
// are skipped, lines are cut to a guard band around the picture before they
// reach Qt, and balls and labels wholly outside the picture are skipped, so no
// value is ever converted to an integer it does not fit.
//
// Drawing one molecule repeats a few pens, balls and labels many times: the
// pen is changed only when it differs from the last one, and balls and labels
// are drawn from small images made once per size and colour (balls) and per
// text and colour (labels). The caches belong to the canvas and are bounded.
#pragma once

#include "lorvane/canvas.h"
#include "lvxplatform/colour.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QRgb>

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lvx {

class RasterCanvas final : public Canvas {
public:
    // Picture1 is 360 x 360 pixels inside its border.
    static constexpr int kPicture1SizePixels = 360;
    // Holder_Bgr.BakImg(0) to BakImg(4).
    static constexpr int kBackgroundPictureCount = 5;
    // Lines reach at most this far beyond the picture's edges; the part
    // beyond is cut off before drawing.
    static constexpr double kGuardBandPixels = 2048.0;
    // Wider pens are drawn this wide.
    static constexpr int kMaxLineWidthPixels = 1024;
    // Circles of a larger radius (or a negative one) are skipped.
    static constexpr double kMaxRadiusPixels = 65536.0;
    // Balls whose bounding square is at most this wide come from the cache.
    static constexpr int kMaxCachedBallPixels = 64;
    // Entries kept at most in each cache; a full cache starts afresh.
    static constexpr std::size_t kBallCacheLimit = 256;
    static constexpr std::size_t kLabelCacheLimit = 1024;
    static constexpr std::size_t kPenCacheLimit = 32;

    explicit RasterCanvas(int widthPixels = kPicture1SizePixels,
                          int heightPixels = kPicture1SizePixels);
    ~RasterCanvas() override;
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    // The pictures ResetPicture can put behind the molecule, drawn from the
    // top-left corner and clipped to the canvas. A null image empties a slot.
    void SetBackgroundPicture(int index, const QImage& picture);

    // The image as drawn so far; painting resumes at the next primitive.
    const QImage& Image();

    // Entries in the ball and label caches now.
    std::size_t CachedBallCount() const { return balls_.size(); }
    std::size_t CachedLabelCount() const { return labels_.size(); }

    int Width() const override;
    int Height() const override;
    void Clear() override;
    OleColour BackColour() const override;
    void SetBackColour(OleColour colour) override;
    void Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
              LineStyle style) override;
    void Circle(double cx, double cy, double radius, OleColour outline, int width,
                std::optional<OleColour> fill) override;
    void Text(double x, double y, const std::string& text, OleColour colour) override;

protected:
    bool HasBackgroundPicture(int index) const override;

private:
    struct PenKey {
        OleColour Colour;
        int Width;
        LineStyle Style;
        bool operator==(const PenKey&) const = default;
    };
    struct BallKey {
        int Width;
        int Height;
        OleColour Outline;
        OleColour Fill;
        bool operator==(const BallKey&) const = default;
    };
    struct BallKeyHash {
        std::size_t operator()(const BallKey& key) const;
    };
    struct LabelKey {
        std::string Text;
        OleColour Colour;
        bool operator==(const LabelKey&) const = default;
    };
    struct LabelKeyHash {
        std::size_t operator()(const LabelKey& key) const;
    };
    // A run of opaque pixels in one row, relative to the point the ball or
    // label is drawn at; its colours start at First in the stamp's Pixels.
    struct Span {
        int X;
        int Y;
        int Length;
        std::size_t First;
    };
    // The opaque pixels of a ball or label, and the box around them.
    struct Stamp {
        std::vector<Span> Spans;
        std::vector<QRgb> Pixels;
        QRect Box;
    };

    // The opaque pixels of picture, relative to origin.
    static Stamp StampOf(const QImage& picture, QPoint origin);

    QPainter& Painter();
    void EndPainting();
    void UsePen(OleColour colour, int width, LineStyle style);
    const QPen& PenFor(const PenKey& key);
    void WideLine(double x1, double y1, double x2, double y2, int width, OleColour colour);
    const Stamp& Ball(const BallKey& key);
    const Stamp& Label(const std::string& text, OleColour colour);
    void Put(const Stamp& stamp, int x, int y);

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    // The pen the painter holds, when it was set by Line.
    std::optional<PenKey> pen_;
    std::array<QImage, kBackgroundPictureCount> pictures_;
    OleColour backColour_ = rgbColour(0, 0, 0);
    QFont font_;
    // Labels stand on whole pixels: the current point is rounded so that the
    // text's baseline falls where it would for a point anywhere in the pixel.
    double labelRowShift_ = 0.0;
    // Pens of the colours in use, made once each.
    std::vector<std::pair<PenKey, QPen>> pens_;
    std::unordered_map<BallKey, Stamp, BallKeyHash> balls_;
    std::unordered_map<LabelKey, Stamp, LabelKeyHash> labels_;
};

} // namespace lvx
