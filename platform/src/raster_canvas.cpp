#include "lvxplatform/raster_canvas.h"

#include <QPen>

#include <cmath>

namespace lvx {

namespace {

// Arial 8.25 pt at 96 dots per inch.
constexpr int kLabelFontPixels = 11;
// Laid-out texts kept at most; labels of one molecule need a few dozen.
constexpr std::size_t kTextCacheLimit = 4096;

} // namespace

QColor ToQColor(OleColour colour) {
    return QColor(static_cast<int>(colour & 0xFFu), static_cast<int>((colour >> 8) & 0xFFu),
                  static_cast<int>((colour >> 16) & 0xFFu));
}

OleColour FromQColor(const QColor& colour) {
    return rgbColour(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
                     static_cast<unsigned>(colour.blue()));
}

RasterCanvas::RasterCanvas(int widthPixels, int heightPixels)
    : image_(widthPixels, heightPixels, QImage::Format_RGB32), font_(QStringLiteral("Arial")) {
    font_.setPixelSize(kLabelFontPixels);
    font_.setStyleStrategy(QFont::NoAntialias);
    image_.fill(ToQColor(backColour_));
}

RasterCanvas::~RasterCanvas() {
    EndPainting();
}

void RasterCanvas::SetBackgroundPicture(int index, const QImage& picture) {
    if (index < 0 || index >= kBackgroundPictureCount) {
        return;
    }
    pictures_[static_cast<std::size_t>(index)] = picture;
}

const QImage& RasterCanvas::Image() {
    EndPainting();
    return image_;
}

int RasterCanvas::Width() const {
    return image_.width();
}

int RasterCanvas::Height() const {
    return image_.height();
}

void RasterCanvas::Clear() {
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(image_.rect(), ToQColor(backColour_));
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (PictureIndex() != kNoBackgroundPicture) {
        p.drawImage(0, 0, pictures_[static_cast<std::size_t>(PictureIndex())]);
    }
}

bool RasterCanvas::HasBackgroundPicture(int index) const {
    return index >= 0 && index < kBackgroundPictureCount &&
           !pictures_[static_cast<std::size_t>(index)].isNull();
}

OleColour RasterCanvas::BackColour() const {
    return backColour_;
}

void RasterCanvas::SetBackColour(OleColour colour) {
    backColour_ = colour;
}

void RasterCanvas::Line(double x1, double y1, double x2, double y2, OleColour colour, int width,
                        LineStyle style) {
    QPen pen(ToQColor(colour));
    pen.setWidth(width < 1 ? 1 : width);
    // Thick lines end in round caps as a wide pen of the old picture box did.
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (style == LineStyle::Dotted) {
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
    }
    QPainter& p = Painter();
    p.setPen(pen);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void RasterCanvas::Circle(double cx, double cy, double radius, OleColour outline, int width,
                          std::optional<OleColour> fill) {
    QPainter& p = Painter();
    QPen pen(ToQColor(outline));
    pen.setWidth(width < 1 ? 1 : width);
    p.setPen(pen);
    if (fill) {
        p.setBrush(ToQColor(*fill));
    } else {
        p.setBrush(Qt::NoBrush);
    }
    // The bounding square in whole pixels, so that radii a fraction apart
    // (4.2 for hydrogen, 4.85 for carbon) still give balls of their own size.
    const int left = static_cast<int>(std::lround(cx - radius));
    const int top = static_cast<int>(std::lround(cy - radius));
    const int right = static_cast<int>(std::lround(cx + radius));
    const int bottom = static_cast<int>(std::lround(cy + radius));
    p.drawEllipse(QRect(left, top, right - left, bottom - top));
    p.setBrush(Qt::NoBrush);
}

void RasterCanvas::Text(double x, double y, const std::string& text, OleColour colour) {
    const QStaticText& laidOut = StaticText(text);
    QPainter& p = Painter();
    p.setPen(ToQColor(colour));
    p.drawStaticText(QPointF(x, y), laidOut);
}

QPainter& RasterCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setFont(font_);
    }
    return *painter_;
}

void RasterCanvas::EndPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

const QStaticText& RasterCanvas::StaticText(const std::string& text) {
    auto found = texts_.find(text);
    if (found != texts_.end()) {
        return found->second;
    }
    if (texts_.size() >= kTextCacheLimit) {
        texts_.clear();
    }
    QStaticText laidOut(QString::fromStdString(text));
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.setPerformanceHint(QStaticText::AggressiveCaching);
    laidOut.prepare(QTransform(), font_);
    return texts_.emplace(text, std::move(laidOut)).first->second;
}

} // namespace lvx
