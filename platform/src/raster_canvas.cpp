#include "lvxplatform/raster_canvas.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPen>
#include <QStaticText>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

namespace lvx {

namespace {

// Arial 8.25 pt at 96 dots per inch.
constexpr int kLabelFontPixels = 11;
// Blank pixels around a ball or label drawn for the cache, so that no pixel
// is cut off.
constexpr int kStampMarginPixels = 2;

struct Segment {
    double X1;
    double Y1;
    double X2;
    double Y2;
};

bool IsFinite(const Segment& s) {
    return std::isfinite(s.X1) && std::isfinite(s.Y1) && std::isfinite(s.X2) && std::isfinite(s.Y2);
}

// A range of x, empty when Low > High.
struct Interval {
    double Low = -std::numeric_limits<double>::infinity();
    double High = std::numeric_limits<double>::infinity();

    bool Empty() const { return Low > High; }
    // Both ranges lie on one row of a convex shape, so the union is the span
    // from the lowest to the highest.
    void Join(const Interval& other) {
        if (other.Empty()) {
            return;
        }
        if (Empty()) {
            *this = other;
            return;
        }
        Low = std::min(Low, other.Low);
        High = std::max(High, other.High);
    }
};

// The x with Low <= Slope * x + b <= High, for one slope and many b.
struct LinearBound {
    LinearBound(double slope, double low, double high) : Low(low), High(high) {
        Inverse = slope == 0.0 ? 0.0 : 1.0 / slope;
    }
    void Keep(Interval& range, double b) const {
        if (Inverse == 0.0) {
            if (b < Low || b > High) {
                range = {1.0, 0.0};
            }
            return;
        }
        double from = (Low - b) * Inverse;
        double to = (High - b) * Inverse;
        if (from > to) {
            std::swap(from, to);
        }
        range.Low = std::max(range.Low, from);
        range.High = std::min(range.High, to);
    }

    double Low;
    double High;
    double Inverse;
};

// Where the row at height y crosses the disc of radius r around (cx, cy).
Interval DiscRow(double cx, double cy, double r, double y) {
    const double dy = y - cy;
    const double squared = r * r - dy * dy;
    if (squared < 0.0) {
        return {1.0, 0.0};
    }
    const double half = std::sqrt(squared);
    return {cx - half, cx + half};
}

// The part of segment s inside the band [left, right] x [top, bottom], none
// when it misses the band or a coordinate is not finite. A segment inside is
// returned as it is; a cut one keeps its direction (Liang-Barsky, in long
// double so that differences of huge coordinates neither overflow nor lose
// the direction; only for both ends astronomically far does rounding show).
std::optional<Segment> CutToBand(const Segment& s, double left, double top, double right,
                                 double bottom) {
    if (!IsFinite(s)) {
        return std::nullopt;
    }
    const auto inside = [&](double x, double y) {
        return x >= left && x <= right && y >= top && y <= bottom;
    };
    if (inside(s.X1, s.Y1) && inside(s.X2, s.Y2)) {
        return s;
    }
    using Wide = long double;
    const Wide x1 = s.X1;
    const Wide y1 = s.Y1;
    const Wide dx = static_cast<Wide>(s.X2) - x1;
    const Wide dy = static_cast<Wide>(s.Y2) - y1;
    Wide t0 = 0;
    Wide t1 = 1;
    const auto keep = [&](Wide p, Wide q) {
        if (p == 0) {
            return q >= 0;
        }
        const Wide r = q / p;
        if (p < 0) {
            if (r > t1) {
                return false;
            }
            t0 = std::max(t0, r);
        } else {
            if (r < t0) {
                return false;
            }
            t1 = std::min(t1, r);
        }
        return true;
    };
    if (!keep(-dx, x1 - left) || !keep(dx, right - x1) || !keep(-dy, y1 - top) ||
        !keep(dy, bottom - y1)) {
        return std::nullopt;
    }
    const auto along = [&](Wide t, Wide from, Wide d, double low, double high) {
        return std::clamp(static_cast<double>(from + t * d), low, high);
    };
    return Segment{along(t0, x1, dx, left, right), along(t0, y1, dy, top, bottom),
                   along(t1, x1, dx, left, right), along(t1, y1, dy, top, bottom)};
}

} // namespace

RasterCanvas::RasterCanvas(int widthPixels, int heightPixels)
    : image_(widthPixels, heightPixels, QImage::Format_RGB32), font_(QStringLiteral("Arial")) {
    font_.setPixelSize(kLabelFontPixels);
    font_.setStyleStrategy(QFont::NoAntialias);
    image_.fill(ToQColor(backColour_));
    const double baseline = QFontMetricsF(font_).ascent() + 0.5;
    labelRowShift_ = baseline - std::floor(baseline);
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
    const std::optional<Segment> cut =
        CutToBand({x1, y1, x2, y2}, -kGuardBandPixels, -kGuardBandPixels,
                  Width() + kGuardBandPixels, Height() + kGuardBandPixels);
    if (!cut) {
        return;
    }
    const int penWidth = std::clamp(width, 1, kMaxLineWidthPixels);
    if (style == LineStyle::Solid && penWidth > 1) {
        WideLine(cut->X1, cut->Y1, cut->X2, cut->Y2, penWidth, colour);
        return;
    }
    UsePen(colour, penWidth, style);
    Painter().drawLine(QPointF(cut->X1, cut->Y1), QPointF(cut->X2, cut->Y2));
}

// A wide solid line is every pixel whose centre lies within half the width
// of the segment: a band with round caps, as a wide pen draws it, filled row
// by row. The segment lies in the guard band, so every value fits an int.
void RasterCanvas::WideLine(double x1, double y1, double x2, double y2, int width,
                            OleColour colour) {
    Painter();
    const Segment s{x1, y1, x2, y2};
    const double r = width / 2.0;
    const double dx = s.X2 - s.X1;
    const double dy = s.Y2 - s.Y1;
    const double length = std::hypot(dx, dy);
    // A pixel is covered when its centre lies inside or on the lower or right
    // edge, so that a line on whole coordinates covers exactly its width.
    const int firstRow =
        std::max(0, static_cast<int>(std::floor(std::min(s.Y1, s.Y2) - r - 0.5)) + 1);
    const int lastRow =
        std::min(image_.height() - 1, static_cast<int>(std::floor(std::max(s.Y1, s.Y2) + r - 0.5)));
    if (firstRow > lastRow) {
        return;
    }
    const QRgb pixel = ToQColor(colour).rgb();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const int lastColumn = image_.width() - 1;
    // The band between the caps: 0 <= along <= length and |across| <= r,
    // both linear in x along a row.
    const double ux = length > 0.0 ? dx / length : 0.0;
    const double uy = length > 0.0 ? dy / length : 0.0;
    const LinearBound along{ux, 0.0, length};
    const LinearBound across{-uy, -r, r};
    for (int row = firstRow; row <= lastRow; ++row) {
        const double y = row + 0.5;
        Interval covered = DiscRow(s.X1, s.Y1, r, y);
        covered.Join(DiscRow(s.X2, s.Y2, r, y));
        if (length > 0.0) {
            Interval band;
            along.Keep(band, (y - s.Y1) * uy - s.X1 * ux);
            across.Keep(band, (y - s.Y1) * ux + s.X1 * uy);
            covered.Join(band);
        }
        if (covered.Empty()) {
            continue;
        }
        const int from = std::max(0, static_cast<int>(std::floor(covered.Low - 0.5)) + 1);
        const int to = std::min(lastColumn, static_cast<int>(std::floor(covered.High - 0.5)));
        if (from > to) {
            continue;
        }
        QRgb* line = reinterpret_cast<QRgb*>(bits + stride * row);
        std::fill(line + from, line + to + 1, pixel);
    }
}

void RasterCanvas::Circle(double cx, double cy, double radius, OleColour outline, int width,
                          std::optional<OleColour> fill) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(radius)) {
        return;
    }
    // A radius is a length: a negative one gives the circle of its size.
    radius = std::fabs(radius);
    if (radius > kMaxRadiusPixels) {
        return;
    }
    const int penWidth = std::clamp(width, 1, kMaxLineWidthPixels);
    const double reach = radius + penWidth + 1.0;
    if (cx + reach < 0.0 || cx - reach > Width() || cy + reach < 0.0 || cy - reach > Height()) {
        return;
    }
    // The bounding square in whole pixels, so that radii a fraction apart
    // (4.2 for hydrogen, 4.85 for carbon) still give balls of their own size.
    // The tests above keep every value well inside the range of int.
    const int left = static_cast<int>(std::lround(cx - radius));
    const int top = static_cast<int>(std::lround(cy - radius));
    const int right = static_cast<int>(std::lround(cx + radius));
    const int bottom = static_cast<int>(std::lround(cy + radius));
    const QRect box(left, top, right - left, bottom - top);
    if (fill && penWidth == 1 && box.width() >= 1 && box.height() >= 1 &&
        box.width() <= kMaxCachedBallPixels && box.height() <= kMaxCachedBallPixels) {
        Put(Ball({box.width(), box.height(), outline, *fill}), left, top);
        return;
    }
    QPainter& p = Painter();
    QPen pen(ToQColor(outline));
    pen.setWidth(penWidth);
    p.setPen(pen);
    pen_.reset();
    if (fill) {
        p.setBrush(ToQColor(*fill));
    } else {
        p.setBrush(Qt::NoBrush);
    }
    p.drawEllipse(box);
    p.setBrush(Qt::NoBrush);
}

void RasterCanvas::Text(double x, double y, const std::string& text, OleColour colour) {
    if (!std::isfinite(x) || !std::isfinite(y) || text.empty()) {
        return;
    }
    const Stamp& label = Label(text, colour);
    const QRect& box = label.Box;
    // Glyphs fall on the pixel their fractional position lies in, so the
    // column is the whole part; the row is rounded at the baseline.
    const double column = std::floor(x);
    const double row = std::floor(y + labelRowShift_);
    if (column + box.right() < -1.0 || column + box.left() > Width() || row + box.bottom() < -1.0 ||
        row + box.top() > Height()) {
        return;
    }
    Put(label, static_cast<int>(column), static_cast<int>(row));
}

QPainter& RasterCanvas::Painter() {
    if (!painter_) {
        painter_ = std::make_unique<QPainter>(&image_);
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painter_->setRenderHint(QPainter::TextAntialiasing, false);
        painter_->setFont(font_);
        pen_.reset();
    }
    return *painter_;
}

void RasterCanvas::EndPainting() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

void RasterCanvas::UsePen(OleColour colour, int width, LineStyle style) {
    QPainter& p = Painter();
    const PenKey key{colour, width, style};
    if (pen_ == key) {
        return;
    }
    p.setPen(PenFor(key));
    pen_ = key;
}

const QPen& RasterCanvas::PenFor(const PenKey& key) {
    for (const auto& [known, pen] : pens_) {
        if (known == key) {
            return pen;
        }
    }
    if (pens_.size() >= kPenCacheLimit) {
        pens_.clear();
    }
    QPen pen(ToQColor(key.Colour));
    pen.setWidth(key.Width);
    // Thick lines end in round caps, so bond halves meet without a gap.
    pen.setCapStyle(key.Width > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (key.Style == LineStyle::Dotted) {
        pen.setStyle(Qt::DotLine);
        pen.setCapStyle(Qt::FlatCap);
    }
    pens_.emplace_back(key, std::move(pen));
    return pens_.back().second;
}

std::size_t RasterCanvas::BallKeyHash::operator()(const BallKey& key) const {
    std::size_t h =
        static_cast<std::size_t>(key.Width) * 131u + static_cast<std::size_t>(key.Height);
    h = h * 1000003u ^ key.Outline;
    return h * 1000003u ^ key.Fill;
}

std::size_t RasterCanvas::LabelKeyHash::operator()(const LabelKey& key) const {
    return std::hash<std::string>{}(key.Text) * 1000003u ^ key.Colour;
}

const RasterCanvas::Stamp& RasterCanvas::Ball(const BallKey& key) {
    auto found = balls_.find(key);
    if (found != balls_.end()) {
        return found->second;
    }
    if (balls_.size() >= kBallCacheLimit) {
        balls_.clear();
    }
    // Drawn as a circle is drawn directly, so the stamp is the ball's pixels
    // exactly.
    QImage ball(key.Width + 1 + 2 * kStampMarginPixels, key.Height + 1 + 2 * kStampMarginPixels,
                QImage::Format_ARGB32_Premultiplied);
    ball.fill(Qt::transparent);
    {
        QPainter p(&ball);
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(ToQColor(key.Outline));
        pen.setWidth(1);
        p.setPen(pen);
        p.setBrush(ToQColor(key.Fill));
        p.drawEllipse(QRect(kStampMarginPixels, kStampMarginPixels, key.Width, key.Height));
    }
    return balls_.emplace(key, StampOf(ball, QPoint(kStampMarginPixels, kStampMarginPixels)))
        .first->second;
}

const RasterCanvas::Stamp& RasterCanvas::Label(const std::string& text, OleColour colour) {
    LabelKey key{text, colour};
    auto found = labels_.find(key);
    if (found != labels_.end()) {
        return found->second;
    }
    if (labels_.size() >= kLabelCacheLimit) {
        labels_.clear();
    }
    const QString shown = QString::fromStdString(text);
    QStaticText laidOut(shown);
    laidOut.setTextFormat(Qt::PlainText);
    laidOut.prepare(QTransform(), font_);
    // Room for every glyph, including parts left of the current point or
    // below the line.
    const QFontMetrics metrics(font_);
    const QRect ink = metrics.boundingRect(shown);
    const int ascent = metrics.ascent();
    const int originX = kStampMarginPixels + std::max(0, -ink.left());
    const int originY = kStampMarginPixels + std::max(0, -(ascent + ink.top()));
    const int right = std::max({metrics.horizontalAdvance(shown), ink.right() + 1,
                                static_cast<int>(std::ceil(laidOut.size().width()))});
    const int bottom = std::max({metrics.height(), ascent + ink.bottom() + 1,
                                 static_cast<int>(std::ceil(laidOut.size().height()))});
    QImage picture(originX + right + kStampMarginPixels, originY + bottom + kStampMarginPixels,
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(font_);
        p.setPen(ToQColor(colour));
        p.drawStaticText(QPointF(originX, originY), laidOut);
    }
    return labels_.emplace(std::move(key), StampOf(picture, QPoint(originX, originY)))
        .first->second;
}

RasterCanvas::Stamp RasterCanvas::StampOf(const QImage& picture, QPoint origin) {
    Stamp stamp;
    for (int y = 0; y < picture.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int x = 0;
        while (x < picture.width()) {
            if (qAlpha(line[x]) == 0) {
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < picture.width() && qAlpha(line[end]) != 0) {
                ++end;
            }
            stamp.Spans.push_back({x - origin.x(), y - origin.y(), end - x, stamp.Pixels.size()});
            // Stored opaque, as the picture's pixels are.
            for (int i = x; i < end; ++i) {
                stamp.Pixels.push_back(line[i] | 0xFF000000u);
            }
            stamp.Box |= QRect(x - origin.x(), y - origin.y(), end - x, 1);
            x = end;
        }
    }
    return stamp;
}

void RasterCanvas::Put(const Stamp& stamp, int x, int y) {
    Painter();
    const int width = image_.width();
    const int height = image_.height();
    uchar* bits = image_.bits();
    const qsizetype stride = image_.bytesPerLine();
    const QRgb* pixels = stamp.Pixels.data();
    for (const Span& span : stamp.Spans) {
        const int row = y + span.Y;
        if (row < 0 || row >= height) {
            continue;
        }
        const int start = x + span.X;
        const int from = std::max(start, 0);
        const int to = std::min(start + span.Length, width);
        if (from >= to) {
            continue;
        }
        QRgb* line = reinterpret_cast<QRgb*>(bits + stride * row);
        std::copy(pixels + span.First + (from - start), pixels + span.First + (to - start),
                  line + from);
    }
}

} // namespace lvx
