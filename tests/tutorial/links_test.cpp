/*
 * Tests the table that ties page overlays to viewers, how viewer notes are laid out with their
 * Greek letters, and what the running program shows when a link opens a viewer and Back closes it.
 * The table and layout tests read only the static data (kPages, AllLinks, AllNotes, LayOutNote).
 * The behaviour tests build a Tutorial, open a link through its page and overlay, then read widget
 * visibility, geometry and animation state. Several of them reuse one Tutorial across the whole
 * link table, so each open() starts from whatever the previous back() left. Notes are checked
 * three ways: against the layout alone, against the labels the viewers place, and against a screen
 * grab.
 */
#include "ordinary_text.h"
#include "tutorial/links.h"
#include "tutorial/note_layout.h"
#include "tutorial/page_overlays.h"
#include "tutorial/viewers.h"
#include "tutorial/windows.h"
#include "tutorial_at_first_page.h"

#include <QFontMetricsF>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tutorial;
using lvx::forms::TwipsToPixels;
using tutorial::checks::ExpectReadsAsOrdinaryText;

// Registered as a global environment, so the font substitutions are installed once, before the
// first test, and the font measurements below are taken with them in place.
class LinkFonts : public testing::Environment {
public:
    void SetUp() override { lvx::forms::InstallFontSubstitutions(); }
};
// The pointer is kept only so that AddGlobalTestEnvironment runs during static initialisation;
// GoogleTest owns the environment object from then on.
const testing::Environment* const kLinkFonts = testing::AddGlobalTestEnvironment(new LinkFonts);

// The program opened at a link's page, as the contents window opens it.
struct Tutorial : checks::TutorialAtFirstPage {
    // The overlay is clicked through its page, so the page is opened first; link.page counts from
    // 1, as the table test shows by comparing it with k + 1.
    void open(const LinkSpec& link) {
        goToPage(link.page);
        click(c().Overlays.Of(link.array, link.index));
    }
    // ALPHA(6) is the label the viewers put their note in; ExpectViewOpen compares its caption
    // with Reading of the link's note.
    QString note() { return c().ALPHA[6].Caption(); }
};

// Builds the string from the view's pointer and explicit size, so the view does not need a
// terminating null.
QString Q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Only these three kinds count as links here; NoteWord and every other kind fall outside.
bool IsLinkLook(OverlayKind kind) {
    return kind == OverlayKind::Link || kind == OverlayKind::ItalicLink ||
           kind == OverlayKind::LinkGreek;
}

// Each link-looking overlay must find its own row, naming the same page (k counts from 0, pages
// from 1) and the same caption. The count at the end checks the other direction: the table holds
// exactly as many rows as there are link overlays on the pages.
TEST(LinkTable, EveryLinkOfThePagesOpensSomething) {
    int links = 0;
    for (int k = 0; k < kPageCount; ++k) {
        for (const Overlay& overlay : kPages[static_cast<std::size_t>(k)].overlays) {
            if (!IsLinkLook(overlay.kind)) {
                continue;
            }
            // The trace reads like "Label3(5)": the array's name, then the index in parentheses.
            SCOPED_TRACE(std::string(ArrayName(overlay.array)) + "(" +
                         std::to_string(overlay.index) + ")");
            ++links;
            const LinkSpec* link = FindLink(overlay.array, overlay.index);
            // ASSERT rather than EXPECT, because the two checks after it dereference link.
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->page, k + 1);
            EXPECT_EQ(link->caption, overlay.caption);
        }
    }
    EXPECT_EQ(links, static_cast<int>(AllLinks().size()));
}

TEST(LinkTable, WordsThatAreNoLinksLookDifferentAndOpenNothing) {
    // The non-link word kinds keep the link's text colour but use the default pointer and one
    // fixed background colour, so they look unlike links and do not invite a click.
    const OverlayLook link = LookOf(OverlayKind::Link);
    for (const OverlayKind kind :
         {OverlayKind::Highlight, OverlayKind::BlueWord, OverlayKind::BlueGreek}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const OverlayLook look = LookOf(kind);
        EXPECT_EQ(look.pointer, OverlayPointer::Default);
        EXPECT_EQ(look.back, QColor(255, 255, 128));
        EXPECT_EQ(look.fore, link.fore);
    }
    for (const PageContent& page : kPages) {
        for (const Overlay& overlay : page.overlays) {
            // NoteWord overlays are left out of this check; every other non-link overlay must have
            // no row in the link table.
            if (!IsLinkLook(overlay.kind) && overlay.kind != OverlayKind::NoteWord) {
                EXPECT_EQ(FindLink(overlay.array, overlay.index), nullptr) << overlay.caption;
            }
        }
    }
}

TEST(LinkTable, PartnersGoBothWays) {
    // The numbers are view ids: the partner-switch tests below see 26 turn into 43 and 33 into 35.
    // Each pair must map both ways, and 21 and 3 must have no partner at all.
    const int pairs[][2] = {{33, 35}, {34, 36}, {38, 40}, {41, 42}, {26, 43}, {27, 44}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair[0]);
        EXPECT_EQ(PartnerOf(pair[0]), pair[1]);
        EXPECT_EQ(PartnerOf(pair[1]), pair[0]);
    }
    EXPECT_FALSE(PartnerOf(21).has_value());
    EXPECT_FALSE(PartnerOf(3).has_value());
}

TEST(LinkTable, TheSterioCaptionPlacesItsThreeNames) {
    // find returns the first match, so each name must first occur at exactly its offset in the
    // 148-character caption.
    EXPECT_EQ(kSterioCaption.size(), 148u);
    EXPECT_EQ(kSterioCaption.find("L-amino acid"), 44u);
    EXPECT_EQ(kSterioCaption.find("Mirro Plane"), 76u);
    EXPECT_EQ(kSterioCaption.find("D-amino acids"), 109u);
}

// The notes of the viewers and the side note of the alpha helix.
std::vector<const NoteSpec*> EveryNote() {
    // The helix side note is appended after the AllNotes entries, so the note tests cover it as
    // well.
    std::vector<const NoteSpec*> notes;
    for (const NoteSpec& entry : AllNotes()) {
        notes.push_back(&entry);
    }
    notes.push_back(&kHelixSideNote);
    return notes;
}

// How a note reads: each "{n}" as the Greek letter of its n-th overlay
// ("a" alpha, "b" beta), a carriage return as a line break.
QString Reading(const NoteSpec& note) {
    // Example: the text "an {0}-helix\rnext" with greek[0].caption "a" reads as "an α-helix"
    // followed by a line break and "next". Any caption other than "a" gives beta.
    QString text = Q(note.text);
    text.replace(u'\r', u'\n');
    for (std::size_t n = 0; n < note.greek.size(); ++n) {
        const QChar letter = note.greek[n].caption == "a" ? QChar(0x03B1) : QChar(0x03B2);
        // "{1}" cannot match inside "{10}", since the closing brace must follow at once, so each
        // anchor is replaced only by its own letter.
        text.replace(QStringLiteral("{%1}").arg(n), QString(letter));
    }
    return text;
}

TEST(ViewerNotes, EveryNoteReadsAsOrdinaryText) {
    // For every note the reading must pass the ordinary-text check, each anchor must occur exactly
    // once in the raw text, and LayOutNote must give the label exactly the reading computed here.
    for (const NoteSpec* note : EveryNote()) {
        const QString reading = Reading(*note);
        ExpectReadsAsOrdinaryText(reading);
        // Every letter has its anchor, once.
        for (std::size_t n = 0; n < note->greek.size(); ++n) {
            EXPECT_EQ(Q(note->text).count(QStringLiteral("{%1}").arg(n)), 1) << n;
        }
        // A brace left over means an anchor with no Greek overlay behind it, or a stray brace in
        // the text.
        EXPECT_FALSE(reading.contains(u'{')) << reading.toStdString();
        // 7080 is the limit in twips that the layout receives; the next test checks that the
        // note's bottom stays within it.
        EXPECT_EQ(LayOutNote(*note, 7080).caption, reading);
    }
}

// Every Greek letter of every note stands on its own anchor, on the line's
// baseline, and covers no letter of the note; every note fits its label and
// the window.
TEST(ViewerNotes, GreekLettersStandOnTheirAnchorsAndCoverNoLetter) {
    for (const NoteSpec* entry : EveryNote()) {
        SCOPED_TRACE(entry->text.substr(0, 30));
        const NoteLayout laid = LayOutNote(*entry, 7080);
        const NoteLines& lines = laid.lines;
        for (const BodyLine& line : lines.lines) {
            // edgesPx holds the cell boundaries of a line, so back() is the right edge of its last
            // character; it must stay 2 pixels inside the note's width, with 0.01 allowed for
            // rounding.
            EXPECT_LE(line.edgesPx.back(), TwipsToPixels(entry->place.widthTwips) - 2 + 0.01);
        }
        // The same 2 pixels are kept back in height: the note's height must hold all of its lines
        // as NoteHeightPx counts them.
        EXPECT_GE(TwipsToPixels(laid.place.heightTwips) - 2, NoteHeightPx(lines));
        // Together with the next check, the note lies between 0 and 7080 twips from the top.
        EXPECT_LE(laid.place.topTwips + laid.place.heightTwips, 7080);
        EXPECT_GE(laid.place.topTwips, 0);
        const std::vector<MarkPlace> marks = AnchorMarkPlaces(lines.lines);
        // One anchor mark per Greek overlay; ASSERT because marks[k] is indexed below for every k.
        ASSERT_EQ(marks.size(), entry->greek.size());
        const std::vector<QRectF> letters = NoteLetterInks(lines);
        const double ascent = QFontMetricsF(lines.font).ascent();
        for (std::size_t k = 0; k < entry->greek.size(); ++k) {
            SCOPED_TRACE(k);
            // Anchors come in the order of the letters in these texts.
            const BodyLine& line = lines.lines[marks[k].line];
            const auto column = static_cast<std::size_t>(marks[k].column);
            const double cellLeft = line.edgesPx[column];
            const double cellRight = line.edgesPx[column + 1];
            const QFont font = GreekFont(entry->greek[k]);
            const QString shown = lvx::forms::SymbolText(entry->greek[k].caption);
            const QRectF& box = laid.greek[k].box;
            // The anchor cell is exactly as wide as the Greek letter in its own font, so the
            // letter fills the gap left for it in the line.
            EXPECT_NEAR(cellRight - cellLeft, QFontMetricsF(font).horizontalAdvance(shown), 0.01);
            EXPECT_NEAR(box.left(), cellLeft, 0.5);
            // The fonts differ, so the boxes' tops differ; what must meet, within a pixel, is the
            // baseline: the box top plus the Greek font's ascent against the line top plus the
            // note font's ascent.
            EXPECT_NEAR(box.top() + QFontMetricsF(font).ascent(), line.topPx + ascent, 1.0);
            const QRectF ink = GreekInk(laid, k);
            // No letter of the note may touch the ink of the Greek letter, anywhere in the note.
            for (const QRectF& letter : letters) {
                EXPECT_FALSE(letter.intersects(ink))
                    << "letter at " << letter.x() << "," << letter.y();
            }
        }
    }
}

TEST(ViewerNotes, AnAnchorHoldsToItsWord) {
    // The anchor becomes kAnchorMark in place, with the hyphen kept beside it, and the carriage
    // return becomes a line feed; text without anchors comes back unchanged.
    const QString laid = NoteLayoutText("an {0}-helix\rnext");
    EXPECT_EQ(laid, QString("an ") + QChar(kAnchorMark) + "-helix\nnext");
    EXPECT_EQ(NoteLayoutText("one two"), QString("one two"));
}

// What a link leaves open, checked against its row of the table.
void ExpectViewOpen(Tutorial& t, const LinkSpec& link) {
    // Every link must show its note in ALPHA(6) and hide USENot, its page's frame (link.page - 1,
    // since frames count from 0), Image9 and Page_Counter.
    EXPECT_EQ(t.note(), Reading(NoteOf(link.note)));
    EXPECT_FALSE(t.shown(*t.c().USENot));
    EXPECT_TRUE(t.shown(t.c().ALPHA[6]));
    EXPECT_FALSE(t.shown(t.c().Frame1[link.page - 1]));
    EXPECT_FALSE(t.shown(*t.c().Image9));
    EXPECT_FALSE(t.shown(*t.c().Page_Counter));
    EXPECT_TRUE(t.main().Viewer().ViewerShown());
    // The checks that follow depend on the kind of view the table row opens.
    switch (link.opens) {
    case LinkOpens::Structure:
    case LinkOpens::Peptide:
        // A structure or the peptide sets ViewerOpen to 1, slows the timer to 400 (Back brings it
        // to 200), and starts the row's view at frame 0.
        EXPECT_EQ(t.main().Pages().ViewerOpen, 1);
        EXPECT_EQ(t.main().Timer1Interval(), 400);
        EXPECT_EQ(t.animation().ViewId, link.viewId);
        EXPECT_EQ(t.animation().FrameNo, 0);
        EXPECT_TRUE(
            t.shown(link.opens == LinkOpens::Peptide ? *t.c().IMG_PEPTIDE : *t.c().IMG_TET));
        EXPECT_TRUE(t.shown(*t.c().P_Img_Hldr));
        EXPECT_TRUE(t.shown(*t.c().Image10));
        EXPECT_TRUE(t.shown(t.c().Image4[3]));
        // C_Key shows unless the row says NoKey; P_Waals shows only for a partner row, captioned
        // with the partner's caption.
        EXPECT_EQ(t.shown(*t.c().C_Key), link.extra != LinkExtra::NoKey);
        EXPECT_EQ(t.shown(*t.c().P_Waals), link.extra == LinkExtra::Partner);
        if (link.extra == LinkExtra::Partner) {
            EXPECT_EQ(t.c().P_Waals->Caption(), Q(link.partnerCaption));
        }
        // Every Greek letter label the note uses must be shown alongside it.
        for (const GreekOverlay& greek : NoteOf(link.note).greek) {
            EXPECT_TRUE(t.shown(t.c().ALPHA[greek.index])) << greek.index;
        }
        break;
    case LinkOpens::Drawing:
    case LinkOpens::Photograph:
        // A drawing sets ViewerOpen to 1 and a photograph leaves it at 0. Both show the picture
        // panel on a white background, its top at the row's panelTopTwips, with a picture loaded.
        EXPECT_EQ(t.main().Pages().ViewerOpen, link.opens == LinkOpens::Drawing ? 1 : 0);
        EXPECT_TRUE(t.shown(*t.c().P_Pf_Mf));
        EXPECT_FALSE(t.shown(*t.c().P_Img_Hldr));
        EXPECT_FALSE(t.shown(*t.c().C_Key));
        EXPECT_EQ(t.animation().WhiteBackground, 1);
        EXPECT_EQ(t.c().P_Pf_Mf->y(), TwipsToPixels(link.panelTopTwips));
        EXPECT_FALSE(t.c().Pf_Mf_img->Picture().isNull());
        break;
    case LinkOpens::Enantiomers:
        EXPECT_EQ(t.main().Pages().ViewerOpen, 1);
        EXPECT_TRUE(t.shown(*t.c().Sterio));
        EXPECT_TRUE(t.shown(*t.c().Mirror));
        EXPECT_TRUE(t.shown(*t.c().C_Key));
        EXPECT_EQ(t.main().Viewer().State().PairIsStatic, 1);
        EXPECT_EQ(t.c().Sterio->Caption(), Q(kSterioCaption));
        // The enantiomer pair moves C_Key to 8020 twips; ExpectPageBack expects 8280 after Back.
        EXPECT_EQ(t.c().C_Key->x(), TwipsToPixels(8020));
        break;
    }
}

void ExpectPageBack(Tutorial& t, const LinkSpec& link) {
    // Each value checked here is one that ExpectViewOpen or a viewer test sees changed, so a piece
    // of viewer state that Back failed to reset shows up as a failure here.
    EXPECT_TRUE(t.shown(t.c().Frame1[link.page - 1]));
    EXPECT_TRUE(t.shown(t.c().Frame3D1[0]));
    EXPECT_TRUE(t.shown(*t.c().Image9));
    EXPECT_TRUE(t.shown(*t.c().Image11));
    EXPECT_TRUE(t.shown(*t.c().Page_Counter));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_EQ(t.animation().WhiteBackground, 0);
    EXPECT_EQ(t.animation().Direction, 1);
    EXPECT_EQ(t.animation().ButtonSense, 1);
    EXPECT_EQ(t.main().Timer1Interval(), 200);
    EXPECT_FALSE(t.main().Viewer().ViewerShown());
    const MainControls& c = t.c();
    // One loop covers every kind of view, so each viewer control must be hidden after Back,
    // whatever the link opened.
    for (const QWidget* viewer : std::initializer_list<const QWidget*>{
             c.P_Img_Hldr, c.P_Waals, c.C_Key, c.Image10, c.Image7, c.Helix_LB, c.Reset_Zwitterion,
             c.Reset_Alpha, c.Reset_Peptide, c.Mirror}) {
        EXPECT_FALSE(t.shown(*viewer)) << viewer->objectName().toStdString();
    }
    // No note or Greek letter of the viewer is left over the pages, and the
    // blank patch is back.
    for (const int index : {6, 7, 12, 14, 18, 19}) {
        EXPECT_FALSE(t.shown(t.c().ALPHA[index])) << index;
    }
    EXPECT_TRUE(t.shown(*t.c().USENot));
    // C_Key's page position and PairIsStatic = 0 undo what the enantiomer view set.
    EXPECT_EQ(t.c().C_Key->x(), TwipsToPixels(8280));
    EXPECT_EQ(t.main().Viewer().State().PairIsStatic, 0);
}

TEST(Links, EveryLinkOpensItsViewAndBackRestoresThePage) {
    // One Tutorial serves every row in table order, so state one viewer leaks past Back shows up
    // in the next row's checks.
    Tutorial t;
    for (const LinkSpec& link : AllLinks()) {
        SCOPED_TRACE(std::string(ArrayName(link.array)) + "(" + std::to_string(link.index) + ") " +
                     std::string(link.caption));
        t.open(link);
        ExpectViewOpen(t, link);
        t.back();
        ExpectPageBack(t, link);
    }
}

// The notes as the viewers show them: each reads as ordinary text, and each
// Greek letter's label stands on its anchor in the lines its note paints.
TEST(ViewerNotes, EachShownGreekLetterStandsOnItsAnchor) {
    Tutorial t;
    for (const LinkSpec& link : AllLinks()) {
        const NoteSpec& entry = NoteOf(link.note);
        SCOPED_TRACE(std::string(link.caption));
        t.open(link);
        ExpectReadsAsOrdinaryText(t.note());
        // The viewer must report the row's note as the one it shows before its labels are compared
        // with that note's layout.
        ASSERT_EQ(t.main().Viewer().ShownNote(), link.note);
        const NoteLayout laid = LayOutNote(entry, 7080);
        // ALPHA(6) is compared with the main layout; Helix_LB joins it with the first side layout
        // only when the note has one.
        std::vector<std::pair<QWidget*, const NoteLayout*>> notes{{&t.c().ALPHA[6], &laid}};
        if (!laid.side.empty()) {
            notes.emplace_back(t.c().Helix_LB, &laid.side.front());
            EXPECT_EQ(t.c().Helix_LB->Caption(), laid.side.front().caption);
            ExpectReadsAsOrdinaryText(t.c().Helix_LB->Caption());
        }
        for (const auto& [label, note] : notes) {
            // Each label's geometry must equal the pixel place the layout computed, exactly.
            EXPECT_EQ(label->geometry(), note->placePx);
            // Line tops and cell edges are measured inside the label's text area, while the letter
            // labels are placed in the same coordinates as label->pos(), so the contents rect's
            // corner is added.
            const QPointF origin = label->pos() + label->contentsRect().topLeft();
            const std::vector<MarkPlace> marks = AnchorMarkPlaces(note->lines.lines);
            const double ascent = QFontMetricsF(note->lines.font).ascent();
            // note->note is the NoteSpec the layout came from; its greek entries name the ALPHA
            // index of each letter's label.
            for (std::size_t k = 0; k < note->note->greek.size(); ++k) {
                SCOPED_TRACE(k);
                auto& letter = t.c().ALPHA[note->note->greek[k].index];
                EXPECT_TRUE(letter.isVisible());
                const BodyLine& line = note->lines.lines[marks[k].line];
                const double cell =
                    origin.x() + line.edgesPx[static_cast<std::size_t>(marks[k].column)];
                EXPECT_NEAR(letter.x(), cell, 0.5);
                const QFontMetricsF metrics(letter.font());
                EXPECT_NEAR(letter.y() + metrics.ascent(), origin.y() + line.topPx + ascent, 1.0);
                // The letter label must be at least as wide as its caption, so nothing of the
                // letter is cut off.
                EXPECT_GE(letter.width(), metrics.horizontalAdvance(letter.Caption()));
                EXPECT_EQ(letter.Caption(), note->greek[k].text);
            }
        }
        t.back();
    }
}

// What the student sees of the helix note's first line: ink only where the
// layout puts a letter of the note or the alpha on its anchor, and ink in
// each of those places.
TEST(ViewerNotes, TheHelixNoteIsDrawnAsItIsLaidOut) {
    Tutorial t;
    t.main().show();
    // Label3(3) opens the alpha helix, as the hover test confirms through ShownNote.
    t.open(*FindLink(OverlayArray::Label3, 3));
    const QImage shot = t.main().Client().grab().toImage();
    const NoteLayout laid = LayOutNote(NoteOf(NoteRoutine::Caption_AlphaHelix), 7080);
    const QWidget& note = t.c().ALPHA[6];
    const QPointF origin = note.pos() + note.contentsRect().topLeft();
    const BodyLine& line = laid.lines.lines.front();
    // The first line must begin "Right-handed " and then the anchor mark, so GreekInk(laid, 0) is
    // the alpha on this line.
    ASSERT_TRUE(line.text.startsWith(QStringLiteral("Right-handed ") + QChar(kAnchorMark)));
    std::vector<QRectF> inks;
    for (const QRectF& ink : NoteLetterInks(laid.lines)) {
        // Only letters whose top lies above the bottom of the first line are kept, shifted into
        // the grab's coordinates.
        if (ink.top() < line.topPx + laid.lines.lineHeightPx) {
            inks.push_back(ink.translated(origin));
        }
    }
    inks.push_back(GreekInk(laid, 0).translated(origin));
    // A pixel counts as ink when its gray level is under 96.
    const auto dark = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 96; };
    // First direction: every expected rectangle, taken as an inclusive range of pixels, must
    // contain at least one dark pixel.
    for (const QRectF& ink : inks) {
        int inked = 0;
        for (int x = static_cast<int>(ink.left()); x <= static_cast<int>(ink.right()); ++x) {
            for (int y = static_cast<int>(ink.top()); y <= static_cast<int>(ink.bottom()); ++y) {
                inked += dark(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(inked, 0) << "nothing drawn at " << ink.x() << "," << ink.y();
    }
    // Second direction: every dark pixel in the first line's band, from the note's left edge to
    // the line's last cell edge, must lie within 1.5 pixels of an expected rectangle, tested at
    // the pixel's centre.
    const int top = static_cast<int>(origin.y()) + line.topPx;
    for (int y = top; y < top + laid.lines.lineHeightPx; ++y) {
        for (int x = static_cast<int>(origin.x());
             x < static_cast<int>(origin.x() + line.edgesPx.back()); ++x) {
            if (!dark(x, y)) {
                continue;
            }
            const bool expected = std::any_of(inks.begin(), inks.end(), [&](const QRectF& ink) {
                return ink.adjusted(-1.5, -1.5, 1.5, 1.5).contains(QPointF(x + 0.5, y + 0.5));
            });
            EXPECT_TRUE(expected) << "ink at " << x << "," << y << " where no letter is";
        }
    }
}

// The window holds which viewer's note ALPHA(6) shows; a hover note or the
// enlarged card's name takes the label, and the viewer no longer paints it.
TEST(ViewerNotes, AHoverNoteOrTheCardNameTakesTheLabelFromTheViewersNote) {
    Tutorial t;
    // Label3(26) opens the protofibril view; after Back, hovering a word of the page must not
    // bring that viewer's note back into ALPHA(6).
    t.open(*FindLink(OverlayArray::Label3, 26));
    ASSERT_EQ(t.main().Viewer().ShownNote(), NoteRoutine::Caption_Protofibril);
    t.back();
    QTest::mouseMove(&t.c().TX_A_A[3], QPoint(10, 10));
    EXPECT_FALSE(t.shown(t.c().ALPHA[6]));
    t.goToPage(1);
    // On page 1 the hover over overlay ALPHA(17) puts its own note in the label, and the viewer
    // then reports no note shown.
    QTest::mouseMove(&t.c().Overlays.ALPHA[17], QPoint(2, 2));
    ASSERT_TRUE(t.shown(t.c().ALPHA[6]));
    EXPECT_TRUE(t.note().startsWith(u"when a carbon atom"));
    EXPECT_FALSE(t.main().Viewer().ShownNote().has_value());

    t.open(*FindLink(OverlayArray::Label3, 3));
    ASSERT_EQ(t.main().Viewer().ShownNote(), NoteRoutine::Caption_AlphaHelix);
    t.back();
    // View 3 with its run flag at 1 is what lets Image6_Click(4) enlarge the card, as the
    // EnlargedCard tests show; the card's name then takes the label.
    t.main().Engine().SetViewId(3);
    t.main().Engine().SetRunFlag(3, 1);
    t.main().Viewer().Image6_Click(4);
    ASSERT_TRUE(t.shown(*t.c().Image5));
    EXPECT_TRUE(t.note().startsWith(u'\n'));
    EXPECT_FALSE(t.main().Viewer().ShownNote().has_value());
}

// Back from any viewer: the key panel is the page's at once, so the spot
// where Exit stood above Back is Contents again, and a click there does
// not end the tutorial.
TEST(Links, AfterBackTheKeyPanelIsThePagesAtOnce) {
    // Each case gets a fresh Tutorial. nullptr stands for the enlarged card, opened by clicking
    // Image1(9) and then Image6(4).
    std::vector<const LinkSpec*> links;
    for (const LinkSpec& link : AllLinks()) {
        links.push_back(&link);
    }
    links.push_back(nullptr); // the enlarged card
    for (const LinkSpec* link : links) {
        SCOPED_TRACE(link != nullptr ? std::string(link->caption) : std::string("enlarged card"));
        Tutorial t;
        const MainControls& c = t.c();
        if (link != nullptr) {
            t.open(*link);
        } else {
            t.click(c.Image1[9]);
            t.click(c.Image6[4]);
        }
        // The key panels are shown while the viewer is open so that Exit stands above Back; its
        // centre is taken in client coordinates before Back moves anything.
        t.main().Show_Key_Panels();
        ASSERT_TRUE(t.shown(*c.P_Go_Back));
        const QPoint exitSpot = c.P_Exit->mapTo(&t.main().Client(), c.P_Exit->rect().center());
        t.back();
        ASSERT_FALSE(t.main().Viewer().ViewerShown());
        // Right after Back, with no timer tick between, P_Key must have the page's geometry, and
        // the widget under the old Exit spot must be P_content or lie inside it.
        EXPECT_EQ(c.P_Key->geometry(), lvx::forms::TwipsRect(7620, 100, 1935, 450));
        QWidget* under = t.main().Client().childAt(exitSpot);
        ASSERT_NE(under, nullptr);
        EXPECT_TRUE(under == c.P_content || c.P_content->isAncestorOf(under))
            << under->objectName().toStdString();
        QTest::mouseClick(under, Qt::LeftButton);
        // Clicking there must not end the tutorial (ended stays 0); it shows the contents window
        // instead.
        EXPECT_EQ(t.ended, 0);
        EXPECT_TRUE(t.quarvel.Contents().isVisible());
    }
}

TEST(Links, AHighlightedWordOpensNothing) {
    Tutorial t;
    // Page 4's highlighted words Label3(9) and Label3(8) must open nothing; Frame1(3), the fourth
    // page, stays in view.
    t.goToPage(4);
    t.click(t.c().Overlays.Label3[9]);
    t.click(t.c().Overlays.Label3[8]);
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_FALSE(t.main().Viewer().ViewerShown());
    EXPECT_TRUE(t.shown(t.c().Frame1[3]));
}

TEST(Links, ContentsOnlyBeepsWhileAViewerIsOpen) {
    Tutorial t;
    // With a viewer open, Contents only beeps, once: the view stays and the key panel still offers
    // Back at 975 twips wide.
    t.open(*FindLink(OverlayArray::Label3, 15));
    t.click(*t.c().P_content);
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_TRUE(t.shown(*t.c().IMG_TET));
    t.main().Show_Key_Panels();
    EXPECT_TRUE(t.shown(*t.c().P_Go_Back));
    EXPECT_EQ(t.c().P_Key->width(), TwipsToPixels(975));
}

TEST(Links, PartnerSwitchAtFrameZeroShowsThePartnersFirstFrame) {
    Tutorial t;
    // Label3(5) opens view 26 at frame 0 with image 0 of the strand store. Switching to partner 43
    // shows that store's image 10, and switching back shows image 0 again.
    t.open(*FindLink(OverlayArray::Label3, 5));
    ASSERT_EQ(t.animation().ViewId, 26);
    ASSERT_EQ(t.animation().FrameNo, 0);
    auto& stores = t.main().Stores();
    const QImage cartoon = stores.ImageA(lvx::assets::StoreId::Para_P_B_Strand_IMGs, 10);
    const QImage sheet = stores.ImageA(lvx::assets::StoreId::Para_P_B_Strand_IMGs, 0);
    EXPECT_EQ(t.c().IMG_TET->Picture(), sheet);
    t.click(*t.c().P_Waals);
    EXPECT_EQ(t.animation().ViewId, 43);
    EXPECT_EQ(t.c().IMG_TET->Picture(), cartoon);
    t.click(*t.c().P_Waals);
    EXPECT_EQ(t.animation().ViewId, 26);
    EXPECT_EQ(t.c().IMG_TET->Picture(), sheet);
}

TEST(Links, PartnerSwitchCarriesTheTurningOver) {
    Tutorial t;
    // Clicking IMG_TET starts view 33 turning; switching to partner 35 sets 35's run flag to 1 as
    // well.
    t.open(*FindLink(OverlayArray::Label3, 30));
    t.click(*t.c().IMG_TET);
    ASSERT_EQ(t.animation().RunFlag[33], 1);
    t.click(*t.c().P_Waals);
    EXPECT_EQ(t.animation().ViewId, 35);
    EXPECT_EQ(t.animation().RunFlag[35], 1);
    // The old view's flag is left as it was.
    EXPECT_EQ(t.animation().RunFlag[33], 1);
}

TEST(Links, ZwitterionAndTertiaryOpenCountingDownWithTheButtonsSwapped) {
    Tutorial t;
    // Label3(0) and Label3(7) open with Direction and ButtonSense at 0, so Image3(3) makes
    // Direction 1 and Image4(3) makes it 0, the reverse of other views; Back resets both to 1.
    for (const int index : {0, 7}) {
        SCOPED_TRACE(index);
        t.open(*FindLink(OverlayArray::Label3, index));
        EXPECT_EQ(t.animation().Direction, 0);
        EXPECT_EQ(t.animation().ButtonSense, 0);
        // The ASSERT makes sure the view is turning before the direction buttons are tried.
        t.click(*t.c().IMG_TET);
        ASSERT_EQ(t.animation().RunFlag[static_cast<std::size_t>(t.animation().ViewId)], 1);
        t.click(t.c().Image3[3]);
        EXPECT_EQ(t.animation().Direction, 1);
        t.click(t.c().Image4[3]);
        EXPECT_EQ(t.animation().Direction, 0);
        t.back();
        EXPECT_EQ(t.animation().Direction, 1);
        EXPECT_EQ(t.animation().ButtonSense, 1);
    }
    // Elsewhere Image4 counts up.
    t.open(*FindLink(OverlayArray::Label3, 4));
    EXPECT_EQ(t.animation().ButtonSense, 1);
    t.click(*t.c().IMG_TET);
    t.click(t.c().Image3[3]);
    EXPECT_EQ(t.animation().Direction, 0);
    t.click(t.c().Image4[3]);
    EXPECT_EQ(t.animation().Direction, 1);
}

TEST(EnlargedCard, OpensOnlyWhileACardTurns) {
    Tutorial t;
    // With view 3 not turning, the click only beeps and opens nothing. Once its run flag is 1, the
    // same click enlarges the card with no second beep (beeps stays 1).
    t.main().Engine().SetViewId(3);
    t.main().Viewer().Image6_Click(4);
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_FALSE(t.shown(*t.c().Image5));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);

    t.main().Engine().SetRunFlag(3, 1);
    t.main().Viewer().Image6_Click(4);
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_TRUE(t.shown(*t.c().Image5));
    EXPECT_TRUE(t.shown(*t.c().C_Key));
    EXPECT_TRUE(t.shown(*t.c().P_Img_Hldr));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 1);
    EXPECT_EQ(t.main().Timer1Interval(), 400);
    EXPECT_TRUE(t.shown(t.c().ALPHA[6]));
    EXPECT_TRUE(t.note().startsWith(u'\n'));
    EXPECT_FALSE(t.shown(t.c().Frame3D1[0]));

    // Back hides the card and its note, clears view 3's run flag, restores the 200 timer and shows
    // the first page again.
    t.back();
    EXPECT_FALSE(t.shown(*t.c().Image5));
    EXPECT_FALSE(t.shown(t.c().ALPHA[6]));
    EXPECT_TRUE(t.shown(*t.c().USENot));
    EXPECT_EQ(t.animation().RunFlag[3], 0);
    EXPECT_EQ(t.main().Timer1Interval(), 200);
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_TRUE(t.shown(t.c().Frame3D1[0]));
    EXPECT_TRUE(t.shown(t.c().Frame1[0]));
}

// The first link of the table that opens this kind of view.
const LinkSpec& FirstLinkOpening(LinkOpens opens) {
    // Rows are searched in table order; the throw makes any test asking for an unused kind fail
    // instead of opening nothing.
    for (const LinkSpec& link : AllLinks()) {
        if (link.opens == opens) {
            return link;
        }
    }
    throw std::logic_error("no link opens that view");
}

// Every way the pages get covered: a structure, the peptide, a drawing, a
// photograph, the L/D pair, and the enlarged card of a turning card.
TEST(ViewerCover, ThePageListNeverShowsAPageUnderAViewer) {
    // nullopt stands for the enlarged card, which is opened from page 1.
    const std::optional<LinkOpens> kCovers[] = {
        LinkOpens::Structure,  LinkOpens::Peptide,     LinkOpens::Drawing,
        LinkOpens::Photograph, LinkOpens::Enantiomers, std::nullopt,
    };
    for (const std::optional<LinkOpens>& cover : kCovers) {
        SCOPED_TRACE(cover ? static_cast<int>(*cover) : -1);
        Tutorial t;
        const MainControls& c = t.c();
        t.goToPage(cover ? FirstLinkOpening(*cover).page : 1);
        // Two points: the pointer may already stand on the first.
        QTest::mouseMove(c.Page_Counter, QPoint(3, 3));
        QTest::mouseMove(c.Page_Counter, QPoint(5, 5));
        // The list must be visible before the viewer opens, so its hiding afterwards is the
        // viewer's doing.
        ASSERT_TRUE(c.Page_Scroll->isVisible());
        if (cover) {
            t.open(FirstLinkOpening(*cover));
        } else {
            t.click(c.Image1[9]);
            t.click(c.Image6[4]);
            ASSERT_TRUE(t.shown(*c.Image5));
        }
        EXPECT_FALSE(t.shown(*c.Page_Scroll));
        // A choice that reaches the list anyway shows no page.
        c.Page_Scroll->setCurrentIndex(4);
        t.main().Page_Scroll_Click();
        for (int k = 0; k < kPageCount; ++k) {
            EXPECT_FALSE(t.shown(c.Frame1[k])) << k;
        }
        EXPECT_TRUE(t.main().Viewer().ViewerShown());
        EXPECT_FALSE(t.shown(*c.Page_Scroll));
    }
}

// The enlarged card keeps turning on its own frames when a reload of the
// cards empties its box on the hidden amino-acid page.
TEST(EnlargedCard, KeepsItsPictureWhenItsPagesCardsAreEmptied) {
    Tutorial t;
    const MainControls& c = t.c();
    // Image2_Click(0) puts the cards on amino-acid page 1, where Image1(0) is then enlarged
    // through Image6(4).
    t.main().Cards().Image2_Click(0);
    ASSERT_EQ(t.quarvel.State.CurrentAAPage, 1);
    t.click(c.Image1[0]);
    t.click(c.Image6[4]);
    ASSERT_TRUE(t.shown(*c.Image5));
    ASSERT_FALSE(c.Image5->Picture().isNull());
    // Contents only beeps while the card is enlarged, and reloads the cards:
    // the hidden page's cards are emptied.
    t.click(*c.P_content);
    ASSERT_TRUE(c.Image1[0].Picture().isNull());
    // Over 12 timer ticks the enlarged card must keep a picture, even though its source box on the
    // page is now empty.
    for (int tick = 0; tick < 12; ++tick) {
        SCOPED_TRACE(tick);
        t.main().Engine().Timer1_Timer();
        EXPECT_FALSE(c.Image5->Picture().isNull());
    }
    // The last picture is the current frame of the store; frame 0 maps to image 9.
    EXPECT_EQ(c.Image5->Picture(),
              t.main().Stores().ImageA(lvx::assets::StoreId::PheAlanine_IMGs,
                                       t.animation().FrameNo == 0 ? 9 : t.animation().FrameNo));
}

TEST(EnlargedCard, AStructureViewHasNone) {
    Tutorial t;
    // View 24 is a structure view: even with its run flag set, the click only beeps and enlarges
    // nothing, unlike view 3.
    t.main().Engine().SetViewId(24);
    t.main().Engine().SetRunFlag(24, 1);
    t.main().Viewer().Image6_Click(4);
    EXPECT_EQ(t.beeps.beeps, 1);
    EXPECT_FALSE(t.shown(*t.c().Image5));
}

TEST(Links, TheAlphaHelixShowsItsSideNote) {
    Tutorial t;
    // Label3(3), the alpha helix, also shows its side note, the alpha inside it, the Reset_Alpha
    // button, and sets AlphaResetPending.
    t.open(*FindLink(OverlayArray::Label3, 3));
    EXPECT_TRUE(t.shown(*t.c().Helix_LB));
    EXPECT_TRUE(t.shown(t.c().ALPHA[12]));
    EXPECT_TRUE(t.shown(*t.c().Reset_Alpha));
    EXPECT_EQ(t.animation().AlphaResetPending, 1);
    // The alpha lies inside the side note.
    EXPECT_TRUE(t.c().Helix_LB->geometry().contains(t.c().ALPHA[12].geometry()));
}

TEST(Links, APhotographLeavesViewerOpenAsItWas) {
    Tutorial t;
    // Label5(6) is a photograph, so ViewerOpen stays 0, yet the key panel still offers Back;
    // Image7 is placed at 2400 and 1320 twips.
    t.open(*FindLink(OverlayArray::Label5, 6));
    EXPECT_EQ(t.main().Pages().ViewerOpen, 0);
    EXPECT_TRUE(t.shown(*t.c().P_Pf_Mf));
    EXPECT_EQ(t.c().Image7->pos(), QPoint(TwipsToPixels(2400), TwipsToPixels(1320)));
    t.main().Show_Key_Panels();
    EXPECT_TRUE(t.shown(*t.c().P_Go_Back));
}

// Nothing a viewer shows is cut off by the window or by another control of
// the viewer.
TEST(ViewerLayout, EveryViewerControlLiesInsideTheWindow) {
    Tutorial t;
    const QRect client = t.main().Client().rect();
    for (const LinkSpec& link : AllLinks()) {
        SCOPED_TRACE(std::string(link.caption));
        t.open(link);
        // Only direct children of the client are checked, by their own hidden flag; the picture
        // panel's contents are checked separately below.
        for (QWidget* child :
             t.main().Client().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isHidden()) {
                EXPECT_TRUE(client.contains(child->geometry()))
                    << child->objectName().toStdString();
            }
        }
        // The picture panel holds its whole picture.
        if (t.shown(*t.c().P_Pf_Mf)) {
            EXPECT_TRUE(t.c().P_Pf_Mf->rect().contains(t.c().Pf_Mf_img->geometry()));
            EXPECT_FALSE(t.c().P_Pf_Mf->geometry().intersects(t.c().ALPHA[6].geometry()));
        }
        const MainControls& c = t.c();
        // None of these controls, when not hidden, may overlap the note label ALPHA(6).
        for (const QWidget* other : std::initializer_list<const QWidget*>{
                 c.P_Waals, c.P_Img_Hldr, c.Reset_Zwitterion, c.Reset_Alpha, c.Reset_Peptide,
                 c.C_Key, &c.Image3[3]}) {
            if (!other->isHidden()) {
                EXPECT_FALSE(other->geometry().intersects(c.ALPHA[6].geometry()))
                    << other->objectName().toStdString();
            }
        }
        t.back();
    }
}

// With the print button shown by a double click, no viewer's note or
// control runs through it, and Back puts it where it stands over the pages.
TEST(ViewerLayout, ThePrintButtonStaysClearOfEveryViewer) {
    std::vector<const LinkSpec*> links;
    for (const LinkSpec& link : AllLinks()) {
        links.push_back(&link);
    }
    links.push_back(nullptr); // the enlarged card
    Tutorial t;
    const MainControls& c = t.c();
    // A double click at (300, 20) in the client shows the print button; its geometry there is kept
    // as its home over the pages.
    QTest::mouseDClick(&t.main().Client(), Qt::LeftButton, {}, QPoint(300, 20));
    ASSERT_TRUE(t.shown(*c.Print_Doc));
    const QRect home = c.Print_Doc->geometry();
    for (const LinkSpec* link : links) {
        SCOPED_TRACE(link != nullptr ? std::string(link->caption) : std::string("enlarged card"));
        if (link != nullptr) {
            t.open(*link);
        } else {
            // The card is opened from page 1, as in the cover test; the last link's Back leaves
            // that link's page showing.
            t.goToPage(1);
            t.click(c.Image1[9]);
            t.click(c.Image6[4]);
            ASSERT_TRUE(t.shown(*c.Image5));
        }
        ASSERT_TRUE(t.shown(*c.Print_Doc));
        const QRect button = c.Print_Doc->geometry();
        EXPECT_TRUE(t.main().Client().rect().contains(button));
        for (QWidget* other :
             t.main().Client().findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            // Line shapes are skipped; every other visible direct child must stay clear of the
            // button.
            if (other == c.Print_Doc || other->isHidden() ||
                qobject_cast<lvx::forms::LineShape*>(other) != nullptr) {
                continue;
            }
            EXPECT_FALSE(other->geometry().intersects(button)) << other->objectName().toStdString();
        }
        t.back();
        EXPECT_EQ(c.Print_Doc->geometry(), home);
    }
}

TEST(ViewerLayout, SmallButtonCaptionsFitTheirPanels) {
    Tutorial t;
    const MainControls& c = t.c();
    // P_Waals is checked with all three spellings, extra spaces included; each other button is
    // checked with the caption it has now.
    const QString captions[] = {"Display cartoon", "van der  Waals", "van der   Waals"};
    for (lvx::forms::ThreedPanel* button :
         {c.Reset_Zwitterion, c.Reset_Peptide, c.Reset_Alpha, c.P_Waals}) {
        SCOPED_TRACE(button->objectName().toStdString());
        const lvx::forms::ThreedPanel& panel = *button;
        std::vector<QString> shown{panel.Caption()};
        if (button == c.P_Waals) {
            shown.assign(std::begin(captions), std::end(captions));
        }
        const QFontMetrics metrics(panel.font());
        for (const QString& caption : shown) {
            // The inner area leaves 3 pixels at each side and 2 at top and bottom; the centred,
            // word-wrapped caption must fit within it both ways.
            const QRect inner = panel.rect().adjusted(3, 2, -3, -2);
            const QRect needed =
                metrics.boundingRect(inner, Qt::AlignCenter | Qt::TextWordWrap, caption);
            EXPECT_LE(needed.width(), inner.width()) << caption.toStdString();
            EXPECT_LE(needed.height(), inner.height()) << caption.toStdString();
        }
    }
}

} // namespace

// Each of these notes must not contain the wrong phrase and must contain the right one, searched
// in a std::string copy of the note's text.
TEST(NoteTexts, FixedNotesTeachNoPlainlyWrongScience) {
    using N = NoteRoutine;
    struct Case {
        NoteRoutine routine;
        std::string_view wrong;
        std::string_view right;
    };
    const Case cases[] = {
        {N::Caption_Hemoglobin, "four identical monomers", "two alpha and two beta subunits"},
        {N::Caption_TyrPhe, "does not form a dipole", "is a permanent dipole"},
        {N::Caption_Protofibril, "three coils", "four coiled coils (dimers)"},
        {N::Caption_Microfibril, "nine protofibrils", "about four protofibrils"},
    };
    for (const Case& c : cases) {
        const std::string text(NoteOf(c.routine).text);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(c.wrong), std::string::npos);
        EXPECT_NE(text.find(c.right), std::string::npos);
    }
}
