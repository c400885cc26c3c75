/*
 * Tests for the tutorial's page layout and windows. Layout checks work on the page data alone:
 * overlays on blanks and baselines, single anchoring, fitting the page, reading as plain text, and
 * agreement with a slow reference layout that measures every prefix. Window checks drive a fresh
 * Program through QTest mouse and key events and read back visibility, geometry, captions,
 * recorded dialogs and the count of program ends. A global environment installs the program's font
 * substitutions before any test runs, because every measured width depends on the faces in use.
 * Each test, or each table case, builds its own Program so no window state carries over.
 */
#include "../support/recording_dialogs.h"
#include "lorvane/templates.h"
#include "ordinary_text.h"
#include "tutorial/page_overlays.h"
#include "tutorial/slides.h"
#include "tutorial/windows.h"

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <utility>

namespace {

using namespace tutorial;
using tutorial::checks::ExpectReadsAsOrdinaryText;

// Font specs for the layout cases. The first is the body face. The second is the same face with
// its fourth field set, for the italic case. The third is a larger Courier New face, for the
// fixed-pitch case.
constexpr lvx::forms::FontSpec kBodyFont{"Arial", 9.75, true, false, false, false};
constexpr lvx::forms::FontSpec kItalicFont{"Arial", 9.75, true, true, false, false};
constexpr lvx::forms::FontSpec kTitleFont{"Courier New", 12.75, true, false, true, false};
using lvx::forms::TwipsRect;
using lvx::forms::TwipsToPixels;

// The program's fonts: the page layout is checked in the faces the student
// sees.
class ProgramFonts : public testing::Environment {
public:
    // Runs once before the first test. Every width measured below, and every overlay placed by the
    // windows, depends on which faces the substitutions resolve to.
    void SetUp() override { lvx::forms::InstallFontSubstitutions(); }
};
// gtest takes ownership of the environment. The namespace-scope constant only exists so that
// registration happens during static initialisation, before the tests run.
const testing::Environment* const kProgramFonts =
    testing::AddGlobalTestEnvironment(new ProgramFonts);

// One started program per test: dialogs records message boxes and beeps instead of showing them,
// and ended counts calls of the end callback.
struct Program {
    lvx::testing::RecordingDialogs dialogs;
    int ended = 0;
    // Members are built in declaration order, so dialogs and ended must stand above quarvel. Its
    // constructor takes a reference to the recorder and a lambda that captures this.
    Quarvel quarvel{dialogs, [this] { ++ended; }};
    // Start runs in the constructor, so every test begins with the front window shown and no page
    // visible (see MainWindowHiddenAndFrontShown).
    Program() { quarvel.Start(); }
    QV_main& main() { return quarvel.Main(); }
    QV_Front& front() { return *quarvel.Front; }
    Content& contents() { return quarvel.Contents(); }
    const MainControls& c() { return main().Controls(); }
    QString counter() { return c().Page_Counter->Caption(); }
    lvx::forms::Label& note(int index) { return c().ALPHA[index]; }
    // Zero-based index, while the counter caption is one-based: page 12 shows "13".
    std::int16_t page() const { return quarvel.State.CurrentPage; }
    // Returns the index of the single page frame visible inside the client area, or -1 when none
    // is. If two are visible it reports a failure and keeps the later index.
    int shownPage() {
        int shown = -1;
        for (int k = 0; k < kPageCount; ++k) {
            // isVisibleTo asks about the frame relative to the client area. The answer therefore
            // says which page is set visible even while the main window itself is hidden, as it is
            // after returning to the contents.
            if (c().Frame1[k].isVisibleTo(&main().Client())) {
                EXPECT_EQ(shown, -1) << "two pages shown";
                shown = k;
            }
        }
        return shown;
    }
    // The main window on the page of an entry of the contents.
    void openFromContents(ContentEntry ContentControls::*entry) {
        QTest::mouseClick(front().Controls().Get_in, Qt::LeftButton);
        QTest::mouseClick((contents().Controls().*entry).caption, Qt::LeftButton);
    }
};

// Each fault from OverlaysOffBlanks is reported with the overlay's caption, the text of the body
// line it covers, and the column, so one run lists every collision on every page.
TEST(PageLayout, EveryOverlayLiesOnBlanksOfItsBody) {
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        const auto lines = LayOutPage(page).lines;
        for (const OverlayFault& fault : OverlaysOffBlanks(page)) {
            ADD_FAILURE() << "overlay '" << page.overlays[fault.overlay].caption << "' covers '"
                          << lines[fault.line].text.toStdString() << "' at column " << fault.column;
        }
    }
}

TEST(PageLayout, EveryOverlayWordSitsOnALineOfItsBody) {
    // Titles and rings stand between or above lines; every other overlay
    // shares its baseline with the body line it stands in.
    constexpr double kTolerancePx = 1.0;
    // An overlay's baseline is its top plus the ascent of its own look's font. A body line's
    // baseline is body top plus line top plus body ascent. For example, an overlay top of 100 with
    // ascent 12 gives 112, and a line at topPx 80 under a body top of 20 with ascent 12 also gives
    // 112, a distance of 0.
    const double bodyAscent = QFontMetricsF(BodyFont()).ascent();
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        const PageLayout layout = LayOutPage(page);
        const int bodyTop = TwipsToPixels(BodyTopTwips(page));
        for (std::size_t o = 0; o < page.overlays.size(); ++o) {
            const Overlay& overlay = page.overlays[o];
            if (overlay.kind == OverlayKind::Title || overlay.kind == OverlayKind::Ring) {
                continue;
            }
            SCOPED_TRACE(std::string(overlay.caption));
            const double baseline =
                layout.overlays[o].top() + QFontMetricsF(FontOf(LookOf(overlay.kind))).ascent();
            // The start value is replaced by the first line's distance. A page without lines would
            // leave it at 1e9, and the expectation would fail.
            double nearest = 1e9;
            for (const BodyLine& line : layout.lines) {
                nearest =
                    std::min(nearest, std::abs(baseline - (bodyTop + line.topPx + bodyAscent)));
            }
            EXPECT_LE(nearest, kTolerancePx);
        }
    }
}

TEST(PageLayout, EveryOverlayIsAnchoredOnceOrStandsAboveTheBody) {
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        // Counts how often AnchorOrder names each overlay. An index past the end aborts this test
        // through the ASSERT before it could write outside the vector.
        std::vector<int> anchors(page.overlays.size(), 0);
        for (const std::size_t o : AnchorOrder(page)) {
            ASSERT_LT(o, page.overlays.size());
            ++anchors[o];
        }
        const PageLayout layout = LayOutPage(page);
        for (std::size_t o = 0; o < page.overlays.size(); ++o) {
            SCOPED_TRACE(std::string(page.overlays[o].caption));
            // An overlay no anchor names keeps a fixed place, which is allowed only for a title
            // that stands above the body's top.
            if (anchors[o] == 0) {
                // Only a title over the top of the body keeps a fixed place.
                EXPECT_EQ(page.overlays[o].kind, OverlayKind::Title);
                EXPECT_LT(layout.overlays[o].top(), TwipsToPixels(BodyTopTwips(page)));
            } else {
                EXPECT_EQ(anchors[o], 1);
            }
        }
    }
}

TEST(PageLayout, EveryBodyFitsInsideItsPage) {
    const QRect pageRect(0, 0, TwipsToPixels(kPageWidthTwips), TwipsToPixels(kPageHeightTwips));
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        const PageLayout layout = LayOutPage(page);
        const auto& lines = layout.lines;
        ASSERT_FALSE(lines.empty());
        // The bottom is the body top plus the last line's top plus 15 pixels for that line's own
        // height, and it must not pass the page height.
        const int bottom = TwipsToPixels(BodyTopTwips(page)) + lines.back().topPx + 15;
        EXPECT_LE(bottom, TwipsToPixels(kPageHeightTwips));
        for (const BodyLine& line : lines) {
            // The last edge is the right side of the line's last character. The 0.01 allows for
            // rounding in the summed widths.
            EXPECT_LE(line.edgesPx.back(), TwipsToPixels(kBodyWidthTwips) + 0.01);
        }
        for (std::size_t o = 0; o < page.overlays.size(); ++o) {
            SCOPED_TRACE(std::string(page.overlays[o].caption));
            EXPECT_TRUE(QRectF(pageRect).contains(layout.overlays[o]));
        }
    }
}

TEST(PageLayout, EveryRingStandsOverAnA) {
    int rings = 0;
    for (const PageContent& page : kPages) {
        const PageLayout layout = LayOutPage(page);
        for (std::size_t o = 0; o < page.overlays.size(); ++o) {
            if (page.overlays[o].kind == OverlayKind::Ring) {
                ++rings;
                // A negative column means RingBaseOf found no letter under the ring.
                EXPECT_GE(RingBaseOf(page, layout, o).column, 0) << o;
            }
        }
    }
    // Exactly three rings across all pages, so a ring dropped from or added to the page data
    // changes the count and fails here.
    EXPECT_EQ(rings, 3);
}

// Shows that OverlayFaults can fail at all. Moving an overlay to the body's left and top edges
// guarantees it covers the first word of the first line.
TEST(PageLayout, AnOverlayMovedOntoAWordIsCaught) {
    // The check must see a word under an overlay: page 1 with its zwitterion
    // link moved onto the start of its body's first line.
    const PageContent& page = kPages[0];
    PageLayout layout = LayOutPage(page);
    // The unmoved layout must be clean first; otherwise the non-empty result after the move would
    // prove nothing.
    ASSERT_TRUE(OverlayFaults(page, layout).empty());
    const std::size_t zwitterion = 2;
    // The index is checked against its caption, so a reordering of page 1's overlays stops the
    // test instead of silently moving some other overlay.
    ASSERT_EQ(page.overlays[zwitterion].caption, "zwitterion");
    layout.overlays[zwitterion].moveTopLeft(
        QPoint(TwipsToPixels(kBodyLeftTwips), TwipsToPixels(BodyTopTwips(page))));
    EXPECT_FALSE(OverlayFaults(page, layout).empty());
}

// What the reader sees: the body text with each anchored overlay's text in
// its place, a ring and its "A" as one letter, fixed blanks as blanks.
QString ReaderText(const PageContent& page) {
    // Walks the body once. Each anchor mark takes the next entry of AnchorOrder, so marks and
    // anchors must come in the same order for the text to read right.
    const QString body = BodyText(page);
    const std::vector<std::size_t> anchors = AnchorOrder(page);
    QString text;
    std::size_t next = 0;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        // Fixed blanks become ordinary spaces, so the reader text can be checked as plain prose.
        if (c == QChar(kFixedBlank)) {
            text += u' ';
        } else if (c != QChar(kAnchorMark)) {
            text += c;
        } else {
            const Overlay& overlay = page.overlays[anchors[next++]];
            // A ring's mark stands just before its "A". The ring writes U+00C5 and skips that next
            // character, so the pair reads as the one letter Å instead of "ÅA".
            if (overlay.kind == OverlayKind::Ring) {
                text += QChar(0x00C5);
                ++i;
            } else {
                // Other overlays put their shown text in place of the mark; Greek kinds show their
                // Greek letter (see SymbolLettersShowAsGreek).
                text += ShownText(overlay);
            }
        }
    }
    return text;
}

TEST(PageLayout, EveryPageReadsAsOrdinaryText) {
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        ExpectReadsAsOrdinaryText(ReaderText(kPages[static_cast<std::size_t>(k)]));
    }
}

TEST(PageLayout, OverlaysMoveWithTheirText) {
    // Page 4 with a sentence put in front of its first paragraph: the
    // overlays of the later paragraphs move down by the lines it adds, and
    // none covers a word.
    const PageContent& page = kPages[3];
    // The body pieces are copied so only the first piece's text changes. The design top and the
    // overlays are reused unchanged in lengthened.
    std::vector<BodyPiece> pieces(page.body.begin(), page.body.end());
    const std::string longer = "Weak bonds, many of them together, give a protein its shape. " +
                               std::string(pieces[0].text);
    pieces[0].text = longer;
    const PageContent lengthened{page.bodyDesignTopTwips, pieces, page.overlays};
    const PageLayout before = LayOutPage(page);
    const PageLayout after = LayOutPage(lengthened);
    EXPECT_TRUE(OverlayFaults(lengthened, after).empty());
    // The count of lines the sentence added. The ASSERT keeps the shift check from passing
    // trivially when the sentence happens to fit without adding a line.
    const int added = static_cast<int>(after.lines.size() - before.lines.size());
    ASSERT_GT(added, 0);
    // Each of these overlays must move straight down by 16 pixels per added line, for example 32
    // pixels when two lines are added, and must not move sideways.
    for (const std::size_t o : {2, 3, 4, 7, 8}) {
        SCOPED_TRACE(std::string(page.overlays[o].caption));
        EXPECT_EQ(after.overlays[o], before.overlays[o].translated(0, added * 16));
    }
    // The letter and its word stay joined, with no blank between them.
    const std::size_t alpha = 0;
    const std::size_t helix = 1;
    ASSERT_EQ(page.overlays[helix].caption, "-helix");
    // The alpha letter and its "-helix" word keep the same vertical offset, and the word's left
    // edge meets the letter's right edge within 0.01 pixel.
    EXPECT_EQ(after.overlays[alpha].top() - after.overlays[helix].top(),
              before.overlays[alpha].top() - before.overlays[helix].top());
    EXPECT_NEAR(after.overlays[helix].left(), after.overlays[alpha].right(), 0.01);
}

TEST(PageLayout, EveryOverlayLabelStandsWhereItsPageLaysItOut) {
    // One program serves every page, since the checks only read label geometry and parents.
    Program p;
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        const PageLayout layout = LayOutPage(page);
        for (std::size_t o = 0; o < page.overlays.size(); ++o) {
            const Overlay& overlay = page.overlays[o];
            SCOPED_TRACE(std::string(overlay.caption));
            // Overlays.Of finds the label for an overlay's array and index. That label must sit in
            // its own page frame, cover the laid-out rectangle, and be at most 2 pixels wider than
            // it.
            QWidget& label = p.c().Overlays.Of(overlay.array, overlay.index);
            EXPECT_EQ(label.parentWidget(), &p.c().Frame1[k]);
            EXPECT_TRUE(label.geometry().contains(layout.overlays[o].toAlignedRect()));
            EXPECT_LE(label.width(), layout.overlays[o].toAlignedRect().width() + 2);
        }
    }
}

TEST(PageLayout, SymbolLettersShowAsGreek) {
    // The Greek and LinkGreek kinds turn the Latin letter into its Greek counterpart, "a" into
    // U+03B1 and "b" into U+03B2. A plain Link keeps the letter as written.
    EXPECT_EQ(ShownText({OverlayArray::ALPHA, 0, "a", 0, 0, OverlayKind::Greek}),
              QString(QChar(0x03B1)));
    EXPECT_EQ(ShownText({OverlayArray::ALPHA, 0, "b", 0, 0, OverlayKind::LinkGreek}),
              QString(QChar(0x03B2)));
    EXPECT_EQ(ShownText({OverlayArray::ALPHA, 0, "a", 0, 0, OverlayKind::Link}),
              QStringLiteral("a"));
}

TEST(PageLayout, EveryOverlayHasAControlOfItsOwn) {
    // The window binds overlays by array and index: two overlays with one
    // index would hide each other, and an ALPHA overlay must not share its
    // index with the window's own notes and Greek letters.
    std::set<std::pair<OverlayArray, int>> taken;
    // These ALPHA indices belong to the window's own labels. The notes at 5 and 6 used by the
    // hover tests are among them, so no page overlay may take them.
    for (const int own : {5, 6, 7, 12, 14, 18, 19}) {
        taken.insert({OverlayArray::ALPHA, own});
    }
    for (const PageContent& page : kPages) {
        for (const Overlay& overlay : page.overlays) {
            SCOPED_TRACE(std::string(ArrayName(overlay.array)) + std::to_string(overlay.index));
            // insert reports false on a pair already taken, so a duplicated array and index fails
            // at the overlay that repeats it.
            EXPECT_TRUE(taken.insert({overlay.array, overlay.index}).second);
        }
    }
}

TEST(PageLayout, PagesSitWhereTheLayoutPutsThem) {
    Program p;
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k);
        // Every page frame stands at the same twips rectangle, with the page size, holds its text
        // label TX_A_A[k], and has the page background colour.
        EXPECT_EQ(p.c().Frame1[k].geometry(),
                  TwipsRect(140, 840, kPageWidthTwips, kPageHeightTwips));
        EXPECT_EQ(p.c().TX_A_A[k].parentWidget(), &p.c().Frame1[k]);
        EXPECT_EQ(p.c().Frame1[k].palette().color(QPalette::Window), kPageBackColour);
    }
    // Frame3D1 exists only for pages 0 through kLastAAPage inclusive. Each one stands at the same
    // place to the right of the page.
    for (int k = 0; k <= kLastAAPage; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(p.c().Frame3D1[k].geometry(), TwipsRect(5100, 840, 4455, 6135));
    }
}

// The line layout as it was first written: every prefix of a line measured
// on its own, every candidate line measured whole. Slow, but plainly right.
// An anchor mark adds its width to every prefix that holds it.
std::vector<BodyLine> LayoutByPrefixes(const QString& text, const QFont& font, int widthPx,
                                       int lineHeightPx, const std::vector<double>& anchors = {}) {
    const QFontMetricsF metrics(font);
    // Counts the anchor marks on lines already made, so the marks of each new line take their
    // widths from the right entries of anchors.
    std::size_t used = 0;
    // The width of a part is its text measured with the marks removed, plus the widths of its
    // marks numbered from first. For example, "in the " then a mark then "-helix" with first 0 and
    // anchors {40} gives the width of "in the -helix" plus 40. Marks beyond the end of anchors add
    // nothing.
    const auto advance = [&](const QString& part, std::size_t first) {
        QString plain = part;
        plain.remove(QChar(kAnchorMark));
        double width = metrics.horizontalAdvance(plain);
        const auto marks = static_cast<std::size_t>(part.count(QChar(kAnchorMark)));
        for (std::size_t m = first; m < first + marks && m < anchors.size(); ++m) {
            width += anchors[m];
        }
        return width;
    };
    const auto makeLine = [&](const QString& lineText, int topPx) {
        BodyLine line{lineText, topPx, {}};
        // One edge for every prefix from empty to whole, so a line of n characters has n+1 edges
        // and the first edge is the width of nothing.
        for (qsizetype i = 0; i <= lineText.size(); ++i) {
            line.edgesPx.push_back(advance(lineText.left(i), used));
        }
        used += static_cast<std::size_t>(lineText.count(QChar(kAnchorMark)));
        return line;
    };
    std::vector<BodyLine> lines;
    int top = 0;
    // Each line feed starts a paragraph, and every paragraph ends in at least one line. "first
    // line\n\nthird line\n" splits into four paragraphs and so gives four lines, two of them
    // empty.
    for (const QString& paragraph : text.split(u'\n')) {
        QString current;
        bool lineHasWord = false;
        qsizetype i = 0;
        while (i < paragraph.size()) {
            QString blanks;
            QString word;
            // A run of blanks is read together with the word after it, so blanks travel with the
            // following word. Only ' ' separates words; a non-breaking blank stays inside its
            // word.
            while (i < paragraph.size() && paragraph[i] == u' ') {
                blanks += paragraph[i++];
            }
            while (i < paragraph.size() && paragraph[i] != u' ') {
                word += paragraph[i++];
            }
            const QString candidate = current + blanks + word;
            // The first word of a line is always taken, however wide. At 40 pixels
            // "immunoelectrophoretically" sits alone on a line wider than the limit instead of
            // looping forever.
            if (!lineHasWord || advance(candidate, used) <= widthPx) {
                current = candidate;
                lineHasWord = lineHasWord || !word.isEmpty();
                continue;
            }
            // The candidate is too wide: the line closes as it stood, and the next line starts
            // with the word alone. The blanks before that word are dropped.
            lines.push_back(makeLine(current, top));
            top += lineHeightPx;
            current = word;
            lineHasWord = true;
        }
        // The last part of the paragraph becomes a line even when empty, which keeps blank lines
        // and the empty text as one line each.
        lines.push_back(makeLine(current, top));
        top += lineHeightPx;
    }
    return lines;
}

void ExpectSameLayout(const std::vector<BodyLine>& got, const std::vector<BodyLine>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t l = 0; l < got.size(); ++l) {
        SCOPED_TRACE(want[l].text.toStdString());
        EXPECT_EQ(got[l].text, want[l].text);
        EXPECT_EQ(got[l].topPx, want[l].topPx);
        ASSERT_EQ(got[l].edgesPx.size(), want[l].edgesPx.size());
        for (std::size_t c = 0; c < got[l].edgesPx.size(); ++c) {
            // EXPECT_DOUBLE_EQ allows only a few units of the last place, so the fast layout must
            // reproduce the reference's sums, not just come close to them.
            EXPECT_DOUBLE_EQ(got[l].edgesPx[c], want[l].edgesPx[c]) << "edge " << c;
        }
    }
}

TEST(BodyLayout, EdgesAndBreaksAreThoseOfMeasuringEveryPrefix) {
    struct Case {
        const char* what;
        const char* text;
        lvx::forms::FontSpec font;
        int widthPx;
    };
    const Case kCases[] = {
        {"body words", "Each amino acid molecule carries at least one carboxyl group", kBodyFont,
         321},
        {"letter pairs that may join", "office fluffy fifth affix waffle scaffold", kBodyFont, 120},
        {"fixed blanks", "are\u00a0\u00a0\u00a0\u00a0-acids and   three   blanks", kBodyFont, 90},
        {"a word wider than the line", "immunoelectrophoretically short", kBodyFont, 40},
        {"line feeds and empty lines", "first line\n\nthird line\n", kBodyFont, 321},
        {"italic", "Lactobacillus casei dihydrofolate reductase", kItalicFont, 150},
        {"fixed pitch", "Induced dipole-induced dipole interactions:", kTitleFont, 200},
        {"nothing", "", kBodyFont, 321},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const QString text = QString::fromUtf8(c.text);
        const QFont font = lvx::forms::MakeFont(c.font);
        ExpectSameLayout(LayoutBody(text, font, c.widthPx, 16),
                         LayoutByPrefixes(text, font, c.widthPx, 16));
    }
}

TEST(BodyLayout, KernedLettersTakeTheCaretPlacesOfTheShapedText) {
    // Kerned pairs do not add up letter by letter: where the letters' sums
    // miss the shaped width, the edges are those of the text set on one line.
    const QFont font = lvx::forms::MakeFont({"Arial", 9.75, true, false, false, true});
    // The text is full of pairs that many faces kern. QTextLayout set on a single line gives the
    // reference caret place for each position through cursorToX.
    const QString text = QStringLiteral("AVA To Wa WAVE Yo");
    QTextLayout reference(text, font);
    reference.beginLayout();
    const QTextLine line = reference.createLine();
    reference.endLayout();
    const QFontMetricsF metrics(font);
    double letters = 0.0;
    for (const QChar c : text) {
        letters += metrics.horizontalAdvance(c);
    }
    // If the face kerns none of these pairs, the letters' sum equals the whole width and the test
    // would prove nothing, so it stops here.
    ASSERT_NE(letters, metrics.horizontalAdvance(text)) << "no kerned pair in the face";
    // A width of 1000 pixels keeps the text on one line, so every edge can be compared with the
    // single reference line.
    const auto lines = LayoutBody(text, font, 1000, 16);
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].edgesPx.size(), static_cast<std::size_t>(text.size()) + 1);
    for (int i = 0; i <= text.size(); ++i) {
        EXPECT_DOUBLE_EQ(lines[0].edgesPx[static_cast<std::size_t>(i)], line.cursorToX(i))
            << "edge " << i;
    }
}

TEST(BodyLayout, EveryPageIsLaidOutAsByMeasuringEveryPrefix) {
    for (int k = 0; k < kPageCount; ++k) {
        SCOPED_TRACE(k + 1);
        const PageContent& page = kPages[static_cast<std::size_t>(k)];
        const PageLayout laid = LayOutPage(page);
        const int width = TwipsToPixels(kBodyWidthTwips);
        const int line = TwipsToPixels(kBodyLineTwips);
        // The reference gets the page's laid-out text and the anchor widths that LayOutPage
        // produced, with the body width and line height converted from twips, so both layouts see
        // the same input.
        ExpectSameLayout(laid.lines,
                         LayoutByPrefixes(laid.text, BodyFont(), width, line, laid.anchorWidthsPx));
    }
}

TEST(BodyLayout, AnAnchorTakesItsWidthAndHoldsToItsWord) {
    const QFont font = lvx::forms::MakeFont(kBodyFont);
    const QString mark{QChar(kAnchorMark)};
    const QString text = "in the " + mark + "-helix, or";
    // The mark stands for an overlay 40 pixels wide.
    const std::vector<double> widths{40.0};
    const auto lines = LayoutBody(text, font, 1000, 16, widths);
    ASSERT_EQ(lines.size(), 1u);
    const auto at = static_cast<std::size_t>(text.indexOf(mark));
    const QFontMetricsF metrics(font);
    // The mark's left edge is the width of "in the ", and its right edge is 40 pixels further on.
    EXPECT_NEAR(lines[0].edgesPx[at], metrics.horizontalAdvance("in the "), 0.01);
    EXPECT_NEAR(lines[0].edgesPx[at + 1] - lines[0].edgesPx[at], 40.0, 0.01);
    // Too narrow for the whole word: the mark goes down with "-helix,".
    const double upTo = metrics.horizontalAdvance("in the ") + 45.0;
    const auto narrow = LayoutBody(text, font, static_cast<int>(upTo), 16, widths);
    ASSERT_GE(narrow.size(), 2u);
    EXPECT_EQ(narrow[0].text, "in the");
    EXPECT_TRUE(narrow[1].text.startsWith(mark + "-helix,"));
}

TEST(PageNavigation, WrapsBothWays) {
    struct Turn {
        std::int16_t from, next, previous;
    };
    // The last page is reached forwards before the turn wraps to the first.
    constexpr Turn kTurns[] = {{0, 1, 12}, {4, 5, 3}, {5, 6, 4}, {11, 12, 10}, {12, 0, 11}};
    for (const Turn& t : kTurns) {
        SCOPED_TRACE(t.from);
        EXPECT_EQ(NextPageIndex(t.from, kLastPage), t.next);
        EXPECT_EQ(PreviousPageIndex(t.from, kLastPage), t.previous);
    }
}

TEST(TutorialStart, MainWindowHiddenAndFrontShown) {
    Program p;
    EXPECT_FALSE(p.main().isVisible());
    EXPECT_TRUE(p.quarvel.Front->isVisible());
    EXPECT_TRUE(p.front().SlidesRunning());
    EXPECT_EQ(p.shownPage(), -1);
    // The slide cell is still empty because no timer tick has drawn a slide yet.
    EXPECT_TRUE(p.front().Controls().Image1[0].Picture().isNull());
}

// A main window whose load has run: the page list is filled, the first page
// is current and the pages carry their texts.
void ExpectMainLoaded(Program& p) {
    // The page list holds one entry per page, the counter reads "1", and both the first and the
    // last page labels carry text.
    EXPECT_EQ(p.c().Page_Scroll->count(), kPageCount);
    EXPECT_EQ(p.counter(), QString("1"));
    EXPECT_FALSE(p.c().TX_A_A[0].Caption().isEmpty());
    EXPECT_FALSE(p.c().TX_A_A[kPageCount - 1].Caption().isEmpty());
}

TEST(TutorialStart, TheFrontWindowShowsBeforeTheMainWindowIsBuilt) {
    Program p;
    EXPECT_TRUE(p.front().isVisible());
    EXPECT_TRUE(p.front().SlidesRunning());
    // Right after Start only the front window exists; the main, contents and author windows are
    // built later.
    EXPECT_FALSE(p.quarvel.MainBuilt());
    EXPECT_FALSE(p.quarvel.ContentsBuilt());
    EXPECT_FALSE(p.quarvel.AuthorBuilt());
    // Once the front window is on screen the other windows are built, unseen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.quarvel.MainBuilt(); }));
    EXPECT_TRUE(p.quarvel.ContentsBuilt());
    EXPECT_TRUE(p.quarvel.AuthorBuilt());
    EXPECT_FALSE(p.quarvel.Author().isVisible());
    ExpectMainLoaded(p);
    EXPECT_TRUE(p.main().AnimationRunning());
    EXPECT_FALSE(p.main().isVisible());
    EXPECT_TRUE(p.front().isVisible());
    EXPECT_FALSE(p.contents().isVisible());
}

TEST(TutorialStart, AClickOnTheWayInStraightAfterTheStartReachesABuiltMainWindow) {
    Program p;
    // The way in is clicked before the event loop has run, so the click itself must bring a built
    // and loaded main window to page 0.
    p.openFromContents(&ContentControls::Panel3D3);
    ASSERT_TRUE(p.quarvel.MainBuilt());
    QV_main* const main = &p.main();
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(p.shownPage(), 0);
    ExpectMainLoaded(p);
    // The build queued at the start finds the window built and keeps it.
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(&p.main(), main);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(p.shownPage(), 0);
}

TEST(TutorialStart, FrontEnterLeadsToContents) {
    Program p;
    QTest::mouseClick(p.front().Controls().Get_in, Qt::LeftButton);
    EXPECT_FALSE(p.front().isVisible());
    // Entering hides the front window and stops its slides, since it is no longer seen.
    EXPECT_FALSE(p.front().SlidesRunning());
    EXPECT_TRUE(p.contents().isVisible());
}

TEST(FrontSlides, CounterStepsAndWraps) {
    Program p;
    // Each tick advances the slide counter. One tick gives 1, and nine more bring it back to 0, so
    // it runs through ten values.
    p.front().Timer1_Timer();
    EXPECT_EQ(p.front().Slides().counter, 1);
    for (int k = 0; k < 9; ++k) {
        p.front().Timer1_Timer();
    }
    EXPECT_EQ(p.front().Slides().counter, 0);
}

TEST(ContentsEntries, EachEntryOpensThePageItShows) {
    using C = ContentControls;
    struct Case {
        ContentEntry ContentControls::*entry;
        int page;
    };
    // Entries mapped to zero-based pages. Several entries share a page: Panel3D5, 3D6 and 3D7 all
    // open page 2; 3D13 and 3D9 open page 7; 3D14 and 3D11 open page 9.
    constexpr Case kCases[] = {
        {&C::Panel3D3, 0},   {&C::Panel3D4, 1},   {&C::Panel3D5, 2},   {&C::Panel3D6, 2},
        {&C::Panel3D7, 2},   {&C::Panel3D8, 5},   {&C::Panel3D12, 6},  {&C::Panel3D13, 7},
        {&C::Panel3D9, 7},   {&C::Panel3D10, 8},  {&C::Panel3D14, 9},  {&C::Panel3D11, 9},
        {&C::Panel3D15, 10}, {&C::Panel3D16, 11}, {&C::Panel3D17, 12},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.page);
        Program p;
        p.openFromContents(c.entry);
        EXPECT_FALSE(p.contents().isVisible());
        EXPECT_TRUE(p.main().isVisible());
        EXPECT_EQ(p.page(), c.page);
        EXPECT_EQ(p.shownPage(), c.page);
        EXPECT_EQ(p.counter(), QString::number(c.page + 1));
        // The page-turning arrow Image9 must be visible on every page opened from the contents.
        EXPECT_TRUE(p.c().Image9->isVisible());
    }
}

TEST(ContentsEntries, PageCellActsAsItsCaptionCell) {
    Program p;
    // Get_in_Click is called directly to reach the contents without a mouse event on the front
    // window.
    p.front().Get_in_Click();
    QTest::mouseClick(p.contents().Controls().Panel3D14.page, Qt::LeftButton);
    EXPECT_EQ(p.page(), 9);
    EXPECT_EQ(p.shownPage(), 9);
}

TEST(ContentsEntries, EntriesTakeTheFrontPageHand) {
    Program p;
    p.front().Get_in_Click();
    auto& cell = *p.contents().Controls().Panel3D10.caption;
    // The hand cursor is not set beforehand; it appears only once the mouse moves over the cell.
    EXPECT_NE(cell.cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(&cell);
    EXPECT_EQ(cell.cursor().shape(), Qt::PointingHandCursor);
}

TEST(ChapterPanel, HidesColumnsAndOpensThFirstPage) {
    Program p;
    p.front().Get_in_Click();
    const ContentControls& c = p.contents().Controls();
    // Panel3D2 hides both entry columns and shows P3D_AP at 2520 twips from the left. Clicking
    // P3D_AP then opens page 0 and brings the columns back.
    QTest::mouseClick(p.contents().Controls().Panel3D2, Qt::LeftButton);
    EXPECT_FALSE(c.Panel3D1[0].isVisible());
    EXPECT_FALSE(c.Panel3D1[1].isVisible());
    EXPECT_TRUE(c.P3D_AP->isVisible());
    EXPECT_EQ(c.P3D_AP->x(), TwipsToPixels(2520));
    QTest::mouseClick(c.P3D_AP, Qt::LeftButton);
    EXPECT_EQ(p.page(), 0);
    EXPECT_EQ(p.shownPage(), 0);
    // isVisibleTo is used because the contents window itself is hidden once the page opens; it
    // still tells whether the panel and column are set visible within it.
    EXPECT_FALSE(c.P3D_AP->isVisibleTo(&p.contents()));
    EXPECT_TRUE(c.Panel3D1[0].isVisibleTo(&p.contents()));
}

TEST(PageTurning, ArrowsWrapAndCounterFollows) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D17);
    ASSERT_EQ(p.page(), 12);
    // From page 12, a left press on Image9 wraps to page 0 with counter "1". A right press on
    // Image11 wraps back to page 12 with counter "13".
    QTest::mousePress(p.c().Image9, Qt::LeftButton);
    EXPECT_EQ(p.page(), 0);
    EXPECT_EQ(p.shownPage(), 0);
    EXPECT_EQ(p.counter(), QStringLiteral("1"));
    QTest::mousePress(p.c().Image11, Qt::RightButton);
    EXPECT_EQ(p.page(), 12);
    EXPECT_EQ(p.counter(), QStringLiteral("13"));
}

TEST(PageList, ReplacesTheCounterAndChoosesAPage) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D4);
    // Hovering over the counter swaps it for the page list, which shows the current page "2".
    // Typing 5 picks page index 4, updates the counter and hides the list again.
    QTest::mouseMove(p.c().Page_Counter, QPoint(5, 5));
    auto& list = *p.c().Page_Scroll;
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(p.c().Page_Counter->isVisible());
    EXPECT_EQ(list.Text(), QStringLiteral("2"));
    QTest::keyClick(&list, Qt::Key_5);
    EXPECT_EQ(p.page(), 4);
    EXPECT_EQ(p.shownPage(), 4);
    EXPECT_EQ(p.counter(), QStringLiteral("5"));
    EXPECT_FALSE(list.isVisible());
}

TEST(PageList, MovingOverAPagePutsTheCounterBack) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D4);
    QTest::mouseMove(p.c().Page_Counter, QPoint(5, 5));
    // Moving onto the page text after the list has appeared hides the list and puts the counter
    // back.
    QTest::mouseMove(&p.c().TX_A_A[1], QPoint(10, 10));
    EXPECT_FALSE(p.c().Page_Scroll->isVisible());
    EXPECT_TRUE(p.c().Page_Counter->isVisible());
}

TEST(AuthorWindow, ReturnsToWhereItWasOpened) {
    Program p;
    QWidget& authorEnter = *p.quarvel.Author().Controls().Get_in;
    // The author window is opened first from the front window and then from the contents. Its
    // enter button must each time return to the window that opened it, and the front slides keep
    // running while it is shown.
    QTest::mouseClick(p.front().Controls().Author_Lb, Qt::LeftButton);
    EXPECT_TRUE(p.quarvel.Author().isVisible());
    EXPECT_TRUE(p.front().SlidesRunning());
    QTest::mouseClick(&authorEnter, Qt::LeftButton);
    EXPECT_TRUE(p.front().isVisible());
    QTest::mouseClick(p.front().Controls().Get_in, Qt::LeftButton);
    EXPECT_TRUE(p.contents().isVisible());
    QTest::mouseClick(p.contents().Controls().P_A_Author, Qt::LeftButton);
    EXPECT_TRUE(p.quarvel.Author().isVisible());
    QTest::mouseClick(&authorEnter, Qt::LeftButton);
    EXPECT_TRUE(p.contents().isVisible());
    EXPECT_FALSE(p.front().isVisible());
}

TEST(AuthorWindow, EntriesAreStatementsAboutTheAuthors) {
    Program p;
    const auto& controls = p.quarvel.Author().Controls();
    for (int k = 1; k <= 10; ++k) {
        const QString caption = controls.Line[k].Caption();
        SCOPED_TRACE(caption.toStdString());
        EXPECT_FALSE(caption.isEmpty());
        EXPECT_FALSE(caption.contains(u"placeholder"));
    }
    EXPECT_TRUE(controls.Line[1].Caption().startsWith(u"The Quarvel authors"));
}

TEST(HoverPanels, BackgroundShowsExitAndContents) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D3);
    // Hovering over the background at (400, 20) shows the exit and contents panel P_Key at its
    // twips rectangle, while the go-back panel and USENot stay hidden.
    QTest::mouseMove(&p.main().Client(), QPoint(400, 20));
    EXPECT_TRUE(p.c().P_Key->isVisible());
    EXPECT_EQ(p.c().P_Key->geometry(), TwipsRect(7620, 100, 1935, 450));
    EXPECT_FALSE(p.c().P_Go_Back->isVisible());
    EXPECT_FALSE(p.c().USENot->isVisible());
}

TEST(HoverPanels, AHiddenExitTakesNoKeyPress) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D3);
    QTest::mouseMove(&p.main().Client(), QPoint(400, 20));
    ASSERT_TRUE(p.c().P_Key->isVisible());
    // Focus is placed on P_Exit while its panel is visible, and the panel is then hidden by
    // hovering over the page text. Space and Return sent to the window must not end the program,
    // and P_Exit must have lost focus.
    p.c().P_Exit->setFocus();
    QTest::mouseMove(&p.c().TX_A_A[0], QPoint(10, 10));
    ASSERT_FALSE(p.c().P_Key->isVisible());
    QTest::keyClick(&p.main(), Qt::Key_Space);
    QTest::keyClick(&p.main(), Qt::Key_Return);
    EXPECT_EQ(p.ended, 0);
    EXPECT_FALSE(p.c().P_Exit->hasFocus());
}

TEST(HoverPanels, ImageButtonsTakeNoFocus) {
    Program p;
    for (auto* image : p.c().Key_Panel->findChildren<lvx::forms::ImageBox*>()) {
        SCOPED_TRACE(image->objectName().toStdString());
        EXPECT_EQ(image->focusPolicy(), Qt::NoFocus);
    }
    // Guards the loop above, which would pass with no images to check.
    EXPECT_FALSE(p.c().Key_Panel->findChildren<lvx::forms::ImageBox*>().isEmpty());
}

TEST(HoverPanels, PageHidesThemAndAminoAcidPageShowsItsPanel) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D3);
    // The LVX icon shows P_Key. The page margin beside the cards at (5, 200) swaps it for
    // Key_Panel, and the page text hides Key_Panel.
    QTest::mouseMove(p.c().LVX_Icon, QPoint(5, 5));
    EXPECT_TRUE(p.c().P_Key->isVisible());
    // The page's margin, beside its cards.
    QTest::mouseMove(&p.c().Frame3D1[0], QPoint(5, 200));
    EXPECT_FALSE(p.c().P_Key->isVisible());
    EXPECT_TRUE(p.c().Key_Panel->isVisible());
    QTest::mouseMove(&p.c().TX_A_A[0], QPoint(10, 10));
    EXPECT_FALSE(p.c().Key_Panel->isVisible());
}

TEST(HoverNotes, AminoAndCarboxylNotesSwap) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D3);
    QV_main& m = p.main();
    // The amino overlay ALPHA[4] shows note 6 with the saved text at 1680 twips. The carboxyl
    // overlay ALPHA[3] shows note 5 at 1880 twips and hides note 6. Going back swaps them again,
    // so only one of the pair is shown at a time.
    QTest::mouseMove(&p.c().Overlays.ALPHA[4], QPoint(2, 2));
    EXPECT_TRUE(p.note(6).isVisible());
    EXPECT_EQ(p.note(6).Caption(), m.Notes().SavedNoteText);
    EXPECT_EQ(p.note(6).geometry(), TwipsRect(1680, 110, 3135, 735));
    QTest::mouseMove(&p.c().Overlays.ALPHA[3], QPoint(2, 2));
    EXPECT_TRUE(p.note(5).isVisible());
    EXPECT_FALSE(p.note(6).isVisible());
    EXPECT_EQ(p.note(5).geometry(), TwipsRect(1880, 110, 3135, 735));
    QTest::mouseMove(&p.c().Overlays.ALPHA[4], QPoint(3, 3));
    EXPECT_FALSE(p.note(5).isVisible());
    EXPECT_TRUE(p.note(6).isVisible());
}

TEST(ClippedTexts, PageListCommandsAndSequenceNoteShowTheirWholeText) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D4);
    auto& list = *p.c().Page_Scroll;
    QStyleOptionComboBox option;
    option.initFrom(&list);
    option.editable = list.isEditable();
    // The text area of the combo box as the style draws it. Every page entry must fit within it
    // without clipping.
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    for (int k = 0; k < list.count(); ++k) {
        SCOPED_TRACE(list.itemText(k).toStdString());
        EXPECT_LE(list.fontMetrics().horizontalAdvance(list.itemText(k)), field.width());
    }
    for (const lvx::forms::ThreedCommand* command :
         {p.c().P_Exit, p.c().P_content, p.c().Go_Back}) {
        SCOPED_TRACE(command->objectName().toStdString());
        const lvx::forms::ThreedCommand& button = *command;
        // The caption is drawn 3 pixels in from each side.
        EXPECT_LE(button.fontMetrics().horizontalAdvance(button.Caption()), button.width() - 6);
    }
    // The sequence note shown by ALPHA[13] is measured with word wrap in its own content width.
    // The 10000-pixel height only gives room to wrap, and the wrapped height must fit the label.
    QTest::mouseMove(&p.c().Overlays.ALPHA[13], QPoint(2, 2));
    lvx::forms::Label& note = p.note(6);
    ASSERT_TRUE(note.isVisible());
    const QRect needed = note.fontMetrics().boundingRect(
        QRect(0, 0, note.contentsRect().width(), 10000), Qt::TextWordWrap, note.Caption());
    EXPECT_LE(needed.height(), note.contentsRect().height());
}

TEST(HoverNotes, AShownNoteIsNotReplaced) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D4);
    QV_main& m = p.main();
    // The sequence note for ALPHA[13] is wider and uses 9-point text. Hovering over ALPHA[9] while
    // it is shown leaves it in place. Only after the note has been hidden does ALPHA[9] show its
    // own text, with its own geometry and the saved font size.
    QTest::mouseMove(&p.c().Overlays.ALPHA[13], QPoint(2, 2));
    const QString sequence = p.note(6).Caption();
    EXPECT_TRUE(sequence.contains(QStringLiteral("ALA-GLY-TRP")));
    EXPECT_EQ(p.note(6).geometry(), TwipsRect(1800, 200, 5000, 500));
    EXPECT_EQ(m.NoteFontSize(6), 9.0);
    QTest::mouseMove(&p.c().Overlays.ALPHA[9], QPoint(2, 2));
    EXPECT_EQ(p.note(6).Caption(), sequence);
    QTest::mouseMove(&p.c().TX_A_A[1], QPoint(10, 10));
    EXPECT_FALSE(p.note(6).isVisible());
    QTest::mouseMove(&p.c().Overlays.ALPHA[9], QPoint(2, 2));
    EXPECT_EQ(p.note(6).Caption(), QStringLiteral(" see Peptide bonds section"));
    EXPECT_EQ(p.note(6).geometry(), TwipsRect(1680, 200, 3135, 400));
    EXPECT_EQ(m.NoteFontSize(6), m.Notes().SavedNoteFontSize);
}

TEST(HoverNotes, ResetPutsTheNoteBack) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D3);
    QV_main& m = p.main();
    QTest::mouseMove(&p.c().Overlays.ALPHA[17], QPoint(2, 2));
    EXPECT_TRUE(p.note(6).isVisible());
    EXPECT_EQ(p.note(6).geometry(), TwipsRect(1500, 200, 7000, 600));
    // Reset hides the note and returns it to its resting rectangle, whose top of 60 twips differs
    // from the 110 and 200 used while notes are shown.
    m.Reset_Note_Label();
    EXPECT_FALSE(p.note(6).isVisible());
    EXPECT_EQ(p.note(6).geometry(), TwipsRect(1680, 60, 3135, 735));
}

TEST(ContentsCommand, ReturnsToContentsOrBeepsWhileAViewerIsOpen) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D5);
    QWidget& contentsButton = *p.c().P_content;
    QTest::mouseMove(&p.main().Client(), QPoint(400, 20));
    // While a viewer is marked open, the contents command only beeps once and the main window
    // stays. Once closed, the same click returns to the contents with no page visible.
    p.main().SetViewerOpen(true);
    QTest::mouseClick(&contentsButton, Qt::LeftButton);
    EXPECT_EQ(p.dialogs.beeps, 1);
    EXPECT_TRUE(p.main().isVisible());
    p.main().SetViewerOpen(false);
    QTest::mouseClick(&contentsButton, Qt::LeftButton);
    EXPECT_FALSE(p.main().isVisible());
    EXPECT_TRUE(p.contents().isVisible());
    EXPECT_EQ(p.shownPage(), -1);
}

// Where a centred window's client area stands: the centre is reckoned from
// the client area, without a window manager's frame.
QPoint centredClient(const QWidget& w) {
    // Adds to the screen's top-left corner half of the space the window leaves free on the screen.
    // That space is reckoned from values 15 times the pixel sizes and converted back by
    // TwipsToPixels. Only the window's client size counts, not its frame.
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    return {s.left() + TwipsToPixels((s.width() * 15.0 - w.width() * 15.0) / 2),
            s.top() + TwipsToPixels((s.height() * 15.0 - w.height() * 15.0) / 2)};
}

// Both windows have title bars, so the offscreen platform frames them: a place
// taken by the frame would differ from the client area's.
TEST(ContentsCommand, RoundTripsLeaveTheContentsAndTheMainWindowWhereTheyWereCentred) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D3);
    QApplication::processEvents();
    QV_main& main = p.main();
    Content& contents = p.contents();
    // The frames must differ from the client areas; otherwise a placement by frame could not be
    // told apart from one by client area.
    ASSERT_NE(main.frameGeometry().topLeft(), main.geometry().topLeft());
    ASSERT_NE(contents.frameGeometry().topLeft(), contents.geometry().topLeft());
    EXPECT_EQ(main.geometry().topLeft(), centredClient(main));
    EXPECT_EQ(contents.geometry().topLeft(), centredClient(contents));
    const QRect mainFrame = main.frameGeometry();
    const QRect contentsFrame = contents.frameGeometry();
    // Three round trips between the windows: each must land both client areas on their centred
    // places and leave the frame rectangles unchanged, so a drift that builds up over trips is
    // caught.
    for (int trip = 1; trip <= 3; ++trip) {
        SCOPED_TRACE(trip);
        QTest::mouseMove(&main.Client(), QPoint(400, 20));
        QTest::mouseClick(p.c().P_content, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(contents.isVisible());
        EXPECT_EQ(contents.geometry().topLeft(), centredClient(contents));
        EXPECT_EQ(contents.frameGeometry(), contentsFrame);
        QTest::mouseClick(contents.Controls().Panel3D3.caption, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(main.isVisible());
        EXPECT_EQ(main.geometry().topLeft(), centredClient(main));
        EXPECT_EQ(main.frameGeometry(), mainFrame);
    }
}

TEST(ProgramEnd, ExitAndClosingEndTheProgramOnce) {
    const struct {
        const char* what;
        std::function<void(Program&)> end;
    } kExits[] = {
        {"Exit of the main window",
         [](Program& p) {
             p.openFromContents(&ContentControls::Panel3D5);
             QTest::mouseMove(&p.main().Client(), QPoint(400, 20));
             QTest::mouseClick(p.c().P_Exit, Qt::LeftButton);
         }},
        {"Exit of the contents",
         [](Program& p) {
             p.main();
             p.contents().C_Exit_Click();
         }},
        {"closing the contents",
         [](Program& p) {
             p.main();
             p.contents().show();
             p.contents().close();
         }},
        {"closing the main window",
         [](Program& p) {
             p.openFromContents(&ContentControls::Panel3D3);
             p.main().close();
         }},
    };
    for (const auto& exit : kExits) {
        SCOPED_TRACE(exit.what);
        Program p;
        exit.end(p);
        // Each way ends the program exactly once, stops the animation and the slides, and hides
        // all four windows.
        EXPECT_EQ(p.ended, 1);
        EXPECT_TRUE(p.quarvel.Ended());
        EXPECT_FALSE(p.main().AnimationRunning());
        EXPECT_FALSE(p.front().SlidesRunning());
        for (const QWidget* window : std::initializer_list<const QWidget*>{
                 &p.front(), &p.contents(), &p.main(), &p.quarvel.Author()}) {
            EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
        }
        // Another way out finds the program ended.
        p.contents().C_Exit_Click();
        p.main().close();
        EXPECT_EQ(p.ended, 1);
    }
}

} // namespace

namespace {

TEST(FrontSlides, ProteinSlidesAreTurningEngineDrawings) {
    // The ten slides drawn from the dipeptide template must each be kSlideSizePx square.
    const std::array<QImage, 10> slides = TurningSlides(lvx::TplDipeptide);
    for (std::size_t k = 0; k < slides.size(); ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(slides[k].size(), QSize(kSlideSizePx, kSlideSizePx));
        int lit = 0;
        // Samples every second pixel in each direction and counts those whose colour, with alpha
        // masked off, is not black. More than 50 lit samples means something was drawn.
        for (int y = 0; y < kSlideSizePx; y += 2) {
            for (int x = 0; x < kSlideSizePx; x += 2) {
                lit += (slides[k].pixel(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
            }
        }
        EXPECT_GT(lit, 50);
    }
    // The first two slides differ, so the drawings actually turn.
    EXPECT_NE(slides[0], slides[1]);
}

TEST(FrontSlides, NoneIsDrawnBeforeATickShowsIt) {
    Program p;
    QV_Front& front = p.front();
    EXPECT_FALSE(front.windowIcon().isNull());
    // No protein or DNA slide exists before the first tick.
    for (std::size_t k = 0; k < 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(front.Slides().Pro_Image[k].isNull());
        EXPECT_TRUE(front.Slides().DNA_Image[k].isNull());
    }
    // The first tick draws slide 1 and leaves slide 2 undrawn, so slides are drawn one at a time
    // as the ticks reach them.
    front.Timer1_Timer();
    EXPECT_FALSE(front.Slides().Pro_Image[1].isNull());
    EXPECT_TRUE(front.Slides().Pro_Image[2].isNull());
}

TEST(FrontSlides, FirstTickShowsSlideOne) {
    Program p;
    QV_Front& front = p.front();
    front.Timer1_Timer();
    const auto& slides = front.Slides();
    // After the first tick the two slide cells show the protein and DNA images for slide 1, and
    // the two images differ.
    EXPECT_EQ(front.Controls().Image1[0].Picture(), slides.Pro_Image[1]);
    EXPECT_EQ(front.Controls().Image1[1].Picture(), slides.DNA_Image[1]);
    EXPECT_FALSE(slides.DNA_Image[1].isNull());
    EXPECT_NE(slides.DNA_Image[1], slides.Pro_Image[1]);
}

} // namespace

namespace {

TEST(PrintButton, DoubleClickShowsAndHidesIt) {
    Program p;
    p.openFromContents(&ContentControls::Panel3D3);
    // A double click on the client area at (700, 20) shows the print button, and a second double
    // click at the same place hides it again.
    QTest::mouseDClick(&p.main().Client(), Qt::LeftButton, {}, QPoint(700, 20));
    EXPECT_TRUE(p.c().Print_Doc->isVisible());
    QTest::mouseDClick(&p.main().Client(), Qt::LeftButton, {}, QPoint(700, 20));
    EXPECT_FALSE(p.c().Print_Doc->isVisible());
}

} // namespace
