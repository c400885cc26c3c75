// Picture1's drawing surface: a QImage painted by QPainter, without
// antialiasing, in whole pixels.
#pragma once

#include "lorvane/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

namespace lvx {

class RasterCanvas final : public Canvas {
public:
    // Picture1 is 360 x 360 pixels inside its border.
    static constexpr int kPicture1SizePixels = 360;
    // Holder_Bgr.BakImg(0) to BakImg(4).
    static constexpr int kBackgroundPictureCount = 5;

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
    QPainter& Painter();
    void EndPainting();
    const QStaticText& StaticText(const std::string& text);

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::array<QImage, kBackgroundPictureCount> pictures_;
    OleColour backColour_ = rgbColour(0, 0, 0);
    QFont font_;
    // Atom labels repeat; laid-out text is kept per string.
    std::unordered_map<std::string, QStaticText> texts_;
};

QColor ToQColor(OleColour colour);
OleColour FromQColor(const QColor& colour);

} // namespace lvx
