#include "lorvane/templates.h"
#include "tutorial/page_overlays.h"
#include "tutorial/slides.h"
#include "tutorial/windows.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace tutorial;

class RecordingDialogs : public lvx::forms::Dialogs {
public:
    lvx::forms::MsgResult MsgBox(QWidget*, const QString&, lvx::forms::MsgButtons,
                                 lvx::forms::MsgIcon, const QString&) override {
        return lvx::forms::MsgResult::Ok;
    }
    QString InputBox(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    void Beep() override { ++beeps; }
    int beeps = 0;
};

struct Program {
    RecordingDialogs dialogs;
    int ended = 0;
    Quarvel quarvel{dialogs, [this] { ++ended; }};
    Program() { quarvel.Start(); }
    QV_main& main() { return *quarvel.Main; }
    Content& contents() { return *quarvel.Contents; }
    std::int16_t page() const { return quarvel.State.CurrentPage; }
    int shownPage() {
        int shown = -1;
        for (int k = 0; k < kPageCount; ++k) {
            if (main().Frame1[static_cast<std::size_t>(k)].frame->isVisibleTo(&main().Client())) {
                EXPECT_EQ(shown, -1) << "two pages shown";
                shown = k;
            }
        }
        return shown;
    }
    void openFromContents(std::string_view entry) {
        quarvel.Front->Get_in_Click();
        QTest::mouseClick(&contents().Cell(entry), Qt::LeftButton);
    }
};

TEST(PageLayout, EveryOverlayLiesOnBlanksOfItsBody) {
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        const auto lines = LayoutPageBody(page);
        for (const OverlayFault& fault : OverlaysOffBlanks(page)) {
            ADD_FAILURE() << "overlay '" << page.overlays[fault.overlay].caption << "' covers '"
                          << lines[fault.line].text.toStdString() << "' at column " << fault.column;
        }
    }
}

TEST(PageLayout, EveryBodyFitsInsideItsPage) {
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        const auto lines = LayoutPageBody(page);
        ASSERT_FALSE(lines.empty());
        const int bottom = TwipsToPixels(BodyTopTwips(page)) + lines.back().topPx + 15;
        EXPECT_LE(bottom, TwipsToPixels(kPageHeightTwips));
        for (const BodyLine& line : lines) {
            EXPECT_LE(line.edgesPx.back(), TwipsToPixels(kBodyWidthTwips) + 0.01);
        }
    }
}

TEST(PageLayout, EveryRingStandsOverAnA) {
    int rings = 0;
    for (const PageContent& page : kPages) {
        for (const Overlay& overlay : page.overlays) {
            if (overlay.kind == OverlayKind::Ring) {
                ++rings;
                EXPECT_GE(RingBaseOf(page, overlay).column, 0) << overlay.leftTwips;
            }
        }
    }
    EXPECT_EQ(rings, 3);
}

TEST(PageLayout, ABlankMovedUnderAWordIsCaught) {
    // The check must see a word under an overlay: page 1 with its first
    // overlay's blanks turned into letters.
    std::vector<BodyPiece> pieces(kPages[0].body.begin(), kPages[0].body.end());
    std::string changed(pieces[0].text);
    for (char& c : changed) {
        if (c == '~') {
            c = 'x';
        }
    }
    pieces[0].text = changed;
    const PageContent broken{kPages[0].bodyDesignTopTwips, pieces, kPages[0].overlays};
    EXPECT_FALSE(OverlaysOffBlanks(broken).empty());
}

TEST(PageLayout, SymbolLettersShowAsGreek) {
    EXPECT_EQ(ShownText(FontFace::Symbol, "a"), QString(QChar(0x03B1)));
    EXPECT_EQ(ShownText(FontFace::Symbol, "b"), QString(QChar(0x03B2)));
    EXPECT_EQ(ShownText(FontFace::Arial, "a"), QStringLiteral("a"));
}

TEST(PageNavigation, WrapsBothWays) {
    EXPECT_EQ(NextPageIndex(12, kLastPage), 0);
    EXPECT_EQ(NextPageIndex(4, kLastPage), 5);
    EXPECT_EQ(PreviousPageIndex(0, kLastPage), 12);
    EXPECT_EQ(PreviousPageIndex(5, kLastPage), 4);
}

TEST(TutorialStart, MainWindowHiddenAndFrontShown) {
    Program p;
    EXPECT_FALSE(p.main().isVisible());
    EXPECT_TRUE(p.quarvel.Front->isVisible());
    EXPECT_TRUE(p.quarvel.Front->Timer1.isActive());
    EXPECT_EQ(p.shownPage(), -1);
    EXPECT_TRUE(p.quarvel.Front->Image1[0]->Picture().isNull());
}

TEST(TutorialStart, FrontEnterLeadsToContents) {
    Program p;
    QTest::mouseClick(p.quarvel.Front->Get_in, Qt::LeftButton);
    EXPECT_FALSE(p.quarvel.Front->isVisible());
    EXPECT_FALSE(p.quarvel.Front->Timer1.isActive());
    EXPECT_TRUE(p.contents().isVisible());
}

TEST(FrontSlides, CounterStepsAndWraps) {
    Program p;
    p.quarvel.Front->Timer1_Timer();
    EXPECT_EQ(p.quarvel.Front->SlideCounter, 1);
    for (int k = 0; k < 9; ++k) {
        p.quarvel.Front->Timer1_Timer();
    }
    EXPECT_EQ(p.quarvel.Front->SlideCounter, 0);
}

TEST(ContentsEntries, EachEntryOpensThePageItShows) {
    struct Case {
        std::string_view entry;
        int page;
    };
    constexpr Case kCases[] = {
        {"Panel3D3", 0},  {"Panel3D4", 1},  {"Panel3D5", 2},   {"Panel3D6", 2},   {"Panel3D7", 2},
        {"Panel3D8", 5},  {"Panel3D12", 6}, {"Panel3D13", 7},  {"Panel3D9", 7},   {"Panel3D10", 8},
        {"Panel3D14", 9}, {"Panel3D11", 9}, {"Panel3D15", 10}, {"Panel3D16", 11}, {"Panel3D17", 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.entry));
        Program p;
        p.openFromContents(c.entry);
        EXPECT_FALSE(p.contents().isVisible());
        EXPECT_TRUE(p.main().isVisible());
        EXPECT_EQ(p.page(), c.page);
        EXPECT_EQ(p.shownPage(), c.page);
        EXPECT_EQ(p.main().Page_Counter->Caption(), QString::number(c.page + 1));
        EXPECT_TRUE(p.main().Image9->isVisible());
    }
}

TEST(ContentsEntries, PageCellActsAsItsCaptionCell) {
    Program p;
    p.quarvel.Front->Get_in_Click();
    QTest::mouseClick(&p.contents().PageCell("Panel3D14"), Qt::LeftButton);
    EXPECT_EQ(p.page(), 9);
    EXPECT_EQ(p.shownPage(), 9);
}

TEST(ContentsEntries, EntriesTakeTheFrontPageHand) {
    Program p;
    p.quarvel.Front->Get_in_Click();
    auto& cell = p.contents().Cell("Panel3D10");
    EXPECT_NE(cell.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&cell);
    EXPECT_EQ(cell.cursor().shape(), Qt::PointingHandCursor);
}

TEST(ChapterPanel, HidesColumnsAndOpensThFirstPage) {
    Program p;
    p.quarvel.Front->Get_in_Click();
    QTest::mouseClick(&p.contents().Cell("Panel3D2"), Qt::LeftButton);
    EXPECT_FALSE(p.contents().Panel3D1[0]->isVisible());
    EXPECT_FALSE(p.contents().Panel3D1[1]->isVisible());
    EXPECT_TRUE(p.contents().P3D_AP->isVisible());
    QTest::mouseClick(p.contents().P3D_AP, Qt::LeftButton);
    EXPECT_EQ(p.page(), 0);
    EXPECT_EQ(p.shownPage(), 0);
    EXPECT_FALSE(p.contents().P3D_AP->isVisibleTo(&p.contents()));
    EXPECT_TRUE(p.contents().Panel3D1[0]->isVisibleTo(&p.contents()));
}

TEST(PageTurning, ArrowsWrapAndCounterFollows) {
    Program p;
    p.openFromContents("Panel3D17");
    ASSERT_EQ(p.page(), 12);
    QTest::mousePress(p.main().Image9, Qt::LeftButton);
    EXPECT_EQ(p.page(), 0);
    EXPECT_EQ(p.shownPage(), 0);
    EXPECT_EQ(p.main().Page_Counter->Caption(), QStringLiteral("1"));
    QTest::mousePress(p.main().Image11, Qt::RightButton);
    EXPECT_EQ(p.page(), 12);
    EXPECT_EQ(p.main().Page_Counter->Caption(), QStringLiteral("13"));
}

TEST(PageList, ReplacesTheCounterAndChoosesAPage) {
    Program p;
    p.openFromContents("Panel3D4");
    p.main().Page_Counter_MouseMove();
    EXPECT_TRUE(p.main().Page_Scroll->isVisible());
    EXPECT_FALSE(p.main().Page_Counter->isVisible());
    EXPECT_EQ(p.main().Page_Scroll->Text(), QStringLiteral("2"));
    p.main().Page_Scroll->setCurrentIndex(4);
    p.main().Page_Scroll_Click();
    EXPECT_EQ(p.page(), 4);
    EXPECT_EQ(p.shownPage(), 4);
    EXPECT_EQ(p.main().Page_Counter->Caption(), QStringLiteral("5"));
    EXPECT_FALSE(p.main().Page_Scroll->isVisible());
}

TEST(PageList, MovingOverAPagePutsTheCounterBack) {
    Program p;
    p.openFromContents("Panel3D4");
    p.main().Page_Counter_MouseMove();
    QTest::mouseMove(p.main().Frame1[1].body, QPoint(10, 10));
    EXPECT_FALSE(p.main().Page_Scroll->isVisible());
    EXPECT_TRUE(p.main().Page_Counter->isVisible());
}

TEST(AuthorWindow, ReturnsToWhereItWasOpened) {
    Program p;
    QTest::mouseClick(p.quarvel.Front->Author_Lb, Qt::LeftButton);
    EXPECT_TRUE(p.quarvel.Author->isVisible());
    EXPECT_TRUE(p.quarvel.Front->Timer1.isActive());
    QTest::mouseClick(p.quarvel.Author->Get_in, Qt::LeftButton);
    EXPECT_TRUE(p.quarvel.Front->isVisible());
    QTest::mouseClick(p.quarvel.Front->Get_in, Qt::LeftButton);
    EXPECT_TRUE(p.contents().isVisible());
    QTest::mouseClick(&p.contents().Cell("P_A_Author"), Qt::LeftButton);
    EXPECT_TRUE(p.quarvel.Author->isVisible());
    QTest::mouseClick(p.quarvel.Author->Get_in, Qt::LeftButton);
    EXPECT_TRUE(p.contents().isVisible());
    EXPECT_FALSE(p.quarvel.Front->isVisible());
}

TEST(HoverPanels, BackgroundShowsExitAndContents) {
    Program p;
    p.openFromContents("Panel3D3");
    p.main().Show_Key_Panels();
    EXPECT_TRUE(p.main().P_Key->isVisible());
    EXPECT_EQ(p.main().P_Key->width(), lvx::forms::TwipsToPixels(1935));
    EXPECT_FALSE(p.main().P_Go_Back->isVisible());
    EXPECT_FALSE(p.main().USENot->isVisible());
}

TEST(HoverPanels, PageHidesThemAndAminoAcidPageShowsItsPanel) {
    Program p;
    p.openFromContents("Panel3D3");
    p.main().Show_Key_Panels();
    QTest::mouseMove(p.main().Frame3D1[0], QPoint(50, 50));
    EXPECT_FALSE(p.main().P_Key->isVisible());
    EXPECT_TRUE(p.main().Key_Panel->isVisible());
    QTest::mouseMove(p.main().Frame1[0].body, QPoint(10, 10));
    EXPECT_FALSE(p.main().Key_Panel->isVisible());
}

TEST(HoverNotes, AminoAndCarboxylNotesSwap) {
    Program p;
    p.openFromContents("Panel3D3");
    QV_main& m = p.main();
    QTest::mouseMove(m.FindOverlay(OverlayArray::ALPHA, 4), QPoint(2, 2));
    EXPECT_TRUE(m.Note6->isVisible());
    EXPECT_EQ(m.Note6->Caption(), m.SavedNoteText);
    QTest::mouseMove(m.FindOverlay(OverlayArray::ALPHA, 3), QPoint(2, 2));
    EXPECT_TRUE(m.Note5->isVisible());
    EXPECT_FALSE(m.Note6->isVisible());
    QTest::mouseMove(m.FindOverlay(OverlayArray::ALPHA, 4), QPoint(3, 3));
    EXPECT_FALSE(m.Note5->isVisible());
    EXPECT_TRUE(m.Note6->isVisible());
}

TEST(HoverNotes, AShownNoteIsNotReplaced) {
    Program p;
    p.openFromContents("Panel3D4");
    QV_main& m = p.main();
    m.ALPHA_MouseMove(13);
    const QString sequence = m.Note6->Caption();
    EXPECT_TRUE(sequence.contains(QStringLiteral("ALA-GLY-TRP")));
    EXPECT_EQ(m.Note6->width(), lvx::forms::TwipsToPixels(5000));
    m.ALPHA_MouseMove(9);
    EXPECT_EQ(m.Note6->Caption(), sequence);
    m.Frame1_MouseMove();
    EXPECT_FALSE(m.Note6->isVisible());
    m.ALPHA_MouseMove(9);
    EXPECT_EQ(m.Note6->Caption(), QStringLiteral(" see Peptide bonds section"));
}

TEST(HoverNotes, ResetPutsTheNoteBack) {
    Program p;
    QV_main& m = p.main();
    m.ALPHA_MouseMove(17);
    m.Reset_Note_Label();
    EXPECT_FALSE(m.Note6->isVisible());
    EXPECT_EQ(m.Note6->geometry(), lvx::forms::TwipsRect(1680, 60, 3135, 735));
}

TEST(ContentsCommand, ReturnsToContentsOrBeepsWhileAViewerIsOpen) {
    Program p;
    p.openFromContents("Panel3D5");
    p.main().ViewerOpen = 1;
    p.main().P_content_Click();
    EXPECT_EQ(p.dialogs.beeps, 1);
    EXPECT_TRUE(p.main().isVisible());
    p.main().ViewerOpen = 0;
    QTest::mouseClick(p.main().P_content, Qt::LeftButton);
    EXPECT_FALSE(p.main().isVisible());
    EXPECT_TRUE(p.contents().isVisible());
    EXPECT_EQ(p.shownPage(), -1);
}

TEST(ProgramEnd, ExitAndClosingEndTheProgram) {
    Program p;
    p.openFromContents("Panel3D5");
    QTest::mouseClick(p.main().P_Exit, Qt::LeftButton);
    EXPECT_EQ(p.ended, 1);
    EXPECT_FALSE(p.main().Timer1.isActive());
    p.contents().C_Exit_Click();
    EXPECT_EQ(p.ended, 2);
    p.contents().close();
    EXPECT_EQ(p.ended, 3);
}

} // namespace

namespace {

TEST(FrontSlides, ProteinSlidesAreTurningEngineDrawings) {
    const std::array<QImage, 10> slides = TurningSlides(lvx::TplDipeptide);
    for (std::size_t k = 0; k < slides.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(slides[k].size(), QSize(kSlideSizePx, kSlideSizePx));
        int lit = 0;
        for (int y = 0; y < kSlideSizePx; y += 2) {
            for (int x = 0; x < kSlideSizePx; x += 2) {
                lit += (slides[k].pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 50);
    }
    EXPECT_NE(slides[0], slides[1]);
}

TEST(FrontSlides, FirstTickShowsSlideOne) {
    Program p;
    p.quarvel.Front->Timer1_Timer();
    EXPECT_EQ(p.quarvel.Front->Image1[0]->Picture(), p.quarvel.Front->Pro_Image[1]);
    EXPECT_EQ(p.quarvel.Front->Image1[1]->Picture(), p.quarvel.Front->DNA_Image[1]);
    EXPECT_FALSE(p.quarvel.Front->DNA_Image[1].isNull());
    EXPECT_NE(p.quarvel.Front->DNA_Image[1], p.quarvel.Front->Pro_Image[1]);
}

} // namespace

namespace {

TEST(PrintButton, DoubleClickShowsAndHidesIt) {
    Program p;
    p.openFromContents("Panel3D3");
    QTest::mouseDClick(&p.main().Client(), Qt::LeftButton, {}, QPoint(700, 20));
    EXPECT_TRUE(p.main().Print_Doc->isVisible());
    QTest::mouseDClick(&p.main().Client(), Qt::LeftButton, {}, QPoint(700, 20));
    EXPECT_FALSE(p.main().Print_Doc->isVisible());
}

} // namespace
