#include "viewer_fixture.h"

#include "viewer/artwork.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace lvx::viewer::testing {
namespace {

// Where the client area of a centred window stands: the centre is reckoned
// from the client area, menu bar included, without a window manager's frame.
QPoint centred(const QWidget& w) {
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return {s.left() + forms::TwipsToPixels((s.width() * 15.0 - w.width() * 15.0) / 2),
            s.top() + forms::TwipsToPixels((s.height() * 15.0 - w.height() * 15.0) / 2)};
}

QPoint clientAt(const QWidget& w) {
    return w.geometry().topLeft();
}

TEST(FrontWindow, LoadsCentredWithTheProgramIconAndItsSlides) {
    ViewerFixture f;
    auto& front = f.program.Front();
    EXPECT_EQ(front.pos(), centred(front));
    EXPECT_FALSE(f.main.windowIcon().isNull());
    EXPECT_TRUE(front.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(front.Client().size(), QSize(528, 457));
    EXPECT_TRUE(front.Timer1().isActive());
    EXPECT_EQ(front.Timer1().interval(), 500);
    for (int i = 0; i < kSlideCount; ++i) {
        SCOPED_TRACE(i);
        // Nothing is drawn before the first tick needs it.
        EXPECT_TRUE(front.Slides().protein[i].isNull());
        EXPECT_TRUE(front.Slides().dna[i].isNull());
        EXPECT_EQ(front.Slide(assets::ViewerSlideShow::Protein, i).size(), QSize(400, 400));
        EXPECT_EQ(front.Slide(assets::ViewerSlideShow::Dna, i).size(), QSize(400, 400));
    }
}

TEST(FrontWindow, ATickDrawsOnlyTheSlidesItShows) {
    ViewerFixture f;
    auto& front = f.program.Front();
    front.Timer1_Timer();
    EXPECT_FALSE(front.Slides().protein[1].isNull());
    EXPECT_FALSE(front.Slides().dna[1].isNull());
    EXPECT_TRUE(front.Slides().protein[2].isNull());
    EXPECT_TRUE(front.Slides().dna[0].isNull());
}

TEST(FrontWindow, SlidesAreDrawnMoleculesAndDifferFromEachOther) {
    ViewerFixture f;
    auto& front = f.program.Front();
    for (int i = 0; i < kSlideCount; ++i) {
        front.Slide(assets::ViewerSlideShow::Protein, i);
        front.Slide(assets::ViewerSlideShow::Dna, i);
    }
    const auto& slides = front.Slides();
    for (int i = 0; i < kSlideCount; ++i) {
        SCOPED_TRACE(i);
        // Something besides the black background is drawn.
        const QImage& p = slides.protein[i];
        int coloured = 0;
        for (int y = 0; y < p.height(); y += 4) {
            for (int x = 0; x < p.width(); x += 4) {
                coloured += p.pixelColor(x, y) != QColor(0, 0, 0) ? 1 : 0;
            }
        }
        EXPECT_GT(coloured, 20);
        EXPECT_NE(slides.protein[i], slides.dna[i]);
    }
    EXPECT_NE(slides.protein[0], slides.protein[1]);
}

TEST(FrontWindow, FirstTickShowsPictureOneAndZeroFollowsNine) {
    ViewerFixture f;
    auto& front = f.program.Front();
    auto& left = *front.Ui().Image1[0];
    auto& right = *front.Ui().Image1[1];
    EXPECT_TRUE(left.Picture().isNull());
    front.Timer1_Timer();
    EXPECT_EQ(front.SlideCounter(), 1);
    EXPECT_EQ(left.Picture(), front.Slides().protein[1]);
    EXPECT_EQ(right.Picture(), front.Slides().dna[1]);
    for (int k = 0; k < 9; ++k) {
        front.Timer1_Timer();
    }
    EXPECT_EQ(front.SlideCounter(), 0);
    EXPECT_EQ(left.Picture(), front.Slides().protein[0]);
}

TEST(FrontWindow, GetInStopsTheSlidesAndLeadsThroughWhatsNewToTheMainWindow) {
    ViewerFixture f;
    auto& front = f.program.Front();
    auto& getIn = *front.Ui().Get_in;
    QTest::mouseClick(&getIn, Qt::LeftButton, {}, getIn.rect().center());
    EXPECT_FALSE(front.isVisible());
    EXPECT_FALSE(front.Timer1().isActive());
    auto& content = f.program.WhatsNew();
    EXPECT_TRUE(content.isVisible());
    EXPECT_EQ(content.pos(), centred(content));
    auto& next = *content.Ui().Get_in;
    QTest::mouseClick(&next, Qt::LeftButton, {}, next.rect().center());
    EXPECT_FALSE(content.isVisible());
    EXPECT_TRUE(f.main.isVisible());
    EXPECT_EQ(clientAt(f.main), centred(f.main));
}

// Where a window's client area stands when it comes on screen.
class ShownAt : public QObject {
public:
    explicit ShownAt(const QWidget& window) : window_(window) {
        QApplication::instance()->installEventFilter(this);
    }
    ~ShownAt() override { QApplication::instance()->removeEventFilter(this); }
    ShownAt(const ShownAt&) = delete;
    ShownAt& operator=(const ShownAt&) = delete;
    const std::vector<QPoint>& Places() const { return places_; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == window_.windowHandle()) {
            places_.push_back(window_.windowHandle()->position());
        }
        return false;
    }

private:
    const QWidget& window_;
    std::vector<QPoint> places_;
};

// The what's-new arrow stands on the front window's: a second click soon after
// the first arrives there as a double click, alone or after a press and release.
TEST(WhatsNew, ADoubleClickOnTheArrowLeadsIntoTheMainWindowCentredBeforeItShows) {
    const struct {
        const char* name;
        std::function<void(forms::ImageBox&)> click;
    } cases[] = {
        {"one click",
         [](forms::ImageBox& a) { QTest::mouseClick(&a, Qt::LeftButton, {}, a.rect().center()); }},
        {"the second click of a double click",
         [](forms::ImageBox& a) {
             const QPointF at = QRectF(a.rect()).center();
             QMouseEvent second(QEvent::MouseButtonDblClick, at, a.mapToGlobal(at), Qt::LeftButton,
                                Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&a, &second);
         }},
        {"a whole double click",
         [](forms::ImageBox& a) { QTest::mouseDClick(&a, Qt::LeftButton, {}, a.rect().center()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        f.program.Front().Get_in_Click();
        ASSERT_TRUE(f.program.WhatsNew().isVisible());
        const ShownAt shown(f.main);
        c.click(*f.program.WhatsNew().Ui().Get_in);
        EXPECT_FALSE(f.program.WhatsNew().isVisible());
        ASSERT_TRUE(f.main.isVisible());
        EXPECT_EQ(clientAt(f.main), centred(f.main));
        // It comes on screen where it stays.
        EXPECT_EQ(shown.Places(), std::vector<QPoint>{centred(f.main)});
    }
}

TEST(WhatsNew, FromTheMainWindowAndBackCentredAgain) {
    ViewerFixture f;
    f.EnterMainWindow();
    f.main.move(5, 5);
    f.ui.P_Clr_Holder->show();
    f.menu.WatN->trigger();
    EXPECT_FALSE(f.main.isVisible());
    EXPECT_TRUE(f.ui.P_Clr_Holder->isHidden());
    EXPECT_TRUE(f.program.WhatsNew().isVisible());
    f.program.WhatsNew().Get_in_Click();
    EXPECT_TRUE(f.main.isVisible());
    EXPECT_EQ(clientAt(f.main), centred(f.main));
}

// The main window has a title bar, so the offscreen platform gives it a frame:
// the place of the frame and that of the client area differ, and a round trip
// that mixed them moved the window by the frame each time.
TEST(WhatsNew, EveryRoundTripBringsTheMainWindowBackToThePlaceItFirstHad) {
    ViewerFixture f;
    f.EnterMainWindow();
    ASSERT_NE(f.main.frameGeometry().topLeft(), clientAt(f.main));
    const QPoint client = clientAt(f.main);
    const QPoint frame = f.main.frameGeometry().topLeft();
    EXPECT_EQ(client, centred(f.main));
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE(trip);
        f.menu.WatN->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(f.program.WhatsNew().isVisible());
        auto& arrow = *f.program.WhatsNew().Ui().Get_in;
        QTest::mouseDClick(&arrow, Qt::LeftButton, {}, arrow.rect().center());
        QApplication::processEvents();
        ASSERT_TRUE(f.main.isVisible());
        EXPECT_EQ(clientAt(f.main), client);
        EXPECT_EQ(f.main.frameGeometry().topLeft(), frame);
    }
}

// The author window leads back to the main window where it was, moved or not.
TEST(AuthorWindow, TheMainWindowComesBackWhereItWas) {
    ViewerFixture f;
    f.EnterMainWindow();
    const QPoint places[] = {clientAt(f.main), clientAt(f.main) + QPoint(-60, -40)};
    for (const QPoint& place : places) {
        SCOPED_TRACE(place.x());
        f.main.setGeometry(QRect(place, f.main.size()));
        QApplication::processEvents();
        ASSERT_EQ(clientAt(f.main), place);
        const QPoint frame = f.main.frameGeometry().topLeft();
        for (int trip = 1; trip <= 2; ++trip) {
            SCOPED_TRACE(trip);
            f.menu.Cprt->trigger();
            ASSERT_TRUE(f.program.Author().isVisible());
            auto& getIn = *f.program.Author().Ui().Get_in;
            QTest::mouseClick(&getIn, Qt::LeftButton, {}, getIn.rect().center());
            QApplication::processEvents();
            ASSERT_TRUE(f.main.isVisible());
            EXPECT_EQ(clientAt(f.main), place);
            EXPECT_EQ(f.main.frameGeometry().topLeft(), frame);
        }
    }
}

// The rows of an image that hold ink: a pixel well away from the background.
int inkRows(const QImage& image, const QColor& back) {
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - back.red()) + std::abs(c.green() - back.green()) +
                    std::abs(c.blue() - back.blue()) >
                96) {
                ++rows;
                break;
            }
        }
    }
    return rows;
}

// The two blue lines at the foot of the page show their letters whole: the
// line on screen holds as many rows of ink as its text drawn unclipped in the
// same font, descenders ("angles", "regions", the psi) included.
TEST(WhatsNew, TheBlueLinesShowTheirDescendersWhole) {
    ViewerFixture f;
    f.program.Front().Get_in_Click();
    const ContentControls& ui = f.program.WhatsNew().Ui();
    forms::ThreedPanel* const lines[] = {ui.Panel3D10, ui.Panel3D11};
    for (forms::ThreedPanel* line : lines) {
        SCOPED_TRACE(line->Caption().toStdString());
        const QImage shown = line->grab().toImage();
        const QColor back = shown.pixelColor(0, 0);
        const QFontMetrics metrics(line->font());
        const int baseline = 2 * metrics.height();
        QImage whole(2 * shown.width(), 4 * metrics.height(), QImage::Format_RGB32);
        whole.fill(back);
        {
            QPainter painter(&whole);
            painter.setFont(line->font());
            painter.setPen(QColor(0, 0, 128));
            painter.drawText(QPoint(4, baseline), line->Caption());
        }
        // The text has ink below its baseline to lose.
        EXPECT_GT(inkRows(whole.copy(0, baseline + 1, whole.width(), metrics.descent()), back), 0);
        EXPECT_EQ(inkRows(shown, back), inkRows(whole, back));
        // Each line stays inside the paragraph's box, clear of the other.
        EXPECT_TRUE(ui.Panel3D9->rect().adjusted(1, 1, -1, -1).contains(line->geometry()));
    }
    EXPECT_LE(ui.Panel3D10->geometry().bottom(), ui.Panel3D11->geometry().top());
}

struct AuthorCase {
    const char* name;
    std::vector<std::function<void(ViewerFixture&)>> steps;
    bool frontAfter;
    bool mainAfter;
};

void openAuthorFromFront(ViewerFixture& f) {
    auto& author = *f.program.Front().Ui().Author;
    QTest::mouseClick(&author, Qt::LeftButton, {}, author.rect().center());
}
void leaveAuthor(ViewerFixture& f) {
    auto& getIn = *f.program.Author().Ui().Get_in;
    QTest::mouseClick(&getIn, Qt::LeftButton, {}, getIn.rect().center());
}
void enterMain(ViewerFixture& f) {
    f.EnterMainWindow();
}
void authorFromMain(ViewerFixture& f) {
    f.menu.Cprt->trigger();
}

TEST(AuthorWindow, ReturnsWhereItWasOpenedFrom) {
    const AuthorCase kCases[] = {
        {"from the front", {openAuthorFromFront, leaveAuthor}, true, false},
        {"from the main window", {enterMain, authorFromMain, leaveAuthor}, false, true},
        {"front, back, in, then from the main window",
         {openAuthorFromFront, leaveAuthor, enterMain, authorFromMain, leaveAuthor},
         false,
         true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ViewerFixture f;
        for (const auto& step : c.steps) {
            step(f);
        }
        EXPECT_FALSE(f.program.Author().isVisible());
        EXPECT_EQ(f.program.Front().isVisible(), c.frontAfter);
        EXPECT_EQ(f.main.isVisible(), c.mainAfter);
    }
}

TEST(AuthorWindow, FromTheFrontTheSlideShowGoesOn) {
    ViewerFixture f;
    openAuthorFromFront(f);
    EXPECT_EQ(f.program.CameFromFront, -1);
    EXPECT_TRUE(f.program.Author().isVisible());
    EXPECT_TRUE(f.program.Front().isVisible());
    EXPECT_TRUE(f.program.Front().Timer1().isActive());
    leaveAuthor(f);
    f.program.Front().Get_in_Click();
    EXPECT_EQ(f.program.CameFromFront, 0);
    EXPECT_TRUE(f.program.WhatsNew().isVisible());
}

TEST(AuthorWindow, LoadsCentredAndShowsNeutralPlaceholders) {
    ViewerFixture f;
    openAuthorFromFront(f);
    auto& author = f.program.Author();
    EXPECT_EQ(author.pos(), centred(author));
    EXPECT_EQ(author.Ui().Title->Caption(), QString("Author in brief"));
    EXPECT_EQ(author.Ui().Author->Caption(), QString("The Lorvane authors"));
    EXPECT_EQ(author.windowIcon().cacheKey(), f.main.windowIcon().cacheKey());
    for (int i = 1; i <= 9; ++i) {
        EXPECT_FALSE(author.Ui().Image1[i]->Picture().isNull());
    }
}

} // namespace
} // namespace lvx::viewer::testing
