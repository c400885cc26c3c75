// What every linked word of the pages opens, typed row by row: the view and
// the frames it shows from which store, its note with the Greek letters in
// their gaps, its buttons, and the partner view with the button's caption.
#include "ordinary_text.h"
#include "tutorial/links.h"
#include "tutorial/viewers.h"
#include "tutorial/windows.h"
#include "tutorial_at_first_page.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace tutorial;
using lvx::assets::StoreByName;
using lvx::forms::TwipsToPixels;
using tutorial::checks::IsGreek;
using A = OverlayArray;
using N = NoteRoutine;

// Structure and Peptide are turning views, checked by ViewId and frame; Drawing and Photograph
// show the P_Pf_Mf panel; Pair shows Sterio with two IMG_str pictures.
enum class Opens { Structure, Peptide, Drawing, Photograph, Pair };
// Which one of the three reset buttons must be visible, if any.
enum class Reset { None, Zwitterion, Peptide, Alpha };

struct LinkRow {
    const char* word;
    // The array and index locate the word through Overlays.Of.
    OverlayArray array;
    int index;
    // open uses page - 1 to pick the page's Frame1 entry.
    int page; // as the student counts, 1 to 13
    Opens opens;
    // -1 for rows that open no turning view.
    int view;
    // Looked up with StoreByName; nullptr only in rows whose checks never read a frame from a
    // store.
    const char* store;
    // The frame the view opens on (-1: none until the engine draws), then the
    // frames of its first two ticks once it turns.
    int first;
    int tick1;
    int tick2;
    NoteRoutine note;
    Reset reset;
    // Whether C_Key must be shown.
    bool key;
    // P_Waals: its caption (nullptr: not shown), the partner view and the
    // frame it shows at once.
    const char* partnerCaption;
    // -1 whenever partnerCaption is nullptr.
    int partner;
    int partnerFirst;
    // A drawing or photograph: its picture and the panel's Top in twips.
    lvx::forms::ImageBox* MainControls::*picture;
    // Compared with the panel's y after TwipsToPixels.
    int panelTopTwips;
};

constexpr const char* kCartoon = "Display cartoon";
// Button captions are compared exactly, so the two and three spaces inside these captions are part
// of what must be shown.
constexpr const char* kWaals2 = "van der  Waals";
constexpr const char* kWaals3 = "van der   Waals";

// The zwitterion and tertiary views open counting down: from 0 the counter
// goes to 8, then 7.
constexpr LinkRow kLinkRows[] = {
    {"zwitterion", A::Label3, 0, 1, Opens::Structure, 21, "GenAmnCfr_IMGs", 0, 8, 7,
     N::Caption_Zwitterion, Reset::Zwitterion, true, nullptr, -1, -1, nullptr, 0},
    {"-acids", A::Label3, 12, 1, Opens::Structure, 21, "GenAmnCfr_IMGs", 0, 8, 7,
     N::Caption_Zwitterion, Reset::Zwitterion, true, nullptr, -1, -1, nullptr, 0},
    // The blue alpha laid over "-acids" opens what its word opens.
    {"alpha of -acids", A::ALPHA, 0, 1, Opens::Structure, 21, "GenAmnCfr_IMGs", 0, 8, 7,
     N::Caption_Zwitterion, Reset::Zwitterion, true, nullptr, -1, -1, nullptr, 0},
    {"peptide bond", A::Label3, 1, 3, Opens::Peptide, 22, "Peptide_Bond_IMGs", -1, 2, 3,
     N::Caption_Peptide, Reset::Peptide, true, nullptr, -1, -1, nullptr, 0},
    {"-helix", A::Label3, 3, 4, Opens::Structure, 24, "Alpha_Helix", 0, 1, 2, N::Caption_AlphaHelix,
     Reset::Alpha, true, nullptr, -1, -1, nullptr, 0},
    {"a", A::Label3, 16, 4, Opens::Structure, 24, "Alpha_Helix", 0, 1, 2, N::Caption_AlphaHelix,
     Reset::Alpha, true, nullptr, -1, -1, nullptr, 0},
    {"alpha", A::Label3, 10, 8, Opens::Structure, 24, "Alpha_Helix", 0, 1, 2, N::Caption_AlphaHelix,
     Reset::Alpha, true, nullptr, -1, -1, nullptr, 0},
    {"-strands", A::Label3, 4, 5, Opens::Structure, 25, "Beta_Strand_IMGs", 0, 1, 2,
     N::Caption_BetaStrand, Reset::None, true, nullptr, -1, -1, nullptr, 0},
    {"b", A::Label3, 17, 5, Opens::Structure, 25, "Beta_Strand_IMGs", 0, 1, 2,
     N::Caption_BetaStrand, Reset::None, true, nullptr, -1, -1, nullptr, 0},
    {"parallel", A::Label3, 5, 5, Opens::Structure, 26, "Para_P_B_Strand_IMGs", 0, 0, 1,
     N::Caption_ParallelSheet, Reset::None, true, kCartoon, 43, 10, nullptr, 0},
    {"beta", A::Label3, 11, 8, Opens::Structure, 26, "Para_P_B_Strand_IMGs", 0, 0, 1,
     N::Caption_ParallelSheet, Reset::None, true, kCartoon, 43, 10, nullptr, 0},
    {"antiparallel", A::Label3, 6, 5, Opens::Structure, 27, "Anti_P_B_Strand_IMGs", 0, 0, 1,
     N::Caption_AntiParallelSheet, Reset::None, true, kCartoon, 44, 10, nullptr, 0},
    {"tertiary structure", A::Label3, 7, 6, Opens::Structure, 28, "Tertiary_IMGs", 0, 8, 7,
     N::Caption_Tertiary, Reset::None, true, nullptr, -1, -1, nullptr, 0},
    {"hemoglobin", A::Label3, 15, 8, Opens::Structure, 30, "Hemoglobin_IMGs", 0, 0, 1,
     N::Caption_Hemoglobin, Reset::None, false, nullptr, -1, -1, nullptr, 0},
    {"example (disulfide)", A::Label3, 25, 13, Opens::Structure, 32, "S_S_Bond_IMGs", 10, 10, 11,
     N::Caption_Disulfide, Reset::None, true, nullptr, -1, -1, nullptr, 0},
    {"Glu-Arg pair", A::Label3, 30, 10, Opens::Structure, 33, "Glu_Arg_IoIn_IMGs", 0, 0, 1,
     N::Caption_GluArg, Reset::None, true, kWaals2, 35, 10, nullptr, 0},
    {"example (Ser 6, Ile 73)", A::Label3, 29, 11, Opens::Structure, 38, "Dip_Dip_1_IMGs", 0, 0, 1,
     N::Caption_SerIle, Reset::None, true, kWaals3, 40, 10, nullptr, 0},
    {"-helices", A::Label3, 32, 11, Opens::Structure, 41, "Dip_Dip_4_IMGs", 10, 10, 11,
     N::Caption_DipoleHelix, Reset::None, true, kWaals3, 42, 0, nullptr, 0},
    // The blue alpha in front of "-helices" opens what its word opens.
    {"alpha of -helices", A::Label5, 10, 11, Opens::Structure, 41, "Dip_Dip_4_IMGs", 10, 10, 11,
     N::Caption_DipoleHelix, Reset::None, true, kWaals3, 42, 0, nullptr, 0},
    {"example (Tyr 33, Phe 179)", A::Label3, 31, 12, Opens::Structure, 34, "Dip_Dip_2_IMGs", 0, 0,
     1, N::Caption_TyrPhe, Reset::None, true, kWaals2, 36, 10, nullptr, 0},
    {"protofibril", A::Label3, 26, 4, Opens::Drawing, -1, nullptr, -1, -1, -1,
     N::Caption_Protofibril, Reset::None, false, nullptr, -1, -1, &MainControls::P_fibril, 900},
    {"microfibril", A::Label3, 27, 5, Opens::Drawing, -1, nullptr, -1, -1, -1,
     N::Caption_Microfibril, Reset::None, false, nullptr, -1, -1, &MainControls::M_fibril, 1320},
    {"Bombyx mori", A::Label5, 6, 6, Opens::Photograph, -1, nullptr, -1, -1, -1,
     N::Caption_Microfibril_Silkworm, Reset::None, false, nullptr, -1, -1, &MainControls::SilkWorm,
     1320},
    {"L. Casei", A::Label5, 12, 10, Opens::Photograph, -1, nullptr, -1, -1, -1,
     N::Caption_Microfibril_LCasei, Reset::None, false, nullptr, -1, -1, &MainControls::LCasei,
     1320},
    {"L and D-form", A::ALPHA, 2, 1, Opens::Pair, -1, "D_L_Anantiomers_IMGs", -1, -1, -1,
     N::Caption_Enantiomers, Reset::None, true, nullptr, -1, -1, nullptr, 0},
};

// The program opened at its first page, as the contents window opens it.
struct Tutorial : checks::TutorialAtFirstPage {
    // StoreByName is dereferenced unchecked, so store must name an existing store.
    QImage frame(const char* store, int k) {
        return main().Stores().ImageA(*StoreByName(store), k);
    }
    // Opens the row's word on its page; the test drives the ticks itself.
    void open(const LinkRow& row) {
        // An ASSERT here returns from open only; the calling test goes on to its checks for the
        // row.
        goToPage(row.page);
        QWidget& word = c().Overlays.Of(row.array, row.index);
        // The word must lie inside its own page's frame and be shown before it is clicked.
        ASSERT_TRUE(c().Frame1[row.page - 1].isAncestorOf(&word));
        ASSERT_TRUE(shown(word));
        click(word);
        // Stops the timer so frames change only when a test calls Timer1_Timer.
        main().Stop_Timer1();
    }
    QWidget& viewBox(const LinkRow& row) {
        // The peptide view draws into IMG_PEPTIDE; every other turning view draws into IMG_TET.
        return row.opens == Opens::Peptide ? *c().IMG_PEPTIDE : *c().IMG_TET;
    }
    QImage shownFrame(const LinkRow& row) {
        // Reads the picture from the same box that viewBox picks.
        return row.opens == Opens::Peptide ? c().IMG_PEPTIDE->Picture() : c().IMG_TET->Picture();
    }
};

std::string Trace(const LinkRow& row) {
    return std::string(row.word) + " on page " + std::to_string(row.page);
}

// All rows share one Tutorial, so each row ends with back before the next one is opened.
TEST(LinkRows, EachWordOpensItsViewOnItsFirstFrameWithItsNoteAndButtons) {
    Tutorial t;
    for (const LinkRow& row : kLinkRows) {
        SCOPED_TRACE(Trace(row));
        t.open(row);
        const MainControls& c = t.c();
        // The note, the key and the buttons are checked for every kind of row before the
        // kind-specific checks.
        EXPECT_EQ(t.main().Viewer().ShownNote(), row.note);
        EXPECT_EQ(t.shown(*c.C_Key), row.key);
        EXPECT_EQ(t.shown(*c.Reset_Zwitterion), row.reset == Reset::Zwitterion);
        EXPECT_EQ(t.shown(*c.Reset_Peptide), row.reset == Reset::Peptide);
        EXPECT_EQ(t.shown(*c.Reset_Alpha), row.reset == Reset::Alpha);
        // P_Waals is visible exactly when the row has a partner caption.
        EXPECT_EQ(t.shown(*c.P_Waals), row.partnerCaption != nullptr);
        if (row.partnerCaption != nullptr) {
            EXPECT_EQ(c.P_Waals->Caption(), QString::fromLatin1(row.partnerCaption));
        }
        switch (row.opens) {
        case Opens::Structure:
        case Opens::Peptide:
            EXPECT_EQ(t.animation().ViewId, row.view);
            EXPECT_TRUE(t.shown(t.viewBox(row)));
            // Only the peptide row has first -1: its view is blank until the engine draws.
            if (row.first < 0) {
                EXPECT_TRUE(t.shownFrame(row).isNull());
            } else {
                EXPECT_EQ(t.shownFrame(row), t.frame(row.store, row.first));
            }
            break;
        case Opens::Drawing:
        case Opens::Photograph:
            EXPECT_TRUE(t.shown(*c.P_Pf_Mf));
            EXPECT_FALSE(t.shown(*c.P_Img_Hldr));
            // The panel shows a copy of the row's own picture, and that picture must not be empty.
            EXPECT_EQ(c.Pf_Mf_img->Picture(), (c.*row.picture)->Picture());
            EXPECT_FALSE(c.Pf_Mf_img->Picture().isNull());
            EXPECT_EQ(c.P_Pf_Mf->y(), TwipsToPixels(row.panelTopTwips));
            // ViewerOpen is 1 for drawings and 0 for photographs.
            EXPECT_EQ(t.main().Pages().ViewerOpen, row.opens == Opens::Drawing ? 1 : 0);
            break;
        case Opens::Pair:
            EXPECT_TRUE(t.shown(*c.Sterio));
            EXPECT_EQ(c.IMG_str[0].Picture(), t.frame(row.store, 0));
            EXPECT_EQ(c.IMG_str[1].Picture(), t.frame(row.store, 1));
            break;
        }
        // Returns to the page so the next row starts from a known state.
        t.back();
    }
}

// A click on the picture starts the view; each tick shows the frame its
// rule gives for the counter.
TEST(LinkRows, EachTurningViewStepsThroughItsOwnStore) {
    // For example, the zwitterion row opens on frame 0, and its two ticks show 8 and then 7,
    // because its counter counts down.
    Tutorial t;
    for (const LinkRow& row : kLinkRows) {
        // Drawings, photographs and the pair do not turn.
        if (row.opens != Opens::Structure && row.opens != Opens::Peptide) {
            continue;
        }
        SCOPED_TRACE(Trace(row));
        t.open(row);
        t.click(t.viewBox(row));
        // RunFlag is indexed by view id; 1 means the click started the view.
        ASSERT_EQ(t.animation().RunFlag[static_cast<std::size_t>(row.view)], 1);
        // Each tick must show the frame from this row's store that the row names for it.
        for (const int expected : {row.tick1, row.tick2}) {
            t.main().Engine().Timer1_Timer();
            EXPECT_EQ(t.shownFrame(row), t.frame(row.store, expected)) << "frame " << expected;
        }
        t.back();
    }
}

// P_Waals switches a standing view to its partner, which shows its own first
// frame at once, and back again.
TEST(LinkRows, EachPartnerButtonShowsThePartnersFirstFrameAndComesBack) {
    // For example, "parallel" switches from view 26 to view 43, which shows frame 10 of
    // Para_P_B_Strand_IMGs at once.
    Tutorial t;
    for (const LinkRow& row : kLinkRows) {
        if (row.partnerCaption == nullptr) {
            continue;
        }
        SCOPED_TRACE(Trace(row));
        t.open(row);
        // The view must still stand on frame 0 before the switch.
        ASSERT_EQ(t.animation().FrameNo, 0);
        t.click(*t.c().P_Waals);
        EXPECT_EQ(t.animation().ViewId, row.partner);
        // The partner's frame is read from the row's own store.
        EXPECT_EQ(t.shownFrame(row), t.frame(row.store, row.partnerFirst));
        t.click(*t.c().P_Waals);
        EXPECT_EQ(t.animation().ViewId, row.view);
        // Coming back shows the view's own first frame again.
        EXPECT_EQ(t.shownFrame(row), t.frame(row.store, row.first));
        t.back();
    }
}

// --- The Greek letters of the notes ---------------------------------------------------------

// A Greek letter of a note: the label, the letter, and the word that follows
// its gap.
struct Letter {
    // The position of the label in c.ALPHA.
    int index;
    // A Latin letter that SymbolText turns into the Greek one.
    char latin;
    // Only the start of what follows is compared, so "-st" matches "-strand" and "-strands".
    const char* next;
};

struct NoteLetters {
    NoteRoutine note;
    std::vector<Letter> letters; // in reading order
};

// Empty letters means that none of the candidate labels is shown and that the note has no Greek
// character. For Tertiary, label 14 comes after 19 in reading order, so it stands on a later line
// or further right.
const NoteLetters kNoteLetters[] = {
    {N::Caption_Zwitterion, {}},
    {N::Caption_Peptide, {}},
    {N::Caption_AlphaHelix, {{7, 'a', "-helix"}, {14, 'a', "-helix"}}},
    {N::Caption_BetaStrand, {{7, 'b', "-strand"}, {14, 'a', "-helix"}}},
    {N::Caption_ParallelSheet, {{7, 'b', "-sheet"}, {14, 'b', "-strands"}}},
    {N::Caption_AntiParallelSheet, {{7, 'b', "-sheet"}, {14, 'b', "-strands"}}},
    {N::Caption_Tertiary,
     {{7, 'a', "trace"}, {18, 'a', "-helices"}, {19, 'b', "-strands"}, {14, 'b', "-sheet"}}},
    {N::Caption_Hemoglobin, {}},
    {N::Caption_Disulfide, {{7, 'a', "-helix"}}},
    {N::Caption_GluArg, {{7, 'a', "-helix"}}},
    {N::Caption_SerIle, {{7, 'b', "-strands"}, {14, 'b', "-sheet"}}},
    {N::Caption_DipoleHelix, {{7, 'a', "-helix"}}},
    {N::Caption_TyrPhe, {{7, 'a', "-helix"}, {14, 'b', "-st"}}},
    {N::Caption_Enantiomers, {{7, 'a', "and"}}},
    {N::Caption_Protofibril, {{7, 'a', "-helices"}}},
    {N::Caption_Microfibril, {}},
    {N::Caption_Microfibril_Silkworm, {}},
    {N::Caption_Microfibril_LCasei, {}},
};

// The side note of the alpha helix.
constexpr Letter kHelixSideLetter{12, 'a', "-helix"};

// Each Greek letter of a caption with what follows it.
std::vector<std::pair<QChar, QString>> GreekInText(const QString& caption) {
    // Each Greek character is stored with the whole rest of the caption, trimmed, so spaces left
    // in the gap do not spoil the startsWith check.
    std::vector<std::pair<QChar, QString>> found;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (IsGreek(caption[i])) {
            found.emplace_back(caption[i], caption.mid(i + 1).trimmed());
        }
    }
    return found;
}

// The shown letter labels among `candidates`, in reading order: line by line
// (their baselines), then left to right.
std::vector<int> ShownInReadingOrder(const MainControls& c, const std::vector<int>& candidates) {
    struct Placed {
        int index;
        int baseline;
        int x;
    };
    std::vector<Placed> placed;
    for (const int k : candidates) {
        const lvx::forms::Label& letter = c.ALPHA[k];
        if (!letter.isHidden()) {
            // Baseline = top + font ascent, so labels of different font sizes on one line share a
            // baseline.
            placed.push_back({k, letter.y() + QFontMetrics(letter.font()).ascent(), letter.x()});
        }
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        // Baselines within 3 pixels count as one line; labels on one line are then ordered by x.
        if (std::abs(a.baseline - b.baseline) > 3) {
            return a.baseline < b.baseline;
        }
        return a.x < b.x;
    });
    std::vector<int> order;
    for (const Placed& p : placed) {
        order.push_back(p.index);
    }
    return order;
}

void ExpectLetters(const MainControls& c, const QString& caption,
                   const std::vector<Letter>& letters, const std::vector<int>& candidates) {
    std::vector<int> typed;
    for (const Letter& l : letters) {
        typed.push_back(l.index);
    }
    // The shown labels, in reading order, must be exactly the typed indices, in the typed order.
    EXPECT_EQ(ShownInReadingOrder(c, candidates), typed);
    const auto inText = GreekInText(caption);
    // Stops before indexing inText past its end when the counts differ.
    ASSERT_EQ(inText.size(), letters.size()) << caption.toStdString();
    for (std::size_t k = 0; k < letters.size(); ++k) {
        SCOPED_TRACE(letters[k].index);
        // The k-th label and the k-th Greek character of the text must both equal the Greek form
        // of the same letter.
        const QString greek = lvx::forms::SymbolText(std::string(1, letters[k].latin));
        EXPECT_EQ(c.ALPHA[letters[k].index].Caption(), greek);
        EXPECT_EQ(QString(inText[k].first), greek);
        EXPECT_TRUE(inText[k].second.startsWith(QString::fromLatin1(letters[k].next)))
            << inText[k].second.left(20).toStdString();
    }
}

// Each note is opened through the first link row that shows it; its text is the caption of
// ALPHA[6], and its letter labels are 7, 14, 18 and 19.
TEST(NoteLetterRows, EachGreekLetterStandsInItsOwnGapOfItsNote) {
    Tutorial t;
    const std::vector<int> noteLetters{7, 14, 18, 19};
    for (const NoteLetters& note : kNoteLetters) {
        const auto row = std::find_if(std::begin(kLinkRows), std::end(kLinkRows),
                                      [&](const LinkRow& r) { return r.note == note.note; });
        // Every note listed must be opened by some link row.
        ASSERT_NE(row, std::end(kLinkRows));
        SCOPED_TRACE(Trace(*row));
        t.open(*row);
        const MainControls& c = t.c();
        ExpectLetters(c, c.ALPHA[6].Caption(), note.letters, noteLetters);
        // Only the alpha helix shows the side note, whose one letter is label 12.
        if (note.note == N::Caption_AlphaHelix) {
            ASSERT_TRUE(t.shown(*c.Helix_LB));
            ExpectLetters(c, c.Helix_LB->Caption(), {kHelixSideLetter}, {12});
        }
        t.back();
    }
}

} // namespace
