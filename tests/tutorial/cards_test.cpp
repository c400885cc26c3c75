#include "../support/recording_dialogs.h"
#include "tutorial/cards.h"
#include "tutorial/links.h"
#include "tutorial/viewers.h"
#include "tutorial/windows.h"

#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

namespace {

using namespace tutorial;
using lvx::forms::TwipsRect;
using lvx::forms::TwipsToPixels;

struct Program {
    lvx::testing::RecordingDialogs dialogs;
    Quarvel quarvel{dialogs, [] {}};
    Program() { quarvel.Start(); }
    QV_main& main() { return quarvel.Main(); }
    AminoAcidCards& cards() { return main().Cards(); }
    const MainControls& c() { return main().Controls(); }
    // Through the front and contents windows to the first tutorial page.
    void open() {
        QTest::mouseClick(quarvel.Front->Controls().Get_in, Qt::LeftButton);
        QTest::mouseClick(quarvel.Contents().Controls().Panel3D3.caption, Qt::LeftButton);
    }
    void clickArrow(int index) { QTest::mouseClick(&c().Image2[index], Qt::LeftButton); }
    void rightPressArrow(int index) {
        QTest::mousePress(&c().Image2[index], Qt::RightButton);
        QTest::mouseRelease(&c().Image2[index], Qt::RightButton);
    }
    void goToAAPage(int k) {
        while (quarvel.State.CurrentAAPage != k) {
            clickArrow(0);
        }
    }
    std::vector<int> shownAAPages() {
        std::vector<int> shown;
        for (int k = 0; k <= kLastAAPage; ++k) {
            if (!c().Frame3D1[k].isHidden()) {
                shown.push_back(k);
            }
        }
        return shown;
    }
    bool filled(int id) { return !c().Label1[id].Caption().isEmpty(); }
    std::set<int> filledCards() {
        std::set<int> ids;
        for (const CardText& card : CardTexts()) {
            if (filled(card.id)) {
                ids.insert(card.id);
            }
        }
        return ids;
    }
    lvx::forms::TextArea& box(int id) { return c().Text1[id]; }
    QRect twips(int left, int top, int width, int height) {
        return TwipsRect(left, top, width, height);
    }
};

QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST(CardTexts, TwentyCardsWithEveryIdButTheUnusedSlot) {
    std::set<int> ids;
    for (const CardText& card : CardTexts()) {
        ids.insert(card.id);
        EXPECT_FALSE(card.description.empty()) << card.id;
        EXPECT_TRUE(IsCardView(card.id)) << card.id;
    }
    EXPECT_EQ(ids.size(), 20u);
    EXPECT_EQ(ids.count(kUnusedCardSlot), 0u);
    EXPECT_EQ(FindCardText(kUnusedCardSlot), nullptr);
    EXPECT_EQ(FindCardText(21), nullptr);
}

TEST(CardTexts, NameAndCodeLinesAsTheCardsShowThem) {
    const struct {
        int id;
        const char* caption;
    } cases[] = {
        {0, "   Phenylalanine (F)\n             PHE"},
        {5, "       Argenine (R)\n             ARG"},
        {10, "        Isoleucine (I)\n              ILE"},
        {16, "        Serine (S)\n           SER"},
        {20, "     Methionine (M)\n            MET"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(CardCaption(*FindCardText(c.id)), QString::fromUtf8(c.caption));
    }
}

TEST(CardTexts, TeachingFactsAreRight) {
    const struct {
        int id;
        const char* has;
        const char* lacks;
    } cases[] = {
        {0, "257 nm", "280 nm"},
        {1, "275-280 nm", "not neutral"},
        {2, "280 nm", "indolealanine"},
        {14, "it is polar, neutral and", "not neutral"},
        {17, "four stereoisomers (two pairs of enantiomers)", "not reactive"},
        {17, "proteasome", "four enantiomers"},
        {17, "kinases", "no known"},
        {18, "common in their first turn", "not in alpha helices"},
        {20, "forms no disulfide bonds", "-S-S-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.has);
        const std::string_view text = FindCardText(c.id)->description;
        EXPECT_NE(text.find(c.has), std::string_view::npos);
        EXPECT_EQ(text.find(c.lacks), std::string_view::npos);
    }
}

TEST(CardTexts, TheCysteineDescriptionEndsWithItsReference) {
    const QString text = Q(FindCardText(kCysteineCard)->description);
    const int start = DisulfideReferenceStart(text);
    ASSERT_GE(start, 0);
    EXPECT_TRUE(text.mid(start).startsWith(u"Disulfide"));
    EXPECT_LE(text.size() - start, static_cast<qsizetype>(kDisulfideReference.size()) + 1);
    EXPECT_EQ(DisulfideReferenceStart(Q(FindCardText(20)->description)), -1);
}

TEST(AminoAcidCards, AtStartUpOnlyTheAliphaticCardsAreFilled) {
    Program p;
    EXPECT_EQ(p.filledCards(), (std::set<int>{6, 7, 9}));
    // The window is hidden: no picture is made before the card is seen.
    for (int id : {6, 7, 9}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(p.cards().RestPicturePending(id));
        EXPECT_EQ(p.main().Stores().Store(RuleOf(id).store).MadeCount(), 0);
        EXPECT_EQ(p.c().Label2[id].Caption(), Q(FindCardText(id)->description));
    }
    // Shown, they take their first frame.
    p.open();
    for (int id : {6, 7, 9}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(p.cards().RestPicturePending(id));
        EXPECT_EQ(p.c().Image1[id].Picture(), p.main().Stores().ImageA(RuleOf(id).store, 0));
    }
}

TEST(AminoAcidCards, EachPageFillsItsOwnCardsAndEmptiesTheOthers) {
    const struct {
        int page;
        std::set<int> cards;
    } cases[] = {
        {1, {0, 1, 2}},    {2, {3, 4, 5}}, {3, {11, 12, 13, 14}},
        {4, {15, 16, 17}}, {5, {18, 20}},  {0, {6, 7, 8, 9, 10}},
    };
    Program p;
    p.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        p.goToAAPage(c.page);
        EXPECT_EQ(p.shownAAPages(), std::vector<int>{c.page});
        EXPECT_EQ(p.filledCards(), c.cards);
        for (int id : c.cards) {
            SCOPED_TRACE(id);
            const CardText& card = *FindCardText(id);
            EXPECT_EQ(p.c().Label1[id].Caption(), CardCaption(card));
            if (id != 8 && id != 10) {
                EXPECT_TRUE(p.box(id).isVisible());
                EXPECT_EQ(p.box(id).Text(), Q(card.description));
                EXPECT_EQ(p.c().Image1[id].Picture(),
                          p.main().Stores().ImageA(RuleOf(id).store, 0));
            }
        }
    }
}

TEST(AminoAcidCards, EmptiedCardKeepsItsBoxText) {
    Program p;
    p.open();
    p.goToAAPage(1);
    p.goToAAPage(2);
    EXPECT_FALSE(p.filled(0));
    EXPECT_TRUE(p.c().Image1[0].Picture().isNull());
    EXPECT_TRUE(p.c().Label2[0].Caption().isEmpty());
    EXPECT_EQ(p.box(0).Text(), Q(FindCardText(0)->description));
}

TEST(AminoAcidPages, ArrowsWrapAndStopTheTimer) {
    const struct {
        int from;
        int arrow;
        int to;
    } cases[] = {{0, 0, 1}, {4, 0, 5}, {5, 0, 0}, {0, 1, 5}, {3, 1, 2}, {1, 1, 0}};
    Program p;
    p.open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.arrow);
        p.goToAAPage(c.from);
        p.main().Start_Timer1();
        p.clickArrow(c.arrow);
        EXPECT_EQ(p.quarvel.State.CurrentAAPage, c.to);
        EXPECT_EQ(p.shownAAPages(), std::vector<int>{c.to});
        EXPECT_FALSE(p.main().AnimationRunning());
    }
}

TEST(AminoAcidPages, RightButtonStepsBackAndBeepsOnTheSecondPage) {
    const struct {
        int from;
        int to;
        int beeps;
    } cases[] = {{0, 1, 1}, {1, 0, 0}, {2, 1, 1}, {3, 2, 0}, {5, 4, 0}};
    for (const auto& c : cases) {
        for (int arrow : {0, 1}) {
            SCOPED_TRACE(c.from * 10 + arrow);
            Program p;
            p.open();
            p.goToAAPage(c.from);
            p.main().Start_Timer1();
            p.rightPressArrow(arrow);
            EXPECT_EQ(p.quarvel.State.CurrentAAPage, c.to);
            EXPECT_EQ(p.dialogs.beeps, c.beeps);
            EXPECT_FALSE(p.main().AnimationRunning());
            // One page at a time, with its cards.
            EXPECT_EQ(p.shownAAPages(), std::vector<int>{c.to});
            for (const CardText& card : CardTexts()) {
                if (p.c().Image1[card.id].parentWidget() == &p.c().Frame3D1[c.to] && card.id != 8 &&
                    card.id != 10) {
                    EXPECT_TRUE(p.filled(card.id)) << card.id;
                }
            }
        }
    }
}

TEST(AminoAcidPages, EnlargeWidensTheFirstPageAndShortenNarrowsIt) {
    Program p;
    p.open();
    auto& button = *p.c().Enlarge;
    EXPECT_EQ(button.Caption(), "Enlarge");
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(p.cards().Page0Widened());
    EXPECT_EQ(button.Caption(), "Shorten");
    EXPECT_EQ(p.c().Frame3D1[0].geometry(), p.twips(3200, 840, 6375, 6135));
    EXPECT_EQ(p.c().Key_Panel->x(), TwipsToPixels(2460));
    for (int id : {8, 10}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(p.c().Image1[id].isVisible());
        EXPECT_TRUE(p.c().Label1[id].isVisible());
        EXPECT_TRUE(p.box(id).isVisible());
        EXPECT_TRUE(p.filled(id));
    }
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_FALSE(p.cards().Page0Widened());
    EXPECT_EQ(button.Caption(), "Enlarge");
    EXPECT_EQ(p.c().Frame3D1[0].geometry(), p.twips(5100, 840, 4455, 6135));
    EXPECT_EQ(p.c().Key_Panel->x(), TwipsToPixels(4370));
    for (int id : {8, 10}) {
        EXPECT_FALSE(p.c().Image1[id].isVisible());
        EXPECT_FALSE(p.box(id).isVisible());
    }
}

TEST(AminoAcidPages, TheShortenedPageShowsNoBoxOfItsLeftOutCards) {
    Program p;
    QTest::mouseClick(p.quarvel.Front->Controls().Get_in, Qt::LeftButton);
    QTest::mouseClick(p.quarvel.Contents().Controls().Panel3D5.caption, Qt::LeftButton);
    ASSERT_FALSE(p.cards().Page0Widened());
    for (int id : {8, 10}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(p.c().Image1[id].isHidden());
        EXPECT_TRUE(p.box(id).isHidden());
    }
    EXPECT_FALSE(p.box(7).isHidden());
}

TEST(AminoAcidPages, TurningAwayFromTheWidenedPageMovesTheKeyPanel) {
    Program p;
    p.open();
    QTest::mouseClick(p.c().Enlarge, Qt::LeftButton);
    p.clickArrow(1);
    EXPECT_EQ(p.quarvel.State.CurrentAAPage, 5);
    EXPECT_EQ(p.c().Key_Panel->x(), TwipsToPixels(4370));
    p.clickArrow(0);
    EXPECT_EQ(p.quarvel.State.CurrentAAPage, 0);
    EXPECT_TRUE(p.cards().Page0Widened());
    EXPECT_EQ(p.c().Key_Panel->x(), TwipsToPixels(2460));
    for (int id : {8, 10}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(p.c().Image1[id].isVisible());
        EXPECT_FALSE(p.c().Label1[id].isVisible());
        EXPECT_FALSE(p.box(id).isVisible());
    }
}

TEST(AminoAcidPages, NextTutorialPageAndThePageListNarrowTheFirstPagePreviousDoesNot) {
    Program p;
    p.open();
    QTest::mouseClick(p.c().Enlarge, Qt::LeftButton);
    QTest::mousePress(p.c().Image11, Qt::LeftButton);
    EXPECT_TRUE(p.cards().Page0Widened());
    QTest::mousePress(p.c().Image9, Qt::LeftButton);
    EXPECT_FALSE(p.cards().Page0Widened());
    EXPECT_EQ(p.c().Key_Panel->x(), TwipsToPixels(4370));
    QTest::mouseClick(p.c().Enlarge, Qt::LeftButton);
    auto& list = *p.c().Page_Scroll;
    list.setCurrentIndex(4);
    p.main().Page_Scroll_Click();
    EXPECT_FALSE(p.cards().Page0Widened());
    EXPECT_EQ(p.c().Enlarge->Caption(), "Enlarge");
}

TEST(AminoAcidPages, EveryCardLiesInsideItsPage) {
    Program p;
    p.open();
    for (const CardText& card : CardTexts()) {
        SCOPED_TRACE(card.id);
        QWidget& page = *p.c().Image1[card.id].parentWidget();
        const bool wide = card.id == 8 || card.id == 10;
        const QRect inside(0, 0, TwipsToPixels(wide ? kWidePageWidthTwips : kAAPageWidthTwips),
                           page.height());
        const MainControls& c = p.c();
        for (const QWidget* part : std::initializer_list<const QWidget*>{
                 &c.Image1[card.id], &c.Label1[card.id], &c.Text1[card.id]}) {
            SCOPED_TRACE(part->objectName().toStdString());
            EXPECT_EQ(part->parentWidget(), &page);
            EXPECT_TRUE(inside.contains(part->geometry())) << inside.width();
        }
    }
    EXPECT_EQ(p.c().Image1[15].geometry(), p.twips(240, 960, 1815, 1575));
    EXPECT_EQ(p.c().Label1[17].geometry(), p.twips(1320, 5640, 1815, 375));
    EXPECT_EQ(p.c().Text1[14].geometry(), p.twips(2280, 3240, 2055, 615));
    EXPECT_EQ(p.c().Image2[0].geometry(), p.twips(440, 2280, 240, 240));
    EXPECT_EQ(p.c().Image2[1].parentWidget(), p.c().Key_Panel);
}

TEST(AminoAcidPages, TheBlankPatchLiesUnderThePages) {
    // It overlaps the glutamine box, and the isoleucine box of the widened page.
    Program p;
    const QObjectList& order = p.main().Client().children();
    const auto at = [&order](QWidget& w) { return order.indexOf(&w); };
    for (int k = 0; k <= kLastAAPage; ++k) {
        EXPECT_LT(at(*p.c().USENot), at(p.c().Frame3D1[k])) << k;
    }
}

TEST(DescriptionBoxes, NameShowsTheBoxAndAKeyHidesIt) {
    Program p;
    p.open();
    p.goToAAPage(3);
    auto& box = p.box(14);
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_FALSE(box.isVisible());
    QTest::mouseMove(&p.c().Label1[14], QPoint(5, 5));
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(box.Text(), Q(FindCardText(14)->description));
    EXPECT_TRUE(box.Text().contains(u"polar, neutral and"));
    QTest::keyClick(&box, Qt::Key_Space);
    EXPECT_FALSE(box.isVisible());
    QTest::mouseMove(&p.c().Image1[14], QPoint(5, 5));
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(p.c().P_Key->isVisible());
}

TEST(DescriptionBoxes, AnEmptiedCardShowsNoBox) {
    Program p;
    p.open();
    ASSERT_TRUE(p.box(3).isHidden());
    p.cards().Label1_MouseMove(3);
    EXPECT_TRUE(p.box(3).isHidden());
}

// Scrolls the box to the text position and clicks on that character.
void ClickAt(lvx::forms::TextArea& box, int position) {
    QTextCursor cursor(box.document());
    cursor.setPosition(position);
    box.setTextCursor(cursor);
    box.ensureCursorVisible();
    const QRect at = box.cursorRect(cursor);
    QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, at.center() + QPoint(3, 0));
}

TEST(DescriptionBoxes, TheDisulfideReferenceOpensTheDisulfidePage) {
    Program p;
    p.open();
    p.goToAAPage(4);
    auto& box = p.box(kCysteineCard);
    ASSERT_TRUE(box.isVisible());
    ClickAt(box, 10);
    EXPECT_EQ(p.quarvel.State.CurrentPage, 0);
    ClickAt(box, DisulfideReferenceStart(box.Text()) + 3);
    EXPECT_EQ(p.quarvel.State.CurrentPage, kDisulfidePage);
    EXPECT_TRUE(p.c().Frame1[kDisulfidePage].isVisible());
    EXPECT_FALSE(p.c().Frame1[0].isVisible());
    EXPECT_EQ(p.c().Page_Counter->Caption(), "13");
    // The amino-acid page stays as it was.
    EXPECT_EQ(p.shownAAPages(), std::vector<int>{4});
}

TEST(DescriptionBoxes, ASelectionBeginningWithDisulfideOpensThePage) {
    Program p;
    p.open();
    p.goToAAPage(4);
    auto& box = p.box(kCysteineCard);
    const int start = DisulfideReferenceStart(box.Text());
    QTextCursor cursor(box.document());
    cursor.setPosition(start);
    cursor.setPosition(start + 9, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    ASSERT_EQ(box.SelText(), "Disulfide");
    emit box.Click();
    EXPECT_EQ(p.quarvel.State.CurrentPage, kDisulfidePage);
}

TEST(CardTurning, AClickTurnsTheCardThroughTheEngine) {
    Program p;
    p.open();
    auto& picture = p.c().Image1[7];
    p.main().Stop_Timer1();
    QTest::mouseClick(&picture, Qt::LeftButton);
    const AnimationState& s = p.main().Animation();
    EXPECT_EQ(s.ViewId, 7);
    EXPECT_EQ(s.RunFlag[7], 1);
    EXPECT_TRUE(p.main().AnimationRunning());
    EXPECT_TRUE(p.main().Engine().AllStill());
    p.main().Engine().Timer1_Timer();
    EXPECT_EQ(s.FrameNo, 1);
    EXPECT_EQ(picture.Picture(), p.main().Stores().ImageA(RuleOf(7).store, 1));
    QTest::mouseClick(&picture, Qt::LeftButton);
    EXPECT_EQ(s.RunFlag[7], 0);
}

TEST(CardTurning, DirectionButtonsOfTheKeyPanelBeepWhileTheCardStandsStill) {
    Program p;
    p.open();
    QTest::mouseClick(&p.c().Image3[6], Qt::LeftButton);
    EXPECT_EQ(p.dialogs.beeps, 1);
    QTest::mouseClick(&p.c().Image1[6], Qt::LeftButton);
    QTest::mouseClick(&p.c().Image3[6], Qt::LeftButton);
    EXPECT_EQ(p.main().Animation().Direction, 0);
    QTest::mouseClick(&p.c().Image4[6], Qt::LeftButton);
    EXPECT_EQ(p.main().Animation().Direction, 1);
    EXPECT_EQ(p.dialogs.beeps, 1);
}

TEST(CardTurning, TheEnlargedCardOpensOnlyWhileACardTurns) {
    Program p;
    p.open();
    QTest::mouseClick(&p.c().Image6[4], Qt::LeftButton);
    EXPECT_EQ(p.dialogs.beeps, 1);
    EXPECT_FALSE(p.c().Image5->isVisible());
    QTest::mouseClick(&p.c().Image1[9], Qt::LeftButton);
    QTest::mouseClick(&p.c().Image6[4], Qt::LeftButton);
    EXPECT_EQ(p.dialogs.beeps, 1);
    EXPECT_TRUE(p.c().Image5->isVisible());
    EXPECT_EQ(p.main().Pages().ViewerOpen, 1);
}

// The enlarged card's name box shows its name and code each on one line,
// whole: nothing wraps and nothing is cut at the bottom.
TEST(CardTurning, TheEnlargedCardShowsItsWholeNameAndCode) {
    struct Shown {
        int id;
        const char* name;
        const char* code;
    };
    constexpr Shown kLongest[] = {
        {0, "Phenylalanine (F)", "PHE"}, {2, "Tryptophan (W)", "TRP"},
        {13, "Asparagine (N)", "ASN"},   {17, "Threonine (T)", "THR"},
        {11, "Aspartate (D)", "ASP"},
    };
    Program p;
    p.open();
    const MainControls& c = p.c();
    const auto pageOf = [&c](int id) {
        for (int k = 0; k <= kLastAAPage; ++k) {
            if (c.Image1[id].parentWidget() == &c.Frame3D1[k]) {
                return k;
            }
        }
        return -1;
    };
    for (const CardText& card : CardTexts()) {
        SCOPED_TRACE(card.id);
        p.goToAAPage(pageOf(card.id));
        if (card.id == 8 || card.id == 10) {
            QTest::mouseClick(c.Enlarge, Qt::LeftButton);
        }
        QTest::mouseClick(&c.Image1[card.id], Qt::LeftButton);
        QTest::mouseClick(&c.Image6[4], Qt::LeftButton);
        lvx::forms::Label& note = c.ALPHA[6];
        ASSERT_TRUE(note.isVisible());
        const QStringList lines = note.Caption().split(u'\n');
        ASSERT_EQ(lines.size(), 3) << note.Caption().toStdString();
        EXPECT_TRUE(lines[0].isEmpty());
        for (const Shown& row : kLongest) {
            if (row.id == card.id) {
                EXPECT_EQ(lines[1], QString(row.name));
                EXPECT_EQ(lines[2], QString(row.code));
            }
        }
        // The height the label needs for its text at its width is the height
        // it needs unwrapped, and it has that height.
        EXPECT_EQ(note.heightForWidth(note.width()), note.heightForWidth(100000));
        EXPECT_LE(note.heightForWidth(note.width()), note.height());
        p.main().Viewer().Go_Back_Click();
        ASSERT_FALSE(c.Image5->isVisible());
        if (card.id == 8 || card.id == 10) {
            QTest::mouseClick(c.Enlarge, Qt::LeftButton);
        }
    }
}

TEST(CardTurning, ACardClickEndsTheStillPairState) {
    Program p;
    p.open();
    const LinkSpec* pair = nullptr;
    for (const LinkSpec& link : AllLinks()) {
        if (link.opens == LinkOpens::Enantiomers) {
            pair = &link;
        }
    }
    ASSERT_NE(pair, nullptr);
    p.quarvel.State.CurrentPage = static_cast<std::int16_t>(pair->page - 1);
    p.main().Show_Page();
    QTest::mouseClick(&p.c().Overlays.Of(pair->array, pair->index), Qt::LeftButton, {},
                      QPoint(2, 2));
    ASSERT_EQ(p.main().Viewer().State().PairIsStatic, 1);
    p.cards().Image1_Click(9);
    EXPECT_EQ(p.main().Viewer().State().PairIsStatic, 0);
    EXPECT_EQ(p.main().Animation().ViewId, 9);
}

TEST(CardTurning, TheContentsRoundTripShowsTheAminoAcidPageFilled) {
    Program p;
    p.open();
    p.goToAAPage(1);
    QTest::mouseClick(p.c().P_content, Qt::LeftButton);
    QTest::mouseClick(p.quarvel.Contents().Controls().Panel3D3.caption, Qt::LeftButton);
    ASSERT_EQ(p.shownAAPages(), std::vector<int>{1});
    for (auto* box : p.c().Frame3D1[1].findChildren<lvx::forms::ImageBox*>()) {
        if (box->isVisible()) {
            EXPECT_FALSE(box->Picture().isNull()) << box->objectName().toStdString();
        }
    }
}

TEST(CardTurning, ContentsOnlyBeepsWhileAPhotographCoversThePage) {
    Program p;
    p.open();
    const LinkSpec* photograph = nullptr;
    for (const LinkSpec& link : AllLinks()) {
        if (link.opens == LinkOpens::Photograph) {
            photograph = &link;
        }
    }
    ASSERT_NE(photograph, nullptr);
    p.quarvel.State.CurrentPage = static_cast<std::int16_t>(photograph->page - 1);
    p.main().Show_Page();
    QTest::mouseClick(&p.c().Overlays.Of(photograph->array, photograph->index), Qt::LeftButton, {},
                      QPoint(2, 2));
    ASSERT_TRUE(p.c().P_Pf_Mf->isVisible());
    const int beeps = p.dialogs.beeps;
    QTest::mouseClick(p.c().P_content, Qt::LeftButton);
    EXPECT_EQ(p.dialogs.beeps, beeps + 1);
    EXPECT_TRUE(p.main().isVisible());
    EXPECT_FALSE(p.quarvel.Contents().isVisible());
}

} // namespace
