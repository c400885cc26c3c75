#include "tutorial/page_widgets.h"

#include "tutorial/pictures.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace tutorial {

PageBody::PageBody(const PageContent& page, QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFont(BodyFont());
    using lvx::forms::TwipsToPixels;
    setGeometry(TwipsToPixels(kBodyLeftTwips), TwipsToPixels(BodyTopTwips(page)),
                TwipsToPixels(kBodyWidthTwips),
                TwipsToPixels(kPageHeightTwips) - TwipsToPixels(BodyTopTwips(page)));
}

void PageBody::SetCaption(const QString& text) {
    text_ = text;
    lines_ = LayoutBody(text_, font(), width(), lvx::forms::TwipsToPixels(kBodyLineTwips));
    update();
}

void PageBody::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    p.setPen(Qt::black);
    const double ascent = QFontMetricsF(font()).ascent();
    for (const BodyLine& line : lines_) {
        p.drawText(QPointF(0.0, line.topPx + ascent), line.text);
    }
}

void PageBody::mouseMoveEvent(QMouseEvent*) {
    emit MouseMove();
}

void PageBody::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit Click();
    }
}

OverlayLabel::OverlayLabel(const Overlay& overlay, QWidget* parent)
    : QWidget(parent), overlay_(overlay), look_(LookOf(overlay.kind)) {
    setMouseTracking(true);
    setFont(FontOf(look_));
    shown_ = ShownText(overlay);
    setGeometry(OverlayRectPx(overlay).toAlignedRect());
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
        p.fillRect(rect(), look_.back);
    }
    p.setFont(font());
    p.setPen(look_.fore);
    p.drawText(QPointF(0.0, QFontMetricsF(font()).ascent()), shown_);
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
