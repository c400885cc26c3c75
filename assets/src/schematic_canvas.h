// The surface the schematic models are drawn on: what the engine's styled
// renderer asks for, drawn with the look of a teaching picture. Lines and
// balls are antialiased, a filled circle is a ball lit from the upper left,
// and labels are bold (a lone character, a charge sign, larger).
#pragma once

#include "lorvane/canvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <memory>
#include <optional>
#include <string>

namespace lvx::assets::detail {

class SchematicCanvas final : public Canvas {
public:
    SchematicCanvas(int widthPixels, int heightPixels);
    ~SchematicCanvas() override;
    SchematicCanvas(const SchematicCanvas&) = delete;
    SchematicCanvas& operator=(const SchematicCanvas&) = delete;

    // The picture as drawn so far.
    const QImage& Image();

    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    void Clear() override;
    OleColour BackColour() const override { return backColour_; }
    void SetBackColour(OleColour colour) override { backColour_ = colour; }
    void Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
              LineStyle style) override;
    void Circle(double cx, double cy, double radius, OleColour outline, int width,
                std::optional<OleColour> fill) override;
    // The text's top edge is the top of its capitals, so that a label
    // centred by TextSize sits on its point.
    void Text(double x, double y, const std::string& text, OleColour colour) override;
    TextExtent TextSize(const std::string& text) const override;

private:
    QPainter& Painter();
    const QFont& FontFor(const QString& text) const;
    const QFontMetricsF& MetricsFor(const QString& text) const;

    QImage image_;
    std::unique_ptr<QPainter> painter_;
    OleColour backColour_ = 0;
    QFont labelFont_;
    QFont signFont_;
    QFontMetricsF labelMetrics_;
    QFontMetricsF signMetrics_;
};

} // namespace lvx::assets::detail
