#include "tutorial/links.h"

#include <algorithm>
#include <array>

namespace tutorial {

namespace {

using A = OverlayArray;
using N = NoteRoutine;

constexpr GreekOverlay kAlphaHelixGreek[] = {{7, "a", 8.5}, {14, "a", 8.5}};
constexpr GreekOverlay kBetaStrandGreek[] = {{7, "b", 9}, {14, "a", 9}};
constexpr GreekOverlay kParallelGreek[] = {{7, "b", 9}, {14, "b", 9}};
constexpr GreekOverlay kAntiParallelGreek[] = {{7, "b", 9}, {14, "b", 9}};
constexpr GreekOverlay kTertiaryGreek[] = {{7, "a", 8}, {18, "a", 8}, {19, "b", 9}, {14, "b", 9}};
constexpr GreekOverlay kDisulfideGreek[] = {{7, "a", 8}};
constexpr GreekOverlay kGluArgGreek[] = {{7, "a", 8}};
constexpr GreekOverlay kSerIleGreek[] = {{7, "b", 8}, {14, "b", 8}};
constexpr GreekOverlay kDipoleHelixGreek[] = {{7, "a", 8}};
constexpr GreekOverlay kTyrPheGreek[] = {{7, "a", 8}, {14, "b", 8}};
constexpr GreekOverlay kEnantiomersGreek[] = {{7, "a", 9.75}};
constexpr GreekOverlay kProtofibrilGreek[] = {{7, "a", 8.5}};

constexpr std::string_view kTimes = "Times New Roman";

constexpr GreekOverlay kHelixSideGreek[] = {{12, "a", 8.25}};

} // namespace

constexpr NoteSpec kHelixSideNote{
    NoteRoutine::Caption_AlphaHelix,
    {60, 5310, 2040, 1605},
    8.25,
    kTimes,
    "Side view of a right-hand- ed {0}-helix. Every carbonyl oxygen (C=O) makes a hydrogen "
    "bond to the ami- de (N-H) hydrogen four residues on (C=O of i to N-H of i+4). There are 3.6 "
    "amino acids residues per trun.",
    kHelixSideGreek};

namespace {

// Texts are the tutorial's own, kept as written (with their slips). Each
// "{n}" anchors the n-th Greek letter of the note: the line layout leaves a
// gap exactly as wide as the letter there, joined to the word it touches.
constexpr NoteSpec kNotes[] = {
    {N::Caption_Zwitterion,
     {100, 850, 2000, 600},
     8.25,
     {},
     "General conformation of amino acids and the zwitterion ion.",
     {}},
    {N::Caption_Peptide,
     {2450, 50, 5500, 750},
     9.75,
     {},
     "Delocalazation of electrons makes the peptide bond polar and of partial 'double bond' "
     "characteristics; the bond is short, planar and resists rotation.",
     {}},
    {N::Caption_AlphaHelix,
     {2160, 8, 6100, 810},
     8,
     {},
     "Right-handed {0}-helix, by convention, is defined as the helix for which the polypeptide "
     "chain turns, when starting from the N-terminus, go clo- ckwise. A left-handed {1}-helix "
     "composed of L-amino acids is less stable. Thus, almost all helices in proteins are "
     "right-handed; short left-handed ones are rare.",
     kAlphaHelixGreek,
     &kHelixSideNote},
    {N::Caption_BetaStrand,
     {60, 5420, 2000, 1500},
     9,
     {},
     "A {0}-strand structure is alomst a fully extanded conformation which, in contrast to the "
     "{1}-helix, does not allow intra- strand hydrogen bondi- ng to be formed.",
     kBetaStrandGreek},
    {N::Caption_ParallelSheet,
     {80, 5420, 2050, 1500},
     9,
     {},
     "A parallel {0}-sheet froms when two or more adjacent and aligned N-teminus to C-terminus "
     "{1}-strands form inter- strand hydrogen bonds. (click 'Diplay Cartoon')",
     kParallelGreek},
    {N::Caption_AntiParallelSheet,
     {80, 5310, 2050, 1600},
     9,
     {},
     "An anti-parallel {0}-sheet froms when two or more adjacent and in reversed N-teminus to "
     "C-terminus alignement\n{1}-strands form inter- strand hydrogen bonds. (click 'Diplay "
     "Cartoon')",
     kAntiParallelGreek},
    {N::Caption_Tertiary,
     {60, 4800, 2050, 2120},
     8.5,
     kTimes,
     "Tertiary structure of the mouse dihydrofolate reductase (model), C{0} trace.\n{1}-helices "
     "are in red colo- ur and {2}-strands forming a {3}-sheet in yellow. Grey coloured parts are "
     "known as loops for they serve as links between seconday structure elements.",
     kTertiaryGreek},
    {N::Caption_Hemoglobin,
     {60, 5310, 2050, 1600},
     8.5,
     kTimes,
     "Hemoglobin (model) is a globular protein and is made of two alpha and two beta subunits "
     "shown hear in different colours. Hemoglobin is a good example of the prot- ein quaternary "
     "structure organisation.",
     {}},
    {N::Caption_Disulfide,
     {10, 5190, 2130, 1730},
     8.5,
     kTimes,
     "A disulfide bridge made from the side chains of two Cys residues each is part of an "
     "{0}-helix.\n\nThis disolfide bond is seen in an ADP-ribozylating toxin protein (model).",
     kDisulfideGreek},
    {N::Caption_GluArg,
     {60, 1700, 1500, 4500},
     8.5,
     kTimes,
     "An exposed ionic pair composed of Glu and Arg seen in L.casei DHFR enzyme (model). This "
     "ionic pair plays a stabil- ising role in the DHFR structure; Glu belongs to a loop (an "
     "irregular conformation) and Arg belongs to an {0}-helix. The ionic interaction betwe- en "
     "them helps in the maintaining of the 3D-structure. Click 'van der Waals' to see the van der "
     "Waals contacts between the Glu and Arg in the ionic pair.",
     kGluArgGreek},
    {N::Caption_SerIle,
     {10, 2000, 1540, 3950},
     8.5,
     kTimes,
     "OH group of Serin 6 (a permanent di- pole) induces a dip- ole in a the hydro- phobic side "
     "chain of Ile 73 in chicken DHFR (model). Both resid- ues belong to diffe- rent {0}-strands "
     "whi- ch are part of a\n{1}-sheet. This type of interactions tho- ugh they are week, they "
     "play an impo- rtent role in the stabilisation of proteins. Click 'van der Waals' to see the "
     "van der Waals contacts.",
     kSerIleGreek},
    {N::Caption_DipoleHelix,
     {10, 5180, 2130, 2000},
     8.5,
     kTimes,
     "Permanent dipoles of the peptide units (N-H partly positive, C=O partly negative) add up "
     "along the helix (model), head to tail, and help to stabilise secendary structure ele- "
     "ments such as the {0}-helix. Click 'van der Waals' to see the van der Waals contacts.",
     kDipoleHelixGreek},
    {N::Caption_TyrPhe,
     {10, 2000, 1540, 3800},
     8.5,
     kTimes,
     "The phenyl rings in Tyr 33 and F179 side chains (model) meet at a close contact so by "
     "inducing dipoles in each other. This type of interactions contributes geatly in maintaning "
     "the tertairy structure as this example sh- ows how an {0}-helix is clutched to a {1}-st- "
     "rand. Note that the OH group is a permanent dipole; it loses its proton only at heigh pH "
     "value (pH>10).",
     kTyrPheGreek},
    {N::Caption_Enantiomers,
     {1700, 600, 6135, 850},
     8.25,
     {},
     "D-form is related to L-form by a mirror reflection symmetry, like left and right hands, "
     "but cannot be superimposed (enantiomers). To remember the L-form of an amino acid, look "
     "down the hydrogen atom on the C{0} and, moving clockwise, the groups CO, R and N spell the "
     "word CORN.",
     kEnantiomersGreek},
    {N::Caption_Protofibril,
     {6100, 5840, 2930, 1200},
     9,
     {},
     "A protofibril is four coiled coils (dimers) of two right-handed\n{0}-helices, paired side by "
     "side, antiparallel and staggered, as tetramers that join head to tail.\nDrawing: The "
     "Quarvel authors",
     kProtofibrilGreek},
    {N::Caption_Microfibril,
     {6100, 5600, 2930, 1100},
     9,
     {},
     " A microfibril (the 10 nm intermediate filament) is composed of about four protofibrils, "
     "some 32 chains.\rDrawing: The Quarvel authors",
     {}},
    {N::Caption_Microfibril_Silkworm,
     {4000, 5600, 2930, 1100},
     9,
     {},
     " White Caterpillar; Bombyx mori (Latin: 'silkworm of the mulberry tree')",
     {}},
    {N::Caption_Microfibril_LCasei,
     {3200, 4200, 2930, 1100},
     9,
     {},
     " Lactobacillus casei 'sticks'",
     {}},
};

using O = LinkOpens;
using X = LinkExtra;
using I = Illustration;

constexpr std::string_view kCartoon = "Display cartoon";
constexpr std::string_view kWaals2 = "van der  Waals";
constexpr std::string_view kWaals3 = "van der   Waals";

// Every link of the pages, by the control it is and the page it is on. The
// blue letters with the pointing hand that stand at the front of a link
// (ALPHA(0) before "-amino acids", Label5(10) before "-helices") open that link.
constexpr LinkSpec kLinks[] = {
    {A::Label3,
     0,
     "zwitterion",
     1,
     O::Structure,
     21,
     N::Caption_Zwitterion,
     X::Zwitterion,
     {},
     I::None,
     0},
    {A::Label3,
     12,
     "-amino acids",
     1,
     O::Structure,
     21,
     N::Caption_Zwitterion,
     X::Zwitterion,
     {},
     I::None,
     0},
    {A::ALPHA, 0, "a", 1, O::Structure, 21, N::Caption_Zwitterion, X::Zwitterion, {}, I::None, 0},
    {A::Label3,
     1,
     "peptide bond",
     3,
     O::Peptide,
     22,
     N::Caption_Peptide,
     X::Peptide,
     {},
     I::None,
     0},
    {A::Label3, 3, "-helix", 4, O::Structure, 24, N::Caption_AlphaHelix, X::Alpha, {}, I::None, 0},
    {A::Label3, 16, "a", 4, O::Structure, 24, N::Caption_AlphaHelix, X::Alpha, {}, I::None, 0},
    {A::Label3, 10, "alpha", 8, O::Structure, 24, N::Caption_AlphaHelix, X::Alpha, {}, I::None, 0},
    {A::Label3, 4, "-strands", 5, O::Structure, 25, N::Caption_BetaStrand, X::None, {}, I::None, 0},
    {A::Label3, 17, "b", 5, O::Structure, 25, N::Caption_BetaStrand, X::None, {}, I::None, 0},
    {A::Label3, 5, "parallel", 5, O::Structure, 26, N::Caption_ParallelSheet, X::Partner, kCartoon,
     I::None, 0},
    {A::Label3, 11, "beta", 8, O::Structure, 26, N::Caption_ParallelSheet, X::Partner, kCartoon,
     I::None, 0},
    {A::Label3, 6, "antiparallel", 5, O::Structure, 27, N::Caption_AntiParallelSheet, X::Partner,
     kCartoon, I::None, 0},
    {A::Label3,
     7,
     "tertiary structure",
     6,
     O::Structure,
     28,
     N::Caption_Tertiary,
     X::Tertiary,
     {},
     I::None,
     0},
    {A::Label3,
     15,
     "hemoglobin",
     8,
     O::Structure,
     30,
     N::Caption_Hemoglobin,
     X::NoKey,
     {},
     I::None,
     0},
    {A::Label3,
     25,
     "example ",
     13,
     O::Structure,
     32,
     N::Caption_Disulfide,
     X::None,
     {},
     I::None,
     0},
    {A::Label3, 30, "Glu-Arg pair", 10, O::Structure, 33, N::Caption_GluArg, X::Partner, kWaals2,
     I::None, 0},
    {A::Label3, 29, "example", 11, O::Structure, 38, N::Caption_SerIle, X::Partner, kWaals3,
     I::None, 0},
    {A::Label3, 32, "-helices", 11, O::Structure, 41, N::Caption_DipoleHelix, X::Partner, kWaals3,
     I::None, 0},
    {A::Label5, 10, "a", 11, O::Structure, 41, N::Caption_DipoleHelix, X::Partner, kWaals3, I::None,
     0},
    {A::Label3, 31, "example", 12, O::Structure, 34, N::Caption_TyrPhe, X::Partner, kWaals2,
     I::None, 0},
    {A::Label3,
     26,
     "protofibril",
     4,
     O::Drawing,
     -1,
     N::Caption_Protofibril,
     X::None,
     {},
     I::P_fibril,
     900},
    {A::Label3,
     27,
     "microfibril",
     5,
     O::Drawing,
     -1,
     N::Caption_Microfibril,
     X::None,
     {},
     I::M_fibril,
     1320},
    {A::Label5,
     6,
     "Bombyx mori",
     6,
     O::Photograph,
     -1,
     N::Caption_Microfibril_Silkworm,
     X::None,
     {},
     I::SilkWorm,
     1320},
    {A::Label5,
     12,
     "L. casei",
     10,
     O::Photograph,
     -1,
     N::Caption_Microfibril_LCasei,
     X::None,
     {},
     I::LCasei,
     1320},
    {A::ALPHA,
     2,
     "L and D-form",
     1,
     O::Enantiomers,
     -1,
     N::Caption_Enantiomers,
     X::None,
     {},
     I::None,
     0},
};

struct Partners {
    int first, second;
};
constexpr Partners kPartners[] = {{33, 35}, {34, 36}, {38, 40}, {41, 42}, {26, 43}, {27, 44}};

} // namespace

// 44 blanks, "L-amino acid", 20 blanks, "Mirro Plane", 22 blanks,
// "D-amino acids", 26 blanks.
const std::string_view kSterioCaption =
    "                                            L-amino acid                    Mirro Plane   "
    "                   D-amino acids                          ";

const NoteSpec& NoteOf(NoteRoutine routine) {
    const auto* row = std::find_if(std::begin(kNotes), std::end(kNotes),
                                   [routine](const NoteSpec& n) { return n.routine == routine; });
    return *row;
}

std::span<const NoteSpec> AllNotes() {
    return kNotes;
}

std::span<const LinkSpec> AllLinks() {
    return kLinks;
}

const LinkSpec* FindLink(OverlayArray array, int index) {
    const auto* row = std::find_if(std::begin(kLinks), std::end(kLinks), [&](const LinkSpec& l) {
        return l.array == array && l.index == index;
    });
    return row == std::end(kLinks) ? nullptr : row;
}

std::optional<int> PartnerOf(int viewId) {
    for (const Partners& p : kPartners) {
        if (p.first == viewId) {
            return p.second;
        }
        if (p.second == viewId) {
            return p.first;
        }
    }
    return std::nullopt;
}

} // namespace tutorial
