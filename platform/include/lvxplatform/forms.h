// The forms layer both programs build their windows with: twips units, the
// Threed look-alike panels, command buttons and frames, the relative scroll
// bar, picture and image boxes, labels, lists, message and input boxes, the
// beep, centring and fixed-size windows.
//
// A window describes its controls once, as a constexpr table of ControlSpec
// rows (kind, name, container, place in twips, caption, colours, font), and
// builds them with BuildControls. Handlers are then connected to the
// controls' signals, which carry these events:
//
//   Click()        button released over the control it was pressed on (or, for
//                  a list, an item chosen): ClickTracker's rule
//   DblClick()     second press of a double click, after its MouseDown; its
//                  release clicks again, except on a picture box
//   MouseDown(button, shift, x, y)   any press; x and y in pixels of the control
//   MouseMove(button, shift, x, y)   every move over the control, buttons held
//   MouseUp(button, shift, x, y)
//   Change()       (scroll bars) the value changed, by the user or by SetValue
//   Scroll()       (scroll bars) the thumb is being dragged
//   GotFocus()     the control received the keyboard focus
//
// Button is the mask of MouseButton values (1 left, 2 right, 4 middle), shift
// the mask of ShiftKey values (1 shift, 2 control, 4 alt).
//
// Modal prompts and the beep go through the Dialogs interface so windows can
// be driven headless in tests: QtDialogs shows real boxes, a test passes its
// own recording implementation.
#pragma once

#include "lvxplatform/colour.h"

#include <QComboBox>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

class QMenuBar;

namespace lvx::forms {

// ---------------------------------------------------------------------------
// Units

inline constexpr int kTwipsPerPixel = 15;

// Nearest whole number, halves to even: the rounding every twips conversion uses.
int RoundHalfEven(double value);
// Twips to pixels: divide by 15, nearest whole number, halves to even.
int TwipsToPixels(double twips);
// A rectangle in twips (left, top, width, height) as pixels, each part
// converted on its own.
QRect TwipsRect(int leftTwips, int topTwips, int widthTwips, int heightTwips);

// ---------------------------------------------------------------------------
// Colours and fonts

using lvx::FromQColor;
using lvx::OleColour;
using lvx::ToQColor;

// Not a colour: the control keeps the look's own colour.
inline constexpr OleColour kDefaultColour = 0xFFFFFFFFu;
// The layout tables' short name for rgbColour.
constexpr OleColour Rgb(unsigned r, unsigned g, unsigned b) {
    return lvx::rgbColour(r, g, b);
}

// The grey face of the 3D controls and their two bevel colours.
inline constexpr OleColour kButtonFace = Rgb(192, 192, 192);
inline constexpr OleColour kButtonShadow = Rgb(128, 128, 128);
inline constexpr OleColour kButtonHighlight = Rgb(255, 255, 255);

struct FontSpec {
    std::string_view family = {}; // empty: the container's font
    double points = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // Off where text is placed over other text by summed advances, so that
    // every run of the same letters has the same width.
    bool kerning = true;
};

// "MS Sans Serif" and "MS Serif" become Liberation Sans and Liberation Serif.
// Call once at program start, after the QApplication exists.
void InstallFontSubstitutions();
// The font at a pixel size of points x 96 / 72, so layouts in twips keep their
// proportions whatever the screen's DPI. "Symbol" becomes a serif face that
// has Greek letters; give its text through SymbolText.
QFont MakeFont(const FontSpec& desc);
// Latin letters as the Greek letters the Symbol font draws for them
// ("a" alpha, "b" beta, "f" phi, "j" the variant phi, ...).
QString SymbolText(std::string_view latin);
bool IsSymbolFamily(std::string_view family);
// A caption as a control in that font shows it: Greek for the Symbol face.
QString ShownCaption(const FontSpec& font, std::string_view caption);

// ---------------------------------------------------------------------------
// Mouse

enum MouseButton : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftKey : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };
int ButtonCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);

// The window pointers the programs use.
enum class MousePointer { Default = 0, Crosshair = 2, Hourglass = 11, PointingHand = 99 };
void ApplyPointer(QWidget& widget, MousePointer pointer);

// ---------------------------------------------------------------------------
// Controls

// The three looks of Threed panels and buttons.
enum class Look { Raised, Pressed, Flat };

// Caption placement: left, centre or right of the middle line, or at the top
// or bottom edge for the *Top and *Bottom values. Labels always start at the top.
enum class Align { Left, Centre, Right, LeftTop, CentreTop, CentreBottom };

// The press-and-release rule of a click, the same for every control: a press
// of a button that clicks arms the control, and the release of that button
// over it, with no other press between, is the Click. Every release disarms.
class ClickTracker {
public:
    // The buttons whose press and release make a click; whether a double
    // click ends the press it came with, so that its release is no Click.
    explicit ClickTracker(Qt::MouseButtons buttons = Qt::LeftButton,
                          bool doubleClickEndsPress = false)
        : buttons_(buttons), doubleClickEndsPress_(doubleClickEndsPress) {}

    void Press(const QMouseEvent& event);
    // Whether this release ends a click over area (in the event's coordinates).
    bool Release(const QMouseEvent& event, const QRect& area);
    // The same wherever the release falls (a text area, where a drag selects).
    bool ReleaseAnywhere(const QMouseEvent& event);
    // Whether the double click raises DblClick: the left button's does.
    bool DoubleClick(const QMouseEvent& event);
    // A press that clicks is held.
    bool Held() const { return armed_; }

private:
    Qt::MouseButtons buttons_;
    bool doubleClickEndsPress_;
    bool armed_ = false;
};

// The button, shift mask and position a mouse signal carries: the button that
// changed for a press or release, the held ones for a move (handlers tell a
// right-button drag from a press by this).
struct MouseArgs {
    int button, shift;
    float x, y;
};
MouseArgs MouseArgsOf(const QMouseEvent& event, bool heldButtons);

// The mouse events of a control that clicks by the tracker's rule, written
// once: MouseDown at every press, MouseMove with the held buttons, MouseUp at
// every release (where Control has it) and then Click, DblClick for the left
// button. Control is the class that declares those signals.
template <typename Base, typename Control>
class ClickingControl : public Base {
public:
    explicit ClickingControl(QWidget* parent, ClickTracker click = ClickTracker())
        : Base(parent), click_(click) {}

protected:
    void mousePressEvent(QMouseEvent* event) override {
        click_.Press(*event);
        emitMouse(&Control::MouseDown, *event, false);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        emitMouse(&Control::MouseMove, *event, true);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if constexpr (requires { &Control::MouseUp; }) {
            emitMouse(&Control::MouseUp, *event, false);
        }
        if (click_.Release(*event, this->rect())) {
            emit self().Click();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (click_.DoubleClick(*event)) {
            emit self().DblClick();
        }
    }

private:
    Control& self() { return static_cast<Control&>(*this); }
    template <typename Signal>
    void emitMouse(Signal signal, const QMouseEvent& event, bool heldButtons) {
        const MouseArgs a = MouseArgsOf(event, heldButtons);
        emit(self().*signal)(a.button, a.shift, a.x, a.y);
    }

    ClickTracker click_;
};

// Threed.SSPanel: a bevelled panel with a caption; also used as a button
// through its click event, showing the raised, pressed or flat look that the
// handler gives it.
class ThreedPanel : public ClickingControl<QWidget, ThreedPanel> {
    Q_OBJECT
public:
    explicit ThreedPanel(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The width that shows the caption on one line in that font: the text
    // and the bevel and inset on both sides of it.
    int CaptionWidth(const QFont& font) const;
    Look GetLook() const { return look_; }
    void SetLook(Look look);
    void SetBevelWidth(int pixels);
    void SetAlignment(Align align);
    void SetBackColour(OleColour oleColour);
    void SetForeColour(OleColour oleColour);
    OleColour BackColour() const { return back_; }

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // From each edge to the caption's box.
    int captionInset() const { return bevelWidth_ + 2; }

    QString caption_;
    Look look_ = Look::Raised;
    int bevelWidth_ = 1;
    Align align_ = Align::Centre;
    OleColour back_ = kButtonFace;
    OleColour fore_ = Rgb(0, 0, 0);
};

// Threed.SSCommand: a bevelled push button, raised at rest, pressed while the
// left button is held over it, flat when so set; Click on the release of the
// left button over it. A disabled button draws its caption etched and raises
// no events.
class ThreedCommand : public QWidget {
    Q_OBJECT
public:
    explicit ThreedCommand(QWidget* parent = nullptr);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // The look at rest: Raised (the default) or Flat.
    void SetRestLook(Look look);
    // The look drawn now: Pressed while held down.
    Look CurrentLook() const;
    void SetBackColour(OleColour oleColour);
    void SetForeColour(OleColour oleColour);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString caption_;
    Look restLook_ = Look::Raised;
    ClickTracker click_;
    // Where the pointer is while the left button is held: the button looks
    // pressed while a click is held over it.
    bool over_ = false;
    OleColour back_ = kButtonFace;
    OleColour fore_ = Rgb(0, 0, 0);
};

// Threed.SSFrame: an etched frame with a caption at its top left that groups
// other controls.
class ThreedFrame : public ClickingControl<QWidget, ThreedFrame> {
    Q_OBJECT
public:
    explicit ThreedFrame(QWidget* parent = nullptr);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    void SetBackColour(OleColour oleColour);
    void SetForeColour(OleColour oleColour);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    OleColour back_ = kButtonFace;
    OleColour fore_ = Rgb(0, 0, 0);
};

// The plain command button, with a mouse-down event for any button.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

signals:
    void Click();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// A caption on the window's colours; word-wrapped at any character, so a
// narrow label shows one letter per line.
class Label : public ClickingControl<QLabel, Label> {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetAlignment(Align align);
    void SetBackColour(OleColour oleColour);
    void SetForeColour(OleColour oleColour);
    // A transparent label draws no background.
    void SetTransparent(bool transparent);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
};

// An image control: shows a picture, stretched to its size or at its natural
// size from the top left; optionally with a one-pixel border.
class ImageBox : public ClickingControl<QWidget, ImageBox> {
    Q_OBJECT
public:
    explicit ImageBox(QWidget* parent = nullptr);
    const QImage& Picture() const { return picture_; }
    void SetPicture(const QImage& picture);
    void SetStretch(bool stretch);
    void SetBorder(bool border);

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    bool stretch_ = true;
    bool border_ = false;
};

// A picture box that keeps what is drawn on it as its image, so a drawing
// survives being covered and uncovered. Code draws into Image() and calls Refresh() to
// show it at once, without running other events; or the box shows an image
// kept elsewhere, given by SetSource (a canvas that owns its picture).
class PictureBox : public ClickingControl<QWidget, PictureBox> {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);
    // The image, kept at the box's size.
    QImage& Image();
    // Inner drawing area in pixels.
    int ScaleWidth() const { return width(); }
    int ScaleHeight() const { return height(); }
    void SetBackColour(OleColour oleColour);
    OleColour BackColour() const { return back_; }
    // Fill the image with the back colour.
    void Cls();
    void Refresh();
    // Show the image the function returns instead of the box's own.
    void SetSource(std::function<const QImage&()> source);
    // What the box shows now.
    QImage Shown() const;

signals:
    void Click();
    void DblClick();
    void MouseDown(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitImage();

    QImage image_;
    std::function<const QImage&()> source_;
    OleColour back_ = Rgb(0, 0, 0);
};

// A drop-down list the user picks from; Click when an item is chosen (also
// the item already shown).
// A drop-down list. Its fore colour is also the colour of the open list's
// items; the open list is as wide as its longest item, the closed one keeps
// its width. The wheel changes the choice only while the list has the focus.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);
    void AddItem(const QString& item);
    QString Text() const { return currentText(); }
    void SetForeColour(OleColour oleColour);
    void SetBackColour(OleColour oleColour);
    void showPopup() override;

signals:
    void Click();
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    std::optional<QColor> itemColour_;
};

// A one-line text box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

signals:
    void Change();
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// A multi-line text box with a vertical scroll bar. Click follows the
// release of the left button; SelStart and SelText then tell where the user
// clicked or what was dragged over, as in a one-line box.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget* parent = nullptr);
    QString Text() const { return toPlainText(); }
    void SetText(const QString& text);
    int SelStart() const;
    QString SelText() const;
    void SetForeColour(std::uint32_t oleColour);
    void SetBackColour(std::uint32_t oleColour);

signals:
    void Click();
    void KeyDown(int keyCode, int shift);
    void MouseMove(int button, int shift, float x, float y);
    void GotFocus();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ClickTracker click_;
};

// The scroll bar the handlers rely on:
// - Change() follows every change of the value: an arrow or page click at
//   once, the release of a dragged thumb, a key, the wheel, or SetValue from
//   code, synchronously and nested inside the caller; nothing when SetValue
//   gives the value the bar already has;
// - Scroll() is raised for every move of the dragged thumb, with Value()
//   giving the thumb's position, and Change() follows once at the release
//   when the value differs.
// Left and Home keys decrease a horizontal bar, Right and End increase it.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    void SetRange(int minimum, int maximum, int smallStep, int largeStep);
    // The thumb's position: the value, or during a drag where the thumb is.
    int Value() const { return sliderPosition(); }
    void SetValue(int value);

signals:
    void Change();
    void Scroll();
    void GotFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool settingFromCode_ = false;
};

// A line between two points of its container; never takes the mouse.
class LineShape : public QWidget {
    Q_OBJECT
public:
    explicit LineShape(QWidget* parent = nullptr);
    // Points in pixels of the container.
    void SetPoints(QPoint from, QPoint to);
    void SetColour(OleColour oleColour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_, to_;
    OleColour colour_ = kButtonShadow;
};

// ---------------------------------------------------------------------------
// Layout tables

enum class ControlKind {
    Panel,     // ThreedPanel
    Command,   // ThreedCommand
    Frame,     // ThreedFrame
    Button,    // CommandButton
    Label,     // Label
    Image,     // ImageBox
    Picture,   // PictureBox
    Combo,     // ComboBox
    Text,      // TextBox
    TextArea,  // TextArea
    HScroll,   // ScrollBar, horizontal
    VScroll,   // ScrollBar, vertical
    Line,      // LineShape: left, top, width, height hold x1, y1, x2, y2
    Container, // a plain QWidget grouping others; filled only when given a back colour
};

// One control of a window's layout. The container (a member of a control
// array when containerIndex >= 0) must come earlier in the table; places are
// relative to it (or to the window's client area when the container is empty).
struct ControlSpec {
    ControlKind kind = ControlKind::Panel;
    std::string_view name = {};
    int index = -1; // member of a control array when >= 0
    std::string_view container = {};
    int containerIndex = -1;
    int leftTwips = 0, topTwips = 0, widthTwips = 0, heightTwips = 0;
    std::string_view caption = {};
    OleColour backColour = kDefaultColour;
    OleColour foreColour = kDefaultColour;
    FontSpec font = {};
    bool visible = true;
    Look look = Look::Raised;     // panels and Threed buttons
    Align align = Align::Centre;  // panels and labels
    int minimum = 0, maximum = 0; // scroll bars
    int value = 0;                // scroll bars
    int smallStep = 1, largeStep = 1;
    bool stretch = true;      // images
    bool border = false;      // images, pictures, labels and text boxes
    bool transparent = false; // labels
    MousePointer pointer = MousePointer::Default;
};

// Whether a control of this kind is built as a T (its own class or a base).
template <typename T>
consteval bool KindBuilds(ControlKind kind) {
    switch (kind) {
    case ControlKind::Panel:
        return std::is_base_of_v<T, ThreedPanel>;
    case ControlKind::Command:
        return std::is_base_of_v<T, ThreedCommand>;
    case ControlKind::Frame:
        return std::is_base_of_v<T, ThreedFrame>;
    case ControlKind::Button:
        return std::is_base_of_v<T, CommandButton>;
    case ControlKind::Label:
        return std::is_base_of_v<T, Label>;
    case ControlKind::Image:
        return std::is_base_of_v<T, ImageBox>;
    case ControlKind::Picture:
        return std::is_base_of_v<T, PictureBox>;
    case ControlKind::Combo:
        return std::is_base_of_v<T, ComboBox>;
    case ControlKind::Text:
        return std::is_base_of_v<T, TextBox>;
    case ControlKind::TextArea:
        return std::is_base_of_v<T, TextArea>;
    case ControlKind::HScroll:
    case ControlKind::VScroll:
        return std::is_base_of_v<T, ScrollBar>;
    case ControlKind::Line:
        return std::is_base_of_v<T, LineShape>;
    case ControlKind::Container:
        return std::is_same_v<T, QWidget>;
    }
    return false;
}

// A row of a layout table, found when the program is compiled.
template <typename T>
struct ControlRow {
    std::string_view name;
    int index = -1;
};

// The row named `name` (member `index` of an array) in a constexpr table, as
// a handle to a T. A name or member the table lacks, or a class its kind does
// not build, is no constant expression: the mistake fails to compile.
template <typename T>
consteval ControlRow<T> RowOf(std::span<const ControlSpec> table, std::string_view name,
                              int index = -1) {
    for (const ControlSpec& row : table) {
        if (row.name == name && row.index == index) {
            if (!KindBuilds<T>(row.kind)) {
                throw std::logic_error("the control is built as another class");
            }
            return {name, index};
        }
    }
    throw std::logic_error("the table has no control of that name");
}

// Members first .. first + N - 1 of a control array.
template <typename T, std::size_t N>
consteval std::array<ControlRow<T>, N> RowsOf(std::span<const ControlSpec> table,
                                              std::string_view name, int first = 0) {
    std::array<ControlRow<T>, N> rows{};
    for (std::size_t k = 0; k < N; ++k) {
        rows[k] = RowOf<T>(table, name, first + static_cast<int>(k));
    }
    return rows;
}

// The controls a table built, by name ("X_Tag(1)" for array members). A
// window keeps a typed struct of its controls, bound once from these through
// RowOf handles, and the rest of the program uses that struct.
class Controls {
public:
    void Add(std::string key, QWidget* widget) { widgets_[std::move(key)] = widget; }
    // The controls of another table built into the same window; a name both
    // have is a programming error and throws std::logic_error.
    void Merge(const Controls& other);
    bool Has(std::string_view name, int index = -1) const;
    QWidget& Widget(std::string_view name, int index = -1) const;

    // The control of that name as the class its kind builds; a missing name or
    // a wrong class is a programming error and throws std::logic_error.
    template <typename T>
    T& Get(std::string_view name, int index = -1) const {
        T* typed = qobject_cast<T*>(&Widget(name, index));
        if (typed == nullptr) {
            throw std::logic_error("control of another kind: " + std::string(name));
        }
        return *typed;
    }

    // The control a compile-time handle names.
    template <typename T>
    T& Get(ControlRow<T> row) const {
        return Get<T>(row.name, row.index);
    }
    template <typename T, std::size_t N>
    std::array<T*, N> Get(const std::array<ControlRow<T>, N>& rows) const {
        std::array<T*, N> controls{};
        for (std::size_t k = 0; k < N; ++k) {
            controls[k] = &Get(rows[k]);
        }
        return controls;
    }

    static std::string Key(std::string_view name, int index);

private:
    std::map<std::string, QWidget*, std::less<>> widgets_;
};

// Builds the controls of a table inside client (which owns them). The font of
// a row with no family is the client's font.
Controls BuildControls(QWidget& client, std::span<const ControlSpec> table);

// ---------------------------------------------------------------------------
// Windows

struct WindowSpec {
    std::string_view caption = {};
    int clientWidthTwips = 0, clientHeightTwips = 0;
    OleColour backColour = kButtonFace;
    FontSpec font = {"MS Sans Serif", 8.25};
    bool titleBar = true; // false: no border and no title bar
    bool maximiseButton = false;
};

// A top-level window of fixed size: an optional menu bar over a client area
// of the given twips size. The window cannot be resized by the user.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(const WindowSpec& desc, QWidget* parent = nullptr);

    QWidget& Client() { return *client_; }
    // Created on first use, above the client area.
    QMenuBar& MenuBar();

    // Centre on the primary screen: ((screen - window) / 2) in twips, turned
    // into pixels, for the client area with its menu bar; a window manager's
    // frame stands round it.
    void CentreOnScreen();
    // Keep the window at this place (twips): every resize in the normal state
    // puts it back there at its fixed size.
    void HoldAt(int leftTwips, int topTwips);
    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    // A first show lays the window out, menu bar included, before its native
    // window is made.
    void setVisible(bool visible) override;

signals:
    void MouseMove(int button, int shift, float x, float y);
    // The user closes the window.
    void Unload();
    // Once, from the event loop, after the window first came on screen and
    // was drawn there: work the first sight does not need can wait for it.
    void FirstDrawn();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fixSize();
    void placeClientAt(QPoint topLeft);

    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    bool hold_ = false;
    QPoint holdPixels_;
    bool drawnWatched_ = false;
};

// ---------------------------------------------------------------------------
// Prompts

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok, Cancel, Yes, No, Retry };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A modal message box; lines are joined by "\n" in text.
    virtual MsgResult MsgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                             const QString& title) = 0;
    // A modal input box; an empty text when the user cancels.
    virtual QString InputBox(QWidget* parent, const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The system beep.
    virtual void Beep() = 0;
};

// Real boxes over QMessageBox and QInputDialog, and QApplication::beep.
class QtDialogs : public Dialogs {
public:
    MsgResult MsgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override;
    QString InputBox(QWidget* parent, const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    void Beep() override;
};

} // namespace lvx::forms
