#include "lvxplatform/forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlatformSurfaceEvent>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace lvx::forms {
namespace {

constexpr std::array<ControlSpec, 7> kTable{{
    {.kind = ControlKind::Panel,
     .name = "Holder",
     .leftTwips = 720,
     .topTwips = 360,
     .widthTwips = 5535,
     .heightTwips = 5535,
     .look = Look::Pressed},
    {.kind = ControlKind::Picture,
     .name = "Picture1",
     .container = "Holder",
     .leftTwips = 60,
     .topTwips = 60,
     .widthTwips = 5400,
     .heightTwips = 5400,
     .backColour = Rgb(0, 0, 0)},
    {.kind = ControlKind::Panel,
     .name = "X_Tag",
     .index = 0,
     .leftTwips = 60,
     .topTwips = 3780,
     .widthTwips = 240,
     .heightTwips = 255,
     .caption = "X",
     .font = {"Arial", 8.25}},
    {.kind = ControlKind::Panel,
     .name = "X_Tag",
     .index = 1,
     .leftTwips = 60,
     .topTwips = 4080,
     .widthTwips = 240,
     .heightTwips = 255,
     .caption = "Y",
     .font = {"Arial", 8.25}},
    {.kind = ControlKind::VScroll,
     .name = "VScroll1",
     .leftTwips = 360,
     .topTwips = 3360,
     .widthTwips = 255,
     .heightTwips = 2500,
     .minimum = 0,
     .maximum = 360,
     .value = 1,
     .smallStep = 10,
     .largeStep = 36},
    {.kind = ControlKind::Label,
     .name = "Greek",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 600,
     .heightTwips = 300,
     .caption = "ab",
     .font = {"Symbol", 12},
     .visible = false},
    {.kind = ControlKind::Line,
     .name = "Line1",
     .index = 0,
     .leftTwips = 6320,
     .topTwips = 700,
     .widthTwips = 6320,
     .heightTwips = 3750},
}};

TEST(BuildControls, PlacesEachControlInPixelsOfItsContainer) {
    QWidget client;
    const Controls c = BuildControls(client, kTable);
    EXPECT_EQ(c.Widget("Holder").geometry(), QRect(48, 24, 369, 369));
    auto& picture = c.Get<PictureBox>("Picture1");
    EXPECT_EQ(picture.parentWidget(), &c.Widget("Holder"));
    EXPECT_EQ(picture.geometry(), QRect(4, 4, 360, 360));
    EXPECT_EQ(picture.BackColour(), Rgb(0, 0, 0));
    EXPECT_EQ(c.Get<ThreedPanel>("Holder").GetLook(), Look::Pressed);
    EXPECT_EQ(c.Widget("X_Tag", 1).geometry(), QRect(4, 272, 16, 17));
    EXPECT_EQ(c.Get<LineShape>("Line1", 0).geometry(), QRect(421, 47, 1, 204));
}

TEST(BuildControls, CaptionsFontsAndVisibility) {
    QWidget client;
    const Controls c = BuildControls(client, kTable);
    EXPECT_EQ(c.Get<ThreedPanel>("X_Tag", 0).Caption(), QString("X"));
    EXPECT_EQ(c.Widget("X_Tag", 0).font().pixelSize(), 11);
    EXPECT_EQ(c.Get<Label>("Greek").Caption(), QString::fromUtf16(u"\u03B1\u03B2"));
    EXPECT_TRUE(c.Widget("Greek").isHidden());
    EXPECT_FALSE(c.Widget("Holder").isHidden());
    EXPECT_EQ(c.Widget("X_Tag", 1).objectName(), QString("X_Tag(1)"));
}

TEST(BuildControls, ScrollBarsTakeTheirRangeAndValueWithoutAnEvent) {
    QWidget client;
    const Controls c = BuildControls(client, kTable);
    auto& bar = c.Get<ScrollBar>("VScroll1");
    EXPECT_EQ(bar.minimum(), 0);
    EXPECT_EQ(bar.maximum(), 360);
    EXPECT_EQ(bar.Value(), 1);
    EXPECT_EQ(bar.singleStep(), 10);
    EXPECT_EQ(bar.pageStep(), 36);
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
}

TEST(BuildControls, UnknownNamesAndWrongKindsAreErrors) {
    QWidget client;
    const Controls c = BuildControls(client, kTable);
    EXPECT_THROW(c.Widget("Nothing"), std::logic_error);
    EXPECT_THROW(c.Widget("X_Tag", 5), std::logic_error);
    EXPECT_THROW(c.Get<ScrollBar>("Holder"), std::logic_error);
    EXPECT_TRUE(c.Has("X_Tag", 0));
    EXPECT_FALSE(c.Has("X_Tag"));
}

// A window's typed controls, bound once from handles the compiler checked.
struct TableControls {
    PictureBox* Picture1 = nullptr;
    QWidget* Holder = nullptr;
    std::array<ThreedPanel*, 2> X_Tag{};
};

TEST(BuildControls, HandlesFoundAtCompileTimeReachTheBuiltControls) {
    static_assert(RowOf<ThreedPanel>(kTable, "X_Tag", 1).index == 1);
    static_assert(RowOf<QWidget>(kTable, "Picture1").name == "Picture1");
    QWidget client;
    const Controls c = BuildControls(client, kTable);
    const TableControls bound{
        .Picture1 = &c.Get(RowOf<PictureBox>(kTable, "Picture1")),
        .Holder = &c.Get(RowOf<QWidget>(kTable, "Holder")),
        .X_Tag = c.Get(RowsOf<ThreedPanel, 2>(kTable, "X_Tag")),
    };
    EXPECT_EQ(bound.Picture1, &c.Widget("Picture1"));
    EXPECT_EQ(bound.Holder, &c.Widget("Holder"));
    EXPECT_EQ(bound.X_Tag[0], &c.Widget("X_Tag", 0));
    EXPECT_EQ(bound.X_Tag[1]->Caption(), QString("Y"));
}

// The columns the tutorial's windows use: members of a control array as
// containers, transparent and bordered labels, a borderless coloured text box,
// a filled container and a pointer.
constexpr ControlSpec kArrayTable[] = {
    {.kind = ControlKind::Panel,
     .name = "Column",
     .index = 0,
     .leftTwips = 120,
     .topTwips = 720,
     .widthTwips = 1500,
     .heightTwips = 1500},
    {.kind = ControlKind::Panel,
     .name = "Column",
     .index = 1,
     .leftTwips = 1800,
     .topTwips = 720,
     .widthTwips = 1500,
     .heightTwips = 1500},
    {.kind = ControlKind::Panel,
     .name = "Entry",
     .index = 1,
     .container = "Column",
     .containerIndex = 1,
     .leftTwips = 120,
     .topTwips = 150,
     .widthTwips = 735,
     .heightTwips = 255,
     .pointer = MousePointer::PointingHand},
    {.kind = ControlKind::Label,
     .name = "Note",
     .leftTwips = 0,
     .topTwips = 0,
     .widthTwips = 900,
     .heightTwips = 300,
     .caption = "note",
     .border = true,
     .transparent = true},
    {.kind = ControlKind::Label,
     .name = "Plain",
     .leftTwips = 0,
     .topTwips = 300,
     .widthTwips = 900,
     .heightTwips = 300},
    {.kind = ControlKind::Text,
     .name = "Patch",
     .leftTwips = 0,
     .topTwips = 600,
     .widthTwips = 900,
     .heightTwips = 300,
     .backColour = Rgb(255, 255, 255)},
    {.kind = ControlKind::Container,
     .name = "Page",
     .leftTwips = 0,
     .topTwips = 900,
     .widthTwips = 900,
     .heightTwips = 300,
     .backColour = Rgb(255, 255, 224)},
    {.kind = ControlKind::Container,
     .name = "Group",
     .leftTwips = 0,
     .topTwips = 1200,
     .widthTwips = 900,
     .heightTwips = 300},
};

TEST(BuildControls, AControlOutsideItsContainerTakesNoFocus) {
    QWidget client;
    client.resize(200, 100);
    constexpr ControlSpec kRows[] = {
        {.kind = ControlKind::Command,
         .name = "Inside",
         .leftTwips = 150,
         .topTwips = 150,
         .widthTwips = 600,
         .heightTwips = 300,
         .caption = "In"},
        {.kind = ControlKind::Command,
         .name = "Edge",
         .leftTwips = 2850,
         .topTwips = 150,
         .widthTwips = 600,
         .heightTwips = 300,
         .caption = "Edge"},
        {.kind = ControlKind::Command,
         .name = "Beyond",
         .leftTwips = 3150,
         .topTwips = 150,
         .widthTwips = 600,
         .heightTwips = 300,
         .caption = "Out"},
    };
    Controls controls = BuildControls(client, kRows);
    EXPECT_NE(controls.Widget("Inside").focusPolicy(), Qt::NoFocus);
    EXPECT_NE(controls.Widget("Edge").focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(controls.Widget("Beyond").focusPolicy(), Qt::NoFocus);
}

TEST(BuildControls, ArrayMembersContainOthers) {
    QWidget client;
    const Controls c = BuildControls(client, kArrayTable);
    EXPECT_EQ(c.Widget("Entry", 1).parentWidget(), &c.Widget("Column", 1));
    EXPECT_EQ(c.Widget("Entry", 1).geometry(), QRect(8, 10, 49, 17));
    EXPECT_EQ(c.Widget("Entry", 1).cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(c.Widget("Column", 0).testAttribute(Qt::WA_SetCursor));
}

TEST(BuildControls, LabelTextBoxAndContainerLooks) {
    QWidget client;
    const Controls c = BuildControls(client, kArrayTable);
    EXPECT_FALSE(c.Widget("Note").autoFillBackground());
    EXPECT_EQ(c.Get<Label>("Note").frameShape(), QFrame::Box);
    EXPECT_TRUE(c.Widget("Plain").autoFillBackground());
    EXPECT_EQ(c.Get<Label>("Plain").frameShape(), QFrame::NoFrame);
    auto& patch = c.Get<TextBox>("Patch");
    EXPECT_FALSE(patch.hasFrame());
    EXPECT_EQ(patch.palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_TRUE(c.Widget("Page").autoFillBackground());
    EXPECT_EQ(c.Widget("Page").palette().color(QPalette::Window), QColor(255, 255, 224));
    EXPECT_FALSE(c.Widget("Group").autoFillBackground());
}

constexpr WindowSpec kWindow{.caption = "Test window",
                             .clientWidthTwips = 8385,
                             .clientHeightTwips = 6465,
                             .backColour = Rgb(192, 192, 192),
                             .font = {"Times New Roman", 12}};

TEST(FormWindow, ClientAreaHasItsTwipsSizeAndTheWindowIsFixed) {
    FormWindow w(kWindow);
    EXPECT_EQ(w.Client().size(), QSize(559, 431));
    EXPECT_EQ(w.size(), QSize(559, 431));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    w.MenuBar().addMenu("&Options");
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.Client().size(), QSize(559, 431));
    EXPECT_EQ(w.height(), 431 + w.MenuBar().sizeHint().height());
    EXPECT_EQ(w.Caption(), QString("Test window"));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST(FormWindow, CentresOnTheScreen) {
    FormWindow w(kWindow);
    w.CentreOnScreen();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const int expectedX =
        screen.left() + TwipsToPixels((screen.width() * 15.0 - w.width() * 15.0) / 2);
    const int expectedY =
        screen.top() + TwipsToPixels((screen.height() * 15.0 - w.height() * 15.0) / 2);
    EXPECT_EQ(w.pos(), QPoint(expectedX, expectedY));
}

// The centre of the screen for a window's client area, as CentreOnScreen
// reckons it.
QPoint centredClient(const QWidget& w) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return {screen.left() + TwipsToPixels((screen.width() * 15.0 - w.width() * 15.0) / 2),
            screen.top() + TwipsToPixels((screen.height() * 15.0 - w.height() * 15.0) / 2)};
}

// A window centred again each time it is shown keeps one place, frame and
// client area alike, whether its frame was known when it was first centred or
// only later.
TEST(FormWindow, CentredAgainAfterHidingItComesBackToTheSamePlace) {
    FormWindow w(kWindow);
    w.MenuBar().addMenu("&Options");
    w.show();
    w.CentreOnScreen();
    QApplication::processEvents();
    // The offscreen platform frames a window with a title bar: a place taken
    // by the frame would differ from one taken by the client area.
    ASSERT_NE(w.frameGeometry().topLeft(), w.geometry().topLeft());
    const QPoint client = w.geometry().topLeft();
    const QPoint frame = w.frameGeometry().topLeft();
    EXPECT_EQ(client, centredClient(w));
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE(trip);
        w.hide();
        w.CentreOnScreen();
        w.show();
        QApplication::processEvents();
        EXPECT_EQ(w.geometry().topLeft(), client);
        EXPECT_EQ(w.frameGeometry().topLeft(), frame);
    }
}

// Where a window's native window is made, and at what size.
class SurfaceMade : public QObject {
public:
    explicit SurfaceMade(const QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    ~SurfaceMade() override { QApplication::instance()->removeEventFilter(this); }
    SurfaceMade(const SurfaceMade&) = delete;
    SurfaceMade& operator=(const SurfaceMade&) = delete;
    const std::vector<QSize>& Sizes() const { return sizes_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface && watched == window_.windowHandle() &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            sizes_.push_back(window_.windowHandle()->size());
        }
        return false;
    }

private:
    const QWidget& window_;
    std::vector<QSize> sizes_;
};

// A window system told a smaller first size reports it back once the window
// is on screen, and a held window takes that for a resize: the native window
// is made at the size the window keeps, menus added after the bar included.
TEST(FormWindow, ComesOnScreenAtItsSizeWithTheMenusAddedToItsBar) {
    struct Case {
        const char* name;
        bool hiddenFirst;
    };
    const Case cases[] = {{"shown at once", false}, {"hidden before its first show", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormWindow w(kWindow);
        w.HoldAt(525, 15);
        QMenuBar& bar = w.MenuBar();
        bar.addMenu("&Options");
        bar.addMenu("&Export");
        if (c.hiddenFirst) {
            w.hide();
        }
        const SurfaceMade made(w);
        w.show();
        QApplication::processEvents();
        const QSize full(559, 431 + bar.sizeHint().height());
        EXPECT_GT(bar.sizeHint().height(), 0);
        EXPECT_EQ(w.size(), full);
        EXPECT_EQ(made.Sizes(), std::vector<QSize>{full});
    }
}

TEST(FormWindow, HeldWindowReturnsToItsPlaceAfterAResize) {
    FormWindow w(kWindow);
    w.HoldAt(525, 15);
    w.show();
    EXPECT_EQ(w.pos(), QPoint(35, 1));
    w.move(200, 200);
    w.showMinimized();
    w.showNormal();
    QApplication::processEvents();
    QResizeEvent resize(w.size(), w.size());
    QApplication::sendEvent(&w, &resize);
    EXPECT_EQ(w.pos(), QPoint(35, 1));
    EXPECT_EQ(w.Client().size(), QSize(559, 431));
}

TEST(FormWindow, TellsOnceThatItWasFirstDrawn) {
    FormWindow w(kWindow);
    int drawn = 0;
    bool paintedBefore = false;
    QObject::connect(&w, &FormWindow::FirstDrawn, [&] {
        ++drawn;
        paintedBefore = w.testAttribute(Qt::WA_Mapped);
    });
    w.show();
    // Never from inside show(): the window is not on screen yet.
    EXPECT_EQ(drawn, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn > 0; }));
    EXPECT_TRUE(paintedBefore);
    w.hide();
    w.show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(drawn, 1);
}

TEST(FormWindow, ClosingRaisesUnload) {
    FormWindow w(kWindow);
    int unloads = 0;
    QObject::connect(&w, &FormWindow::Unload, [&] { ++unloads; });
    w.show();
    w.close();
    EXPECT_EQ(unloads, 1);
}

TEST(FormWindow, FramelessWindowsHaveNoTitleBar) {
    WindowSpec desc = kWindow;
    desc.titleBar = false;
    FormWindow w(desc);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
}

TEST(QtDialogs, MessageBoxShowsTheTextAndAnswersWithTheButtonPressed) {
    QtDialogs dialogs;
    QString seen;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = box->text();
        box->button(QMessageBox::No)->click();
    });
    const MsgResult r =
        dialogs.MsgBox(nullptr, "line one\nline two", MsgButtons::YesNo, MsgIcon::Question, "T");
    EXPECT_EQ(r, MsgResult::No);
    EXPECT_EQ(seen, QString("line one\nline two"));
}

TEST(QtDialogs, InputBoxGivesTheTextOrNothingWhenCancelled) {
    QtDialogs dialogs;
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        edit->setText("picture");
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_EQ(dialogs.InputBox(nullptr, "Type in file name", "Save", ""), QString("picture"));
    QTimer::singleShot(0, [] {
        auto* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        QMetaObject::invokeMethod(dialog, "reject");
    });
    EXPECT_EQ(dialogs.InputBox(nullptr, "Type in file name", "Save", "x"), QString());
}

// A refused name that leads out of the folder is one long word: the box shows
// all of it, inside its label, whatever the word's letters.
TEST(QtDialogs, MessageBoxShowsALongWordWhole) {
    const QString tail = " not accepted as a file name, try again";
    const struct {
        const char* name;
        QString text;
    } cases[] = {
        {"short words", "'picture' not accepted as a file name, try again"},
        {"80 narrow letters", "'../../../" + QString("abcdefghij").repeated(8) + "'" + tail},
        {"80 wide letters", "'../../../" + QString("MW").repeated(40) + "'" + tail},
        {"200 wide letters", "'../../../" + QString("MW").repeated(100) + "'" + tail},
        {"lines of long words",
         "'../../../" + QString("W").repeated(120) + "'\n" + QString("m").repeated(150) + tail},
        {"letters with accents", "'" + (QString("e") + QChar(0x0301)).repeated(150) + "'" + tail},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QtDialogs dialogs;
        QString shown;
        QRect label;
        QRect box;
        QRect needed;
        QTimer::singleShot(0, [&] {
            auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(open, nullptr);
            auto* text = open->findChild<QLabel*>("qt_msgbox_label");
            ASSERT_NE(text, nullptr);
            shown = text->text();
            label = text->geometry();
            box = open->rect();
            const QRect inside = text->contentsRect();
            needed = text->fontMetrics().boundingRect(QRect(0, 0, inside.width(), 100000),
                                                      Qt::TextWordWrap | Qt::AlignLeft, shown);
            label.setSize(inside.size());
            open->accept();
        });
        dialogs.MsgBox(nullptr, c.text, MsgButtons::Ok, MsgIcon::None, "Lorvane");
        // The same letters, with nothing more than invisible break points.
        EXPECT_EQ(QString(shown).remove(QChar(0x200B)), c.text);
        // An accent is not parted from its letter.
        EXPECT_FALSE(shown.contains(QString(QChar(0x200B)) + QChar(0x0301)));
        EXPECT_LE(needed.width(), label.width());
        EXPECT_LE(needed.height(), label.height());
        EXPECT_TRUE(box.contains(label));
        EXPECT_LE(box.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    }
}

TEST(QtDialogs, MessageBoxLeavesWordsThatFitAsTheyAre) {
    QtDialogs dialogs;
    const QString text = "The program's folder cannot be written.\nThe picture was saved as "
                         "'/home/student/Pictures/helix.gif'";
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(open, nullptr);
        shown = open->text();
        open->accept();
    });
    dialogs.MsgBox(nullptr, text, MsgButtons::Ok, MsgIcon::Information, "Lorvane");
    EXPECT_EQ(shown, text);
}

// The name box is wide enough for its title as a window manager draws it: the
// title in bold beside an icon and three buttons as wide as the bar is high.
TEST(QtDialogs, InputBoxIsWideEnoughForItsTitle) {
    const char* const titles[] = {"Output GIF format", "Output JPEG format", "Output BMP format",
                                  "Save"};
    for (const char* title : titles) {
        SCOPED_TRACE(title);
        QtDialogs dialogs;
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            width = dialog->width();
            QFont bold = dialog->font();
            bold.setBold(true);
            const int bar =
                dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, dialog);
            needed = QFontMetrics(bold).horizontalAdvance(QString::fromLatin1(title)) + 4 * bar;
            QMetaObject::invokeMethod(dialog, "reject");
        });
        dialogs.InputBox(nullptr, "Type in file name", QString::fromLatin1(title), "");
        EXPECT_GT(needed, 0);
        EXPECT_GE(width, needed);
    }
}

} // namespace
} // namespace lvx::forms
