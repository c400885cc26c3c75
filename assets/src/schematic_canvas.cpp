#include "schematic_canvas.h"

#include "lvxplatform/colour.h"
#include "shaded_ball.h"

#include <QPen>
#include <QPointF>

#include <cmath>

namespace lvx::assets::detail {

namespace {

constexpr int kLabelPixels = 14;
constexpr int kSignPixels = 22;

QFont boldArial(int pixels) {
    QFont font("Arial");
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}

bool finite(double a, double b) {
    return std::isfinite(a) && std::isfinite(b);
}

} // namespace

SchematicCanvas::SchematicCanvas(int widthPixels, int heightPixels)
    : image_(widthPixels, heightPixels, QImage::Format_RGB32), labelFont_(boldArial(kLabelPixels)),
      signFont_(boldArial(kSignPixels)), labelMetrics_(labelFont_), signMetrics_(signFont_) {
    image_.fill(ToQColor(backColour_));
}

SchematicCanvas::~SchematicCanvas() = default;

const QImage& SchematicCanvas::Image() {
    painter_.reset();
    return image_;
}

QPainter& SchematicCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, true);
    }
    return *painter_;
}

void SchematicCanvas::Clear() {
    painter_.reset();
    image_.fill(ToQColor(backColour_));
}

void SchematicCanvas::Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
                           LineStyle style) {
    if (!finite(x1, y1) || !finite(x2, y2)) {
        return;
    }
    const bool dotted = style == LineStyle::Dotted;
    QPainter& p = Painter();
    p.setPen(QPen(ToQColor(colour), width, dotted ? Qt::DotLine : Qt::SolidLine,
                  dotted ? Qt::FlatCap : Qt::RoundCap));
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void SchematicCanvas::Circle(double cx, double cy, double radius, OleColour outline, int width,
                             std::optional<OleColour> fill) {
    if (!finite(cx, cy) || !(radius >= 0.0)) {
        return;
    }
    QPainter& p = Painter();
    if (fill) {
        ShadedBall(p, QPointF(cx, cy), radius, ToQColor(*fill), QPen(ToQColor(outline), width));
        return;
    }
    p.setPen(QPen(ToQColor(outline), width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(cx, cy), radius, radius);
}

// A lone character is a charge sign: drawn larger.
const QFont& SchematicCanvas::FontFor(const QString& text) const {
    return text.size() == 1 ? signFont_ : labelFont_;
}

const QFontMetricsF& SchematicCanvas::MetricsFor(const QString& text) const {
    return text.size() == 1 ? signMetrics_ : labelMetrics_;
}

void SchematicCanvas::Text(double x, double y, const std::string& text, OleColour colour) {
    if (!finite(x, y)) {
        return;
    }
    const QString shown = QString::fromStdString(text);
    QPainter& p = Painter();
    p.setFont(FontFor(shown));
    p.setPen(ToQColor(colour));
    p.drawText(QPointF(x, y + MetricsFor(shown).ascent()), shown);
}

TextExtent SchematicCanvas::TextSize(const std::string& text) const {
    const QString shown = QString::fromStdString(text);
    const QFontMetricsF& metrics = MetricsFor(shown);
    return {metrics.horizontalAdvance(shown), metrics.ascent()};
}

} // namespace lvx::assets::detail
