// The label kinds of a tutorial page: the body, painted from the same line
// layout the overlay check reads, and the overlay labels laid over it.
#pragma once

#include "tutorial/page_overlays.h"

#include <QWidget>

#include <memory>

namespace tutorial {

class PageBody : public QWidget {
    Q_OBJECT
public:
    // laid: the page as LayOutPage laid it out. While the body's caption is
    // the page's own text it paints those lines; another caption is laid out
    // with the page's anchor widths.
    PageBody(const PageContent& page, std::shared_ptr<const PageLayout> laid,
             QWidget* parent = nullptr);
    QString Caption() const { return text_; }
    void SetCaption(const QString& text);

signals:
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::shared_ptr<const PageLayout> laid_;
    QString text_;
    std::vector<BodyLine> lines_;
};

class OverlayLabel : public QWidget {
    Q_OBJECT
public:
    // box: where the overlay's text goes in its page frame, from LayOutPage.
    // The label covers the whole pixels the box touches, and room for the
    // slant of italics; it paints its background over the box only.
    OverlayLabel(const Overlay& overlay, const QRectF& box, QWidget* parent = nullptr);
    const Overlay& Data() const { return overlay_; }
    QString Shown() const { return shown_; }
    const OverlayLook& Look() const { return look_; }

signals:
    void Click();
    void MouseMove();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Overlay overlay_;
    OverlayLook look_;
    QString shown_;
    // The box in the label's own pixels.
    QRectF box_;
};

} // namespace tutorial
