#include "tutorial/page_widgets.h"

#include "tutorial/pictures.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace tutorial {

PageBody::PageBody(const PageContent& page, std::shared_ptr<const PageLayout> laid, QWidget* parent)
    : QWidget(parent), laid_(std::move(laid)) {
    setMouseTracking(true);
    setFont(BodyFont());
    using lvx::forms::TwipsToPixels;
    setGeometry(TwipsToPixels(kBodyLeftTwips), TwipsToPixels(BodyTopTwips(page)),
                TwipsToPixels(kBodyWidthTwips),
                TwipsToPixels(kPageHeightTwips) - TwipsToPixels(BodyTopTwips(page)));
}

void PageBody::SetCaption(const QString& text) {
    text_ = text;
    if (text_ == laid_->text) {
        lines_ = laid_->lines;
    } else {
        lines_ = LayoutBody(text_, font(), width(), lvx::forms::TwipsToPixels(kBodyLineTwips),
                            laid_->anchorWidthsPx);
    }
    update();
}

void PageBody::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(Qt::black);
    DrawBodyLines(p, lines_, QPointF(0.0, 0.0));
}

void PageBody::mouseMoveEvent(QMouseEvent*) {
    emit MouseMove();
}

void PageBody::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

OverlayLabel::OverlayLabel(const Overlay& overlay, const QRectF& box, QWidget* parent)
    : QWidget(parent), overlay_(overlay), look_(LookOf(overlay.kind)) {
    setMouseTracking(true);
    setFont(FontOf(look_));
    shown_ = ShownText(overlay);
    QRect place = box.toAlignedRect();
    if (look_.font.italic) {
        place.setRight(place.right() + 2);
    }
    setGeometry(place);
    box_ = box.translated(-place.topLeft());
    if (!look_.back.isValid()) {
        setAttribute(Qt::WA_TranslucentBackground);
    }
    switch (look_.pointer) {
    case OverlayPointer::PointingHand:
        setCursor(Qt::PointingHandCursor);
        break;
    case OverlayPointer::LightBulb:
        setCursor(LightBulbCursor());
        break;
    case OverlayPointer::Default:
        break;
    }
}

void OverlayLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (look_.back.isValid()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(box_, look_.back);
    }
    p.setFont(font());
    p.setPen(look_.fore);
    p.drawText(QPointF(box_.left(), box_.top() + QFontMetricsF(font()).ascent()), shown_);
}

void OverlayLabel::mouseMoveEvent(QMouseEvent*) {
    emit MouseMove();
}

void OverlayLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

} // namespace tutorial
