// Statements of the notes, cards and pages that a first-year course would mark
// wrong, each with the phrase that must stand in its place; and the notes of
// pictures built from ideal geometry say that they are models.
#include "tutorial/cards.h"
#include "tutorial/links.h"
#include "tutorial/page_content.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tutorial {
namespace {

using N = NoteRoutine;

// Returns the note's text as a std::string, so the checks below can search it with find.
std::string note(NoteRoutine routine) {
    return std::string(NoteOf(routine).text);
}

std::string card(int id) {
    // An unknown card id gives an empty string, which the checking loop then reports as a failure
    // instead of searching nothing.
    const CardText* text = FindCardText(id);
    return text != nullptr ? std::string(text->description) : std::string();
}

// The running text of page n (1 to 13) and the words of its overlays.
std::string page(int n) {
    std::string out;
    // The page number counts from 1, so page 1 is kPages[0]; a number outside 1 to 13 would index
    // past the table.
    const PageContent& content = kPages[static_cast<std::size_t>(n - 1)];
    // Each piece and each caption is followed by one space, so a phrase that runs across two
    // pieces is found only if the break falls where that space is added.
    for (const BodyPiece& piece : content.body) {
        out += piece.text;
        out += ' ';
    }
    for (const Overlay& overlay : content.overlays) {
        out += overlay.caption;
        out += ' ';
    }
    return out;
}

// Joins every link caption the same way as page, so the spelling of the species can be checked
// across all links at once.
std::string linkWords() {
    std::string out;
    for (const LinkSpec& link : AllLinks()) {
        out += link.caption;
        out += ' ';
    }
    return out;
}

// Each case pairs a source of text with a phrase that must appear in it and a phrase that must
// not.
TEST(CorrectedTexts, WrongStatementsAreMended) {
    // Card ids as FindCardText takes them.
    constexpr int kLysine = 4;
    constexpr int kAlanine = 7;
    constexpr int kProline = 18;
    struct Case {
        const char* what;
        // A function rather than a string, so each source is read only when its case runs.
        std::function<std::string()> text;
        const char* mustAppear;
        const char* mustNotAppear;
    };
    const Case kCases[] = {
        {"helix side note", [] { return std::string(kHelixSideNote.text); },
         "hydrogen four residues on (C=O of i to N-H of i+4)", "three residues away"},
        {"helix caption", [] { return note(N::Caption_AlphaHelix); },
         "almost all helices in proteins are right-handed; short left-handed ones are rare",
         "only right-handed helices has been found"},
        {"proline card", [] { return card(kProline); },
         "A cyclic secondary amine (an imino acid in the old naming)", "Strictly an imino acid"},
        {"lysine card", [] { return card(kLysine); }, "(pKa about 10.5) is protonated at pH 7.0",
         "strong base"},
        {"alanine card", [] { return card(kAlanine); }, "found inside and outside proteins alike",
         "mostly found in the inner part"},
        {"strand caption", [] { return note(N::Caption_BetaStrand); }, "intra- strand hydrogen",
         "intra- chain"},
        {"parallel sheet caption", [] { return note(N::Caption_ParallelSheet); },
         "inter- strand hydrogen bonds", "inter- chain"},
        {"antiparallel sheet caption", [] { return note(N::Caption_AntiParallelSheet); },
         "inter- strand hydrogen bonds", "inter- chain"},
        {"page 12, repulsion", [] { return page(12); }, "where overlapping electron clouds repel",
         "repel inside it"},
        {"page 12, dispersion", [] { return page(12); },
         "their energy falling as the inverse sixth power of distance",
         "falls with the sixth power"},
        {"helix dipole caption", [] { return note(N::Caption_DipoleHelix); },
         "peptide units (N-H partly positive, C=O partly negative) add up along the helix",
         "(charged parts"},
        {"page 1, charge", [] { return page(1); }, "a neutral dipolar ion or {2}",
         "it has no net charge and"},
        {"page 1, isoelectric point", [] { return page(1); },
         "the pH at which the average charge of all its forms is zero",
         "only at its isoelectric point is the net charge zero"},
        {"page 1, L-amino acids", [] { return page(1); },
         "D-amino acids occur in bacterial cell walls", "Living cells build their proteins"},
        {"page 1, ribosomes", [] { return page(1); }, "Ribosomes use only L-", "Living cells"},
        {"page 10, species", [] { return page(10); }, "L. casei", "L. Casei"},
        {"link words, species", linkWords, "L. casei", "Casei"},
        {"photograph caption, species", [] { return note(N::Caption_Microfibril_LCasei); },
         "Lactobacillus casei", "Casei"},
        {"page 6, disordered proteins", [] { return page(6); }, "many fold on binding a partner",
         "proteins work unfolded."},
        {"page 6, oily core", [] { return page(6); }, "of a globular protein has an oily core",
         "so a {2} has an oily core"},
        {"page 4, keratin", [] { return page(4); },
         "two dimers, antiparallel and staggered, make a tetramer, and tetramers join head to "
         "tail",
         "dimers join side by side and head to tail"},
        {"protofibril caption", [] { return note(N::Caption_Protofibril); },
         "antiparallel and staggered, as tetramers that join head to tail", "three coils"},
    };
    // The cases share one loop, so the trace is what tells a failure's case apart.
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::string text = c.text();
        // ASSERT returns from the whole test body, so an empty text ends every later case too, not
        // just this one.
        ASSERT_FALSE(text.empty());
        // Both checks print the full text on failure, so the wording that was actually found can
        // be compared with the phrase.
        EXPECT_NE(text.find(c.mustAppear), std::string::npos) << text;
        EXPECT_EQ(text.find(c.mustNotAppear), std::string::npos) << text;
    }
}

// Each listed note must name its subject and also carry the mark "(model)".
TEST(CorrectedTexts, NotesOfModelledProteinsSayTheyAreModels) {
    struct Case {
        NoteRoutine routine;
        const char* protein;
    };
    const Case kCases[] = {
        {N::Caption_Tertiary, "mouse dihydrofolate reductase"},
        {N::Caption_Hemoglobin, "Hemoglobin"},
        {N::Caption_Disulfide, "toxin"},
        {N::Caption_GluArg, "L.casei DHFR"},
        {N::Caption_SerIle, "chicken DHFR"},
        {N::Caption_TyrPhe, "Tyr 33 and F179"},
        {N::Caption_DipoleHelix, "dipoles of the peptide units"},
    };
    // The note's text is both searched and traced, so a failure shows the whole note.
    for (const Case& c : kCases) {
        const std::string text = note(c.routine);
        SCOPED_TRACE(text);
        EXPECT_NE(text.find(c.protein), std::string::npos);
        EXPECT_NE(text.find("(model)"), std::string::npos);
    }
    // The page that shows the disulfide picture says so too.
    EXPECT_NE(page(13).find("shown here (a model)"), std::string::npos);
}

} // namespace
} // namespace tutorial
