// The link dispatcher's tables: what each linked word of the pages opens, the
// notes of the viewers with their Greek letters, and the partner views.
#pragma once

#include "tutorial/layouts.h"
#include "tutorial/page_content.h"

#include <optional>
#include <span>
#include <string_view>

namespace tutorial {

// The note routines of the viewers. The microfibril note has three kinds: the
// drawing's (plain), the silkworm's (1) and the bacterium's (2).
enum class NoteRoutine {
    Caption_Zwitterion,
    Caption_Peptide,
    Caption_AlphaHelix,
    Caption_BetaStrand,
    Caption_ParallelSheet,
    Caption_AntiParallelSheet,
    Caption_Tertiary,
    Caption_Hemoglobin,
    Caption_Disulfide,
    Caption_GluArg,
    Caption_SerIle,
    Caption_DipoleHelix,
    Caption_TyrPhe,
    Caption_Enantiomers,
    Caption_Protofibril,
    Caption_Microfibril,
    Caption_Microfibril_Silkworm,
    Caption_Microfibril_LCasei,
};

// A Greek letter of a note: the label ALPHA(index) laid over its anchor, the
// "{n}" of the note's text for the n-th letter of its table.
struct GreekOverlay {
    int index; // ALPHA(index)
    std::string_view caption;
    double points;
};

// What a note routine puts in ALPHA(6): place and size, font size, the face
// ("" keeps the label's face), the text with an anchor for each Greek letter,
// the letters, and the side note the routine also shows, if any.
struct NoteSpec {
    NoteRoutine routine;
    TwipsPlace place;
    double points;
    std::string_view family;
    std::string_view text;
    std::span<const GreekOverlay> greek;
    const NoteSpec* side = nullptr;
};

const NoteSpec& NoteOf(NoteRoutine routine);
std::span<const NoteSpec> AllNotes();

// The side-view note of the alpha helix in Helix_LB, with its alpha.
extern const NoteSpec kHelixSideNote;

// What a link opens.
enum class LinkOpens {
    Structure,  // a turning structure in IMG_TET
    Peptide,    // the peptide view in IMG_PEPTIDE
    Drawing,    // a drawing in Pf_Mf_img
    Photograph, // an illustration in place of a photograph, in Pf_Mf_img
    Enantiomers // the L/D pair
};

// What a structure link does besides opening its view.
enum class LinkExtra { None, Zwitterion, Peptide, Alpha, Tertiary, NoKey, Partner };

// The pictures of Pf_Mf_img.
enum class Illustration { None, P_fibril, M_fibril, SilkWorm, LCasei };

struct LinkSpec {
    OverlayArray array;
    int index;
    std::string_view caption;
    int page; // as the student counts, 1 to 13
    LinkOpens opens;
    int viewId; // -1 for the drawings, photographs and the pair
    NoteRoutine note;
    LinkExtra extra;
    // P_Waals's caption for a two-view structure.
    std::string_view partnerCaption;
    Illustration picture;
    // P_Pf_Mf's Top for a drawing or photograph.
    int panelTopTwips;
};

std::span<const LinkSpec> AllLinks();
// The link of an overlay, or nullptr for a word that is no link.
const LinkSpec* FindLink(OverlayArray array, int index);

// The partner of a two-view structure (33 and 35, 34 and 36, 38 and 40, 41 and
// 42, 26 and 43, 27 and 44, each way), or none.
std::optional<int> PartnerOf(int viewId);

// The L/D pair's frame caption: the three names over the two pictures and
// the mirror.
extern const std::string_view kSterioCaption;

} // namespace tutorial
