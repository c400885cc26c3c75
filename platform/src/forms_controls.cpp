#include "lvxplatform/forms.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace lvx::forms {

MouseArgs MouseArgsOf(const QMouseEvent& event, bool heldButtons) {
    const QPointF p = event.position();
    return {heldButtons ? ButtonCode(event.buttons()) : ButtonCode(event.button()),
            ShiftCode(event.modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y())};
}

// --- ClickTracker ----------------------------------------------------------

void ClickTracker::Press(const QMouseEvent& event) {
    armed_ = buttons_.testFlag(event.button());
}

bool ClickTracker::Release(const QMouseEvent& event, const QRect& area) {
    return ReleaseAnywhere(event) && area.contains(event.position().toPoint());
}

bool ClickTracker::ReleaseAnywhere(const QMouseEvent& event) {
    const bool click = armed_ && buttons_.testFlag(event.button());
    armed_ = false;
    return click;
}

bool ClickTracker::DoubleClick(const QMouseEvent& event) {
    if (doubleClickEndsPress_) {
        armed_ = false;
    }
    return event.button() == Qt::LeftButton;
}

namespace {

template <typename Signal, typename Widget>
void forwardMouse(Widget* widget, Signal signal, QMouseEvent* event, bool heldButtons) {
    const MouseArgs a = MouseArgsOf(*event, heldButtons);
    emit(widget->*signal)(a.button, a.shift, a.x, a.y);
}

void drawBevel(QPainter& painter, const QRect& rect, Look look, int width) {
    if (look == Look::Flat || width <= 0) {
        return;
    }
    const QColor light = ToQColor(kButtonHighlight);
    const QColor dark = ToQColor(kButtonShadow);
    const QColor topLeft = look == Look::Raised ? light : dark;
    const QColor bottomRight = look == Look::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        const QRect r = rect.adjusted(i, i, -i, -i);
        painter.setPen(topLeft);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(bottomRight);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    }
}

Qt::Alignment qtAlign(Align align) {
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Align::LeftTop:
        return Qt::AlignLeft | Qt::AlignTop;
    case Align::CentreTop:
        return Qt::AlignHCenter | Qt::AlignTop;
    case Align::CentreBottom:
        return Qt::AlignHCenter | Qt::AlignBottom;
    case Align::Centre:
        break;
    }
    return Qt::AlignCenter;
}

void drawCaption(QPainter& painter, const QRect& rect, const QString& caption, Qt::Alignment align,
                 const QColor& colour, bool enabled) {
    const int flags = static_cast<int>(align) | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (!enabled) {
        // Etched: a white copy one pixel down and right under the grey text.
        painter.setPen(ToQColor(kButtonHighlight));
        painter.drawText(rect.translated(1, 1), flags, caption);
        painter.setPen(ToQColor(kButtonShadow));
    } else {
        painter.setPen(colour);
    }
    painter.drawText(rect, flags, caption);
}

} // namespace

// --- ThreedPanel -----------------------------------------------------------

ThreedPanel::ThreedPanel(QWidget* parent) : ClickingControl(parent) {
    setMouseTracking(true);
}

void ThreedPanel::SetCaption(const QString& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        update();
    }
}

int ThreedPanel::CaptionWidth(const QFont& font) const {
    return QFontMetrics(font).horizontalAdvance(caption_) + 2 * captionInset();
}

void ThreedPanel::SetLook(Look look) {
    if (look_ != look) {
        look_ = look;
        update();
    }
}

void ThreedPanel::SetBevelWidth(int pixels) {
    bevelWidth_ = pixels;
    update();
}

void ThreedPanel::SetAlignment(Align align) {
    align_ = align;
    update();
}

void ThreedPanel::SetBackColour(OleColour oleColour) {
    back_ = oleColour;
    update();
}

void ThreedPanel::SetForeColour(OleColour oleColour) {
    fore_ = oleColour;
    update();
}

void ThreedPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(back_));
    drawBevel(painter, rect(), look_, bevelWidth_);
    if (!caption_.isEmpty()) {
        const int inset = captionInset();
        painter.setFont(font());
        drawCaption(painter, rect().adjusted(inset, inset - 1, -inset, -(inset - 1)), caption_,
                    qtAlign(align_), ToQColor(fore_), isEnabled());
    }
}

// --- ThreedCommand ---------------------------------------------------------

ThreedCommand::ThreedCommand(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void ThreedCommand::SetCaption(const QString& caption) {
    if (caption_ != caption) {
        caption_ = caption;
        update();
    }
}

void ThreedCommand::SetRestLook(Look look) {
    restLook_ = look == Look::Pressed ? Look::Raised : look;
    update();
}

Look ThreedCommand::CurrentLook() const {
    return click_.Held() && over_ ? Look::Pressed : restLook_;
}

void ThreedCommand::SetBackColour(OleColour oleColour) {
    back_ = oleColour;
    update();
}

void ThreedCommand::SetForeColour(OleColour oleColour) {
    fore_ = oleColour;
    update();
}

void ThreedCommand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(back_));
    const Look look = CurrentLook();
    // A dark outline round the bevel keeps a raised button distinct on grey.
    if (look != Look::Flat) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    drawBevel(painter, rect().adjusted(1, 1, -1, -1), look, 2);
    painter.setFont(font());
    const QRect text = look == Look::Pressed ? rect().translated(1, 1) : rect();
    drawCaption(painter, text.adjusted(3, 0, -3, 0), caption_, Qt::AlignCenter, ToQColor(fore_),
                isEnabled());
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}

void ThreedCommand::mousePressEvent(QMouseEvent* event) {
    click_.Press(*event);
    over_ = true;
    update();
    forwardMouse(this, &ThreedCommand::MouseDown, event, false);
}

void ThreedCommand::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        const bool inside = rect().contains(event->position().toPoint());
        if (inside != over_) {
            over_ = inside;
            update();
        }
    }
    forwardMouse(this, &ThreedCommand::MouseMove, event, true);
}

void ThreedCommand::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = click_.Release(*event, rect());
    update();
    forwardMouse(this, &ThreedCommand::MouseUp, event, false);
    if (click) {
        emit Click();
    }
}

void ThreedCommand::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click has come first and holds the look.
    if (click_.DoubleClick(*event)) {
        emit DblClick();
    }
}

void ThreedCommand::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// --- ThreedFrame -----------------------------------------------------------

ThreedFrame::ThreedFrame(QWidget* parent) : ClickingControl(parent) {
    setMouseTracking(true);
}

void ThreedFrame::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

void ThreedFrame::SetBackColour(OleColour oleColour) {
    back_ = oleColour;
    update();
}

void ThreedFrame::SetForeColour(OleColour oleColour) {
    fore_ = oleColour;
    update();
}

void ThreedFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(back_));
    painter.setFont(font());
    const int textHeight = painter.fontMetrics().height();
    const int top = caption_.isEmpty() ? 0 : textHeight / 2;
    // Etched rectangle: a shadow line with a highlight line inside it.
    const QRect frame = rect().adjusted(0, top, -2, -2);
    painter.setPen(ToQColor(kButtonShadow));
    painter.drawRect(frame);
    painter.setPen(ToQColor(kButtonHighlight));
    painter.drawRect(frame.translated(1, 1));
    if (!caption_.isEmpty()) {
        const int width = painter.fontMetrics().horizontalAdvance(caption_) + 4;
        const QRect text(6, 0, width, textHeight);
        painter.fillRect(text, ToQColor(back_));
        drawCaption(painter, text, caption_, Qt::AlignCenter, ToQColor(fore_), isEnabled());
    }
}

// --- CommandButton ---------------------------------------------------------

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setMouseTracking(true);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::mousePressEvent(QMouseEvent* event) {
    forwardMouse(this, &CommandButton::MouseDown, event, false);
    QPushButton::mousePressEvent(event);
}

void CommandButton::mouseMoveEvent(QMouseEvent* event) {
    forwardMouse(this, &CommandButton::MouseMove, event, true);
    QPushButton::mouseMoveEvent(event);
}

// --- Label -----------------------------------------------------------------

Label::Label(QWidget* parent) : ClickingControl(parent) {
    setMouseTracking(true);
    setWordWrap(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
}

void Label::SetAlignment(Align align) {
    switch (align) {
    case Align::Left:
    case Align::LeftTop:
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        break;
    case Align::Centre:
    case Align::CentreTop:
    case Align::CentreBottom:
        setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        break;
    case Align::Right:
        setAlignment(Qt::AlignRight | Qt::AlignTop);
        break;
    }
}

void Label::SetBackColour(OleColour oleColour) {
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(oleColour));
    setPalette(p);
}

void Label::SetForeColour(OleColour oleColour) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, ToQColor(oleColour));
    setPalette(p);
}

void Label::SetTransparent(bool transparent) {
    setAutoFillBackground(!transparent);
}

// --- ImageBox --------------------------------------------------------------

ImageBox::ImageBox(QWidget* parent) : ClickingControl(parent) {
    setMouseTracking(true);
}

void ImageBox::SetPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void ImageBox::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void ImageBox::SetBorder(bool border) {
    border_ = border;
    update();
}

void ImageBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!picture_.isNull()) {
        if (stretch_) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(inner, picture_);
        } else {
            painter.drawImage(inner.topLeft(), picture_);
        }
    }
    if (border_) {
        painter.setPen(Qt::black);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// --- PictureBox ------------------------------------------------------------

// Any button's press and release over the box is a click; the handlers decide
// what each button means. A double click takes its press, which then clicks
// no more.
PictureBox::PictureBox(QWidget* parent)
    : ClickingControl(parent, ClickTracker(Qt::AllButtons, true)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetBackColour(OleColour oleColour) {
    back_ = oleColour;
}

QImage& PictureBox::Image() {
    fitImage();
    return image_;
}

void PictureBox::fitImage() {
    if (image_.size() != size()) {
        QImage next(size(), QImage::Format_RGB32);
        next.fill(ToQColor(back_));
        if (!image_.isNull()) {
            QPainter painter(&next);
            painter.drawImage(0, 0, image_);
        }
        image_ = std::move(next);
    }
}

void PictureBox::Cls() {
    fitImage();
    image_.fill(ToQColor(back_));
    update();
}

void PictureBox::Refresh() {
    repaint();
}

void PictureBox::SetSource(std::function<const QImage&()> source) {
    source_ = std::move(source);
    update();
}

QImage PictureBox::Shown() const {
    return source_ ? source_() : image_;
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (source_) {
        painter.drawImage(0, 0, source_());
        return;
    }
    fitImage();
    painter.drawImage(0, 0, image_);
}

void PictureBox::resizeEvent(QResizeEvent*) {
    fitImage();
}

// --- ComboBox --------------------------------------------------------------

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    setInsertPolicy(QComboBox::NoInsert);
    setCurrentIndex(-1);
    setMaxVisibleItems(8);
    // A click or the tab key gives the focus, the wheel does not.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int) { emit Click(); });
}

void ComboBox::AddItem(const QString& item) {
    // Filling a list selects nothing: its text stays empty until a choice.
    const bool none = currentIndex() < 0;
    addItem(item);
    if (itemColour_) {
        setItemData(count() - 1, QBrush(*itemColour_), Qt::ForegroundRole);
    }
    if (none) {
        setCurrentIndex(-1);
    }
}

void ComboBox::SetForeColour(OleColour oleColour) {
    const QColor colour = ToQColor(oleColour);
    QPalette p = palette();
    p.setColor(QPalette::Text, colour);
    p.setColor(QPalette::ButtonText, colour);
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
    // The open list is drawn in the style's menu colours unless each item
    // carries its own.
    itemColour_ = colour;
    for (int i = 0; i < count(); ++i) {
        setItemData(i, QBrush(colour), Qt::ForegroundRole);
    }
}

void ComboBox::showPopup() {
    QAbstractItemView& list = *view();
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, list.sizeHintForIndex(model()->index(i, modelColumn())).width());
    }
    const int scrollBar =
        count() > maxVisibleItems() ? style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    list.setMinimumWidth(widest + scrollBar + 2 * list.frameWidth());
    QComboBox::showPopup();
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

void ComboBox::SetBackColour(OleColour oleColour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(oleColour));
    p.setColor(QPalette::Button, ToQColor(oleColour));
    setPalette(p);
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    emit GotFocus();
}

// --- TextBox ---------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    connect(this, &QLineEdit::textChanged, this, [this](const QString&) { emit Change(); });
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    emit GotFocus();
}

// --- TextArea --------------------------------------------------------------

TextArea::TextArea(QWidget* parent) : QPlainTextEdit(parent) {
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    viewport()->setMouseTracking(true);
    document()->setDocumentMargin(1);
}

void TextArea::SetText(const QString& text) {
    // Setting the same text again would move the user's scroll position.
    if (text != toPlainText()) {
        setPlainText(text);
    }
}

int TextArea::SelStart() const {
    return textCursor().selectionStart();
}

QString TextArea::SelText() const {
    // Qt marks paragraph ends in a selection with U+2029.
    return textCursor().selectedText().replace(QChar(0x2029), u'\n');
}

void TextArea::SetForeColour(std::uint32_t oleColour) {
    QPalette p = palette();
    p.setColor(QPalette::Text, ToQColor(oleColour));
    setPalette(p);
}

void TextArea::SetBackColour(std::uint32_t oleColour) {
    QPalette p = palette();
    p.setColor(QPalette::Base, ToQColor(oleColour));
    setPalette(p);
}

void TextArea::mousePressEvent(QMouseEvent* event) {
    click_.Press(*event);
    QPlainTextEdit::mousePressEvent(event);
}

void TextArea::mouseMoveEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseMoveEvent(event);
    forwardMouse(this, &TextArea::MouseMove, event, true);
}

void TextArea::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (click_.ReleaseAnywhere(*event)) {
        emit Click();
    }
}

void TextArea::keyPressEvent(QKeyEvent* event) {
    emit KeyDown(event->key(), ShiftCode(event->modifiers()));
    QPlainTextEdit::keyPressEvent(event);
}

void TextArea::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    emit GotFocus();
}

// --- ScrollBar -------------------------------------------------------------

ScrollBar::ScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
    // Without tracking a drag moves only the thumb; the value follows at the
    // release, which gives the one change event the handlers expect.
    setTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) { emit Change(); });
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int) {
        if (!settingFromCode_) {
            emit Scroll();
        }
    });
}

void ScrollBar::SetRange(int minimum, int maximum, int smallStep, int largeStep) {
    const QSignalBlocker quiet(this);
    setRange(minimum, maximum);
    setSingleStep(smallStep);
    setPageStep(largeStep);
}

void ScrollBar::SetValue(int value) {
    // QAbstractSlider emits valueChanged synchronously and only on a change;
    // a value set from code during a drag is a change, not a thumb move.
    const bool outer = settingFromCode_;
    settingFromCode_ = true;
    setValue(value);
    settingFromCode_ = outer;
}

void ScrollBar::focusInEvent(QFocusEvent* event) {
    QScrollBar::focusInEvent(event);
    emit GotFocus();
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        return;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        return;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        return;
    case Qt::Key_Home:
        triggerAction(SliderToMinimum);
        return;
    case Qt::Key_End:
        triggerAction(SliderToMaximum);
        return;
    default:
        QScrollBar::keyPressEvent(event);
    }
}

// --- LineShape -------------------------------------------------------------

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineShape::SetPoints(QPoint from, QPoint to) {
    const QRect box(std::min(from.x(), to.x()), std::min(from.y(), to.y()),
                    std::abs(from.x() - to.x()) + 1, std::abs(from.y() - to.y()) + 1);
    setGeometry(box);
    from_ = from - box.topLeft();
    to_ = to - box.topLeft();
    update();
}

void LineShape::SetColour(OleColour oleColour) {
    colour_ = oleColour;
    update();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(ToQColor(colour_));
    painter.drawLine(from_, to_);
}

} // namespace lvx::forms
