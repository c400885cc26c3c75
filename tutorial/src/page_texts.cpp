// The page bodies and their overlays. The running text is teaching text of a
// first course in biochemistry; sources for its numbers: the alpha helix (3.6
// residues a turn, 0.15 nm rise a residue, 0.54 nm pitch) and the beta sheet
// after Pauling and Corey (1951); hydrogen-bond lengths (2.7 to 3.1 A between
// donor and acceptor atoms) and bond energies as in the standard textbooks of
// protein structure (Branden and Tooze, Introduction to Protein Structure).
#include "tutorial/page_content.h"

namespace tutorial {

namespace {

using A = OverlayArray;
using K = OverlayKind;

// BodySource appends as many line feeds after each piece as its number. With 0, the next piece
// continues the same paragraph, so this piece ends in a space before "Ribosomes". A mark {n}
// stands for the overlay at index n of the page's array, and {7}{1} puts the Greek "a" right
// against "-amino acids". No {0} appears, because overlay 0, the title, has no mark.
constexpr BodyPiece kBody1[] = {
    {"Each amino acid molecule carries at least one carboxyl group({4}) (-COOH) and at least one "
     "amino group({5}) (-NH2); proline instead has a secondary amine (-NH-) in a ring. The amino "
     "acids of proteins are {7}{1}: both groups sit on the {8}-carbon, an {6} carbon, so each "
     "amino acid has an {3}: two mirror images that cannot be superimposed. Glycine, whose side "
     "chain is a hydrogen atom, is the exception. L and D name the configuration "
     "around the alpha-carbon, not the sense in which the form turns polarised light, marked (+) "
     "or (-): L-alanine is (+). ",
     0},
    {"Ribosomes use only L-{9}-amino acids; D-amino acids occur in bacterial cell walls.", 2},
    {"In water near pH 7 the carboxyl group loses a proton (-COO-) and the amino group gains one "
     "(-NH3+). With an uncharged side chain the amino acid carries one negative and one positive "
     "charge, a neutral dipolar ion or {2}. The isoelectric point is the pH at which the average "
     "charge of all its forms is zero. The charges make amino acids soluble and give their "
     "crystals high melting points.",
     0},
};
// The layout reads each entry's caption, its two twip numbers and its kind. The twip numbers are
// used only by an overlay without a mark, which keeps the place they give, as this title does with
// 60 and 120. Every marked overlay is moved onto its mark, so its zeros are never used.
constexpr Overlay kOverlays1[] = {
    {A::TL_A_A, 0, "Amino acids", 60, 120, K::Title},
    {A::Label3, 12, "-amino acids", 0, 0, K::Link},
    {A::Label3, 0, "zwitterion", 0, 0, K::Link},
    {A::ALPHA, 2, "L and D-form", 0, 0, K::Link},
    {A::ALPHA, 3, "s", 0, 0, K::NoteWord},
    {A::ALPHA, 4, "s", 0, 0, K::NoteWord},
    {A::ALPHA, 17, "asymmetric", 0, 0, K::NoteWord},
    {A::ALPHA, 0, "a", 0, 0, K::LinkGreek},
    {A::ALPHA, 1, "a", 0, 0, K::Greek},
    {A::ALPHA, 11, "a", 0, 0, K::Greek},
};

// The piece "{0}" with 2 line feeds follows a piece that ends in one feed. The title's mark
// therefore stands alone on a line with an empty line after it, and AnchoredBox puts the title's
// bottom at the foot of that second line. {2} is followed by " The" with no full stop, because the
// caption "C-terminus." brings its own.
constexpr BodyPiece kBody2[] = {
    {"Twenty amino acids are common in proteins. They differ only in their side chains, the groups "
     "on the alpha-carbon, and the side chains decide how each one behaves. The amino-acid pages "
     "on the right sort the twenty into classes.",
     1},
    {"{0}", 2},
    {"Proteins are polymers of L-{3}-amino acids joined by {1}, each linking the carboxyl group "
     "of one to the amino group of the next. The two ends are a free amino group, the N-terminus, "
     "and a free carboxyl group, the {2} The order of the amino acids from the N-terminus to the "
     "C-terminus is the sequence of the protein. Written in the genes, the sequence decides how "
     "the chain folds, and the folded shape decides what the protein does.",
     2},
    {"By their shape, proteins fall into two groups. Globular proteins, such as enzymes, "
     "hemoglobin and antibodies, fold into compact molecules that dissolve in water. Fibrous "
     "proteins form long strands or sheets, are mostly insoluble and give cells and tissues their "
     "strength.",
     0},
};
// The title has index 0 but is marked in the second piece. The order of the marks in the text, not
// their indices, decides where each overlay is placed.
constexpr Overlay kOverlays2[] = {
    {A::TL_A_A, 1, "Proteins", 0, 0, K::Title},
    {A::ALPHA, 9, "peptide bonds", 0, 0, K::NoteWord},
    {A::ALPHA, 13, "C-terminus.", 0, 0, K::NoteWord},
    {A::ALPHA, 8, "a", 0, 0, K::Greek},
};

// Three "{n}" pieces, each with 2 feeds after a piece with one, open three sections, and each
// title gets its mark line and an empty line. The note word {4} begins a sentence, so the
// sentence's first word is the overlay itself.
constexpr BodyPiece kBody3[] = {
    {"Collagen strengthens skin and tendons, keratin forms hair and horn, and fibroin forms silk.",
     1},
    {"{0}", 2},
    {"A {3} forms when the carboxyl group of one amino acid reacts with the amino group of the "
     "next and water is set free. The C-N bond is short (0.133 nm) and partly double, so it does "
     "not rotate and the peptide group is flat. Each amino acid unit of a chain is a residue.",
     1},
    {"{1}", 2},
    {"The structure of a protein is described at four levels: primary, secondary, tertiary and "
     "quaternary structure, each built on the one before. {4} is the order of the amino acids in "
     "the chain, from the N-terminus to the C-terminus. It is encoded in the gene of the protein, "
     "and a change of a single residue, as in sickle-cell hemoglobin, can change how the protein "
     "works.",
     1},
    {"{2}", 2},
    {"Secondary structure is the local folding of the main chain into regular shapes, held by "
     "hydrogen bonds between the C=O and N-H groups of the backbone.",
     0},
};
// With kind Title, entries 0 to 2 are placed by AnchoredBox at the foot of their two lines. The
// Link and the NoteWord flow in their lines and take the boxes the line layout gives their marks.
constexpr Overlay kOverlays3[] = {
    {A::TL_A_A, 2, "Peptide bonds", 0, 0, K::Title},
    {A::TL_A_A, 3, "Proteins organisation levels", 0, 0, K::Title},
    {A::TL_A_A, 4, "Secondary structure", 0, 0, K::Title},
    {A::Label3, 1, "peptide bond", 0, 0, K::Link},
    {A::ALPHA, 10, "Primary structure", 0, 0, K::NoteWord},
};

// The page has no title and no unmarked overlay: marks {0} to {8} cover all nine entries. {0}{1}
// joins a Greek letter to "-helix" with no space between, and since both are links the pair reads
// as one linked word. {5} to {8} are plain Greek letters inside running words.
constexpr BodyPiece kBody4[] = {
    {"Hydrogen bonds between the C=O and N-H groups of the main chain hold the regular shapes of "
     "secondary structure. These bonds can form either inside a single chain of the protein, as "
     "in the {5}-helix, or between neighbouring strands of one chain or of several chains, which "
     "then lie side by side in pleated sheets, also known as {6}-sheets. The spiral of the {0}{1} "
     "is the most common shape of all.",
     2},
    {"X-ray studies named it the {3}: the chain winds round an axis and rises 0.15 nm for each "
     "residue. A turn holds 3.6 residues, so the pitch of the helix is 0.54 nm. The C=O group of "
     "each residue forms a hydrogen bond with the N-H group of the residue four places on. The "
     "side chains point outwards from the axis, and the helices of proteins are almost all "
     "right-handed.",
     2},
    {"The {4} is simplest in fibres, as in the {7}-keratins of hair, wool, nails and horn. Two "
     "{8}-helices form a left-handed coiled-coil dimer; two dimers, antiparallel and staggered, "
     "make a tetramer, and tetramers join head to tail into protofilaments, two of which make a "
     "{2}.",
     0},
};
// In LookOf, LinkGreek and Link draw blue with the pointing-hand pointer. Highlight draws blue on
// the yellow back, so its cover in OverlayFaults is its whole box. A plain Greek letter has no
// back colour, so only its glyph ink counts.
constexpr Overlay kOverlays4[] = {
    {A::Label3, 16, "a", 0, 0, K::LinkGreek},
    {A::Label3, 3, "-helix", 0, 0, K::Link},
    {A::Label3, 26, "protofibril", 0, 0, K::Link},
    {A::Label3, 9, "Alpha-structure", 0, 0, K::Highlight},
    {A::Label3, 8, "tertiary structure", 0, 0, K::Highlight},
    {A::Label3, 19, "a", 0, 0, K::Greek},
    {A::Label3, 18, "b", 0, 0, K::Greek},
    {A::Label5, 0, "a", 0, 0, K::Greek},
    {A::Label5, 1, "a", 0, 0, K::Greek},
};

// As on the page before, every index has a mark. {1}{2} builds a linked word that starts with a
// Greek letter, while {3} and {4} are separate links in the same sentence. Numbers such as "10 nm"
// and "0.35 nm" are plain body text.
constexpr BodyPiece kBody5[] = {
    {"About four protofibrils, 32 chains in all, make a {0}, a filament 10 nm across: the "
     "intermediate filament of hair. Microfibrils pack in turn into macrofibrils, which fill the "
     "cells of hair. Hydrogen bonds and disulfide bonds between cysteines of neighbouring chains "
     "hold the fibrils together, and nails and horn, with more of them, are harder. Hair "
     "stretched in steam takes the extended {5} form, and it shortens again when wetted and "
     "relaxed, as its helices re-form. A perm breaks and re-makes its disulfide bonds.",
     2},
    {"{6}-pleated sheets are built of chains stretched out almost fully, with about 0.35 nm per "
     "residue instead of the 0.15 nm of the helix, into long straight runs. These are called "
     "{1}{2}. They run {3} or {4}: in the same direction from the N-terminus to the C-terminus, "
     "or in opposite directions. Side chains point out on both faces of a {7}-sheet, alternately "
     "up and down. Neighbouring strands are joined by hydrogen bonds between the C=O and N-H "
     "groups of their main chains, and the sheet is pleated because each alpha-carbon lies a "
     "little above or below its plane.",
     0},
};
// Two entries share each source line, but the array is still in index order: "microfibril" is 0
// and the LinkGreek "b" is 1.
constexpr Overlay kOverlays5[] = {
    {A::Label3, 27, "microfibril", 0, 0, K::Link}, {A::Label3, 17, "b", 0, 0, K::LinkGreek},
    {A::Label3, 4, "-strands", 0, 0, K::Link},     {A::Label3, 5, "parallel", 0, 0, K::Link},
    {A::Label3, 6, "antiparallel", 0, 0, K::Link}, {A::Label3, 13, "beta", 0, 0, K::Highlight},
    {A::Label5, 2, "b", 0, 0, K::Greek},           {A::Label5, 3, "b", 0, 0, K::Greek},
};

// {1} opens the second piece, so the italic link starts its line. The title mark {0} follows a
// piece with a single feed and so starts a line of its own. The last piece has 0 feeds, as on
// every page, so no empty line trails the body.
constexpr BodyPiece kBody6[] = {
    {"Sheets are rarely flat: most have a right-handed twist. Several strands of one chain, joined "
     "by short turns, often form one sheet.",
     2},
    {"{1}, the silkworm, spins silk that folds in {4}-sheets; it repeats Gly-Ser-Gly-Ala-Gly-Ala, "
     "and every {3} sheet has its glycines on one face and its alanines and serines on the other. "
     "The sheets stack with like faces together and pack closely. Silk does not stretch, as its "
     "chains are already extended, yet it is soft and flexible, as the sheets are held together "
     "only by van der Waals forces.",
     1},
    {"{0}", 2},
    {"The tertiary structure of a protein is the way its whole chain folds in three dimensions. "
     "Polar side chains end up mostly outside, and nonpolar ones inside, so the {2} of a globular "
     "protein has an oily core, packed almost as tightly as a crystal.",
     2},
    {"Most proteins work only in their native fold; heat, extremes of pH or detergents unfold "
     "them, and they lose their activity. Intrinsically disordered proteins work unfolded; many "
     "fold on binding a partner.",
     0},
};
// ItalicLink draws in kItalicFace with link blue and the pointing hand. The "beta" highlight is
// placed on mark {3}, in "every {3} sheet".
constexpr Overlay kOverlays6[] = {
    {A::TL_A_A, 5, "Tertiary structure", 0, 0, K::Title},
    {A::Label5, 6, "Bombyx mori", 0, 0, K::ItalicLink},
    {A::Label3, 7, "tertiary structure", 0, 0, K::Link},
    {A::Label3, 14, "beta", 0, 0, K::Highlight},
    {A::Label5, 7, "b", 0, 0, K::Greek},
};

// {1}{2} again joins a Greek letter to "-helix", but both entries here are highlights, not links.
// {7} stands at the very start of the last piece, right after the empty line that the two feeds
// before it leave.
constexpr BodyPiece kBody7[] = {
    {"Large proteins often fold into domains: compact units of 100 to 200 residues, each folded on "
     "its own. Papain, a papaya enzyme, has two, and its active site lies in the cleft between "
     "them. One domain is mostly {3}-helices, the other beta strands.",
     1},
    {"{0}", 2},
    {"Proteins like {4}-galactosidase are made of several chains, or subunits. They touch along "
     "the faces of an {1}{2} or of a sheet and are held by noncovalent forces, in some proteins "
     "also by disulfide bonds. The way the subunits fit together is the quaternary structure.",
     2},
    {"The subunits may be all alike, as the four chains of beta-galactosidase are, or of two or "
     "more kinds. Each protein always has the same number of subunits in the same geometry, often "
     "with a symmetry: two, three, four or more copies stand around an axis.",
     2},
    {"{7}-keratin has two long {5}-helices wound in a coiled coil. In hemoglobin, {6}-chains and "
     "beta-chains pair up: there are two of each, and each holds a heme group that binds one "
     "oxygen molecule.",
     0},
};
// BlueGreek and BlueWord use the yellow back and the default pointer, so they look unlike links.
// Because their back colour is valid, OverlayFaults checks their whole box, not only the ink.
constexpr Overlay kOverlays7[] = {
    {A::TL_A_A, 9, "Quaternary structure", 0, 0, K::Title},
    {A::Label3, 22, "a", 0, 0, K::BlueGreek},
    {A::Label3, 23, "-helix", 0, 0, K::BlueWord},
    {A::Label3, 20, "a", 0, 0, K::Greek},
    {A::Label3, 21, "b", 0, 0, K::Greek},
    {A::Label5, 4, "a", 0, 0, K::Greek},
    {A::Label5, 5, "a", 0, 0, K::Greek},
    {A::ALPHA, 15, "a", 0, 0, K::Greek},
};

// Two titles: {0} after the first one-line paragraph and {1} after the stability paragraph. The
// hydrogen-bond text is split into two pieces with a single feed between them, so its two
// sentences start on separate lines without an empty line.
constexpr BodyPiece kBody8[] = {
    {"In {2} the four subunits cooperate: when one binds oxygen, the others bind it more easily.",
     1},
    {"{0}", 2},
    {"Secondary, tertiary and quaternary structure are held mostly by weak, noncovalent forces: "
     "hydrogen bonds, ionic interactions, van der Waals forces and the hydrophobic effect, which "
     "drives nonpolar side chains out of water into the core. Disulfide bonds add to them in some "
     "proteins. Each weak bond is easily broken, but thousands together keep the native fold "
     "stable, if only by some 20 to 60 kJ/mol.",
     1},
    {"{1}", 2},
    {"In a hydrogen bond, a donor group such as N-H or O-H shares its hydrogen atom with an "
     "acceptor.",
     1},
    {"The acceptor, an electronegative atom such as the O of C=O, holds it by a lone pair of "
     "electrons.",
     2},
    {"Bonds between main-chain groups build the {3} and {4} structures; other hydrogen bonds join "
     "side chains with each other and with the main chain.",
     0},
};
// Both titles get the 375-twip height from LookOf. The three links flow in the body face, and
// "alpha" and "beta" are whole words rather than Greek-face letters.
constexpr Overlay kOverlays8[] = {
    {A::TL_A_A, 10, "Protein stability", 0, 0, K::Title},
    {A::TL_A_A, 6, "Hydrogen bonds", 0, 0, K::Title},
    {A::Label3, 15, "hemoglobin", 0, 0, K::Link},
    {A::Label3, 10, "alpha", 0, 0, K::Link},
    {A::Label3, 11, "beta", 0, 0, K::Link},
};

// In "3.1~{1}A", mark {1} stands right before the "A" it crowns. The ring's mark has zero width,
// so the "A" sits at the next column, where AnchoredBox reads its ink and centres the ring over
// it.
constexpr BodyPiece kBody9[] = {
    {"In a hydrogen bond the donor and acceptor atoms come close: they lie 2.7 to 3.1~{1}A apart. "
     "Each bond is worth only about 10 to 30 kJ/mol, far less than a covalent bond of some 350 "
     "kJ/mol. It is strongest when straight, as in the {4}-helix and antiparallel {2}-sheets; in "
     "parallel sheets the bonds are slightly bent. Hydrogen bonds joining {3}-strands and turns "
     "of helices are so common that nearly every C=O and N-H group of the main chain that can "
     "find a partner forms one, and the buried polar side chains do the same, as an unpaired "
     "buried polar group costs energy.",
     1},
    {"{0}", 2},
    {"Ionic interactions, or salt bridges, join side chains of opposite charge. At pH 7 the "
     "carboxylate groups of Glu and Asp carry a negative charge and the amino group of Lys and the "
     "guanidinium group of Arg a positive one. Water weakens the attraction some eighty times. A "
     "buried salt bridge attracts more, but taking its charges out of water often cancels the "
     "gain. The 10 to 30 kJ/mol of a hydrogen bond is in vacuum; in water it adds a few kJ/mol.",
     0},
};
// The Ring kind uses kRingFace and has no back colour, so its cover is only its glyph ink.
// OverlayFaults excuses its overlap with the "A" that RingBaseOf finds when the ring's bottom is
// at most kRingOverlapPx below that letter's top.
constexpr Overlay kOverlays9[] = {
    {A::TL_A_A, 7, "Ionic Interactions", 0, 0, K::Title},
    {A::Label6, 1, "o", 0, 0, K::Ring},
    {A::Label5, 9, "b", 0, 0, K::Greek},
    {A::Label5, 8, "b", 0, 0, K::Greek},
    {A::ALPHA, 16, "a", 0, 0, K::Greek},
};

// {2} is the link "Glu-Arg pair" and {3} the italic "L. casei". The first piece ends with one
// feed, so the title mark {0} starts its own line. In "3 to 4~{4}A", mark {4} sits before the "A"
// that the ring crowns.
constexpr BodyPiece kBody10[] = {
    {"Ion pairs mostly lie at the surface, where water weakens them; yet some matter, like the "
     "exposed {2} of the {3} DHFR, the dihydrofolate reductase of the bacterium Lactobacillus "
     "casei. There the two side chains meet at the surface of the enzyme and help to hold its fold "
     "together. A buried pair attracts more, but leaving water costs about as much; ion pairs "
     "also help many enzymes to bind charged substrates.",
     1},
    {"{0}", 2},
    {"Van der Waals forces act between all atoms. They come from dipoles: a molecule is a dipole "
     "when its charges are unevenly spread, one end slightly positive and the other slightly "
     "negative. Three types arise: between two permanent dipoles, a permanent and an induced one, "
     "and two induced ones.",
     2},
    {"{1} a polar group such as C=O or O-H is a permanent dipole, and two such groups attract when "
     "the positive end of one faces the negative end of the other. The attraction is weak, a few "
     "kJ/mol, and works only at short range, at 3 to 4~{4}A.",
     0},
};
// "Dipole-dipole interactions:" is a SubTitle. LayOutPage treats every kind except Ring and Title
// as a word, so the subtitle flows in its line on mark {1}, which opens the last piece, and is not
// placed by AnchoredBox.
constexpr Overlay kOverlays10[] = {
    {A::TL_A_A, 8, "van der Waals forces", 0, 0, K::Title},
    {A::TL_A_A, 11, "Dipole-dipole interactions:", 0, 0, K::SubTitle},
    {A::Label3, 30, "Glu-Arg pair", 0, 0, K::Link},
    {A::Label5, 12, "L. casei", 0, 0, K::ItalicLink},
    {A::Label6, 2, "o", 0, 0, K::Ring},
};

// In {2}{1} the higher index comes first. The order of the marks in the text, not the indices,
// decides which overlay comes first, so the Greek letter still leads "-helices". The "{0}" piece
// has one feed, so the subtitle's line is followed directly by the next paragraph.
constexpr BodyPiece kBody11[] = {
    {"Dipole-dipole forces are much weaker than ionic ones and fall off quickly as the dipoles "
     "move apart.",
     1},
    {"Yet many dipoles add up when they line up, as in the many {2}{1}; in {4}-sheets they "
     "largely cancel, so only a helix carries a large net dipole.",
     1},
    {"They help a chain to fold, and they guide the packing of helices and sheets against each "
     "other. The dipole of a helix, positive at its N-terminal end, also attracts negatively "
     "charged side chains and ligands there. The hydrogen bond itself is an unusually strong "
     "dipole-dipole interaction, made strong by the small size of the hydrogen atom, which lets "
     "the dipoles come very close.",
     2},
    {"{0}", 1},
    {"A dipole draws a nonpolar group to a distance of 3.5 to 4~{5}A, as it induces a dipole in "
     "that group; Ser 6 and Ile 73 of chicken DHFR meet this way.",
     1},
    {"The O-H group of Ser 6 is the permanent dipole, and the Ile side chain takes the induced "
     "one: it is an {3} of how even nonpolar side chains are held in place.",
     0},
};
// The SubTitle has index 0 but is the fourth mark in the text. Index 5, the ring, belongs to
// "{5}A" in the fifth piece.
constexpr Overlay kOverlays11[] = {
    {A::TL_A_A, 12, "Dipole-induced dipole interactions:", 0, 0, K::SubTitle},
    {A::Label3, 32, "-helices", 0, 0, K::Link},
    {A::Label5, 10, "a", 0, 0, K::LinkGreek},
    {A::Label3, 29, "example", 0, 0, K::Link},
    {A::Label5, 11, "b", 0, 0, K::Greek},
    {A::Label6, 0, "o", 0, 0, K::Ring},
};

// The piece with 3 feeds leaves two empty lines before the closing DHFR paragraph. The only marks
// are the subtitle {0}, alone on its line, and the link {1}.
constexpr BodyPiece kBody12[] = {
    {"Such contacts are weak one by one, but a protein holds very many of them, and together they "
     "add much to its stability, above all in its core, where the nonpolar side chains pack "
     "closely. They also help to hold an enzyme to its substrate.",
     2},
    {"{0}", 1},
    {"Even atoms with no dipole attract each other. Their moving electrons form fleeting dipoles, "
     "which induce dipoles in the neighbouring atoms: these are the London dispersion forces.",
     1},
    {"Induced dipoles attract, their energy falling as the inverse sixth power of distance, to "
     "van der Waals contact, where overlapping electron clouds repel.",
     2},
    {"The aromatic rings of Tyr 33 and Phe 179 in mouse DHFR touch, inducing dipoles in each "
     "other: a good {1} of how an alpha-helix is clutched to a strand of a beta-sheet.",
     3},
    {"DHFR, dihydrofolate reductase, supplies the tetrahydrofolate that cells need to make the "
     "thymidine of their DNA; the drug methotrexate blocks it.",
     0},
};
constexpr Overlay kOverlays12[] = {
    {A::TL_A_A, 13, "Induced dipole-induced dipole interactions:", 0, 0, K::SubTitle},
    {A::Label3, 31, "example", 0, 0, K::Link},
};

// The body is one piece with 0 feeds, so it forms a single paragraph, and {1} is its only mark.
// The title has no mark.
constexpr BodyPiece kBody13[] = {
    {"A disulfide bond is a covalent S-S bond between the sulfur atoms of two cysteine side "
     "chains. The two cysteines may lie far apart in the sequence; the bond forms as the chain "
     "folds and then stabilises the 3D structure, as in the {1} shown here (a model), a bridge "
     "between two cysteines of an ADP-ribosylating toxin. Disulfide bonds are common in proteins "
     "that work outside the cell, such as insulin, antibodies and the digestive enzymes, where "
     "they guard the fold against the harsh surroundings. Inside the cell they are rare, for the "
     "bond forms by oxidation of the two -SH groups and the cell interior is reducing.",
     0},
};
// The caption "example " ends in a space, which ShownText removes, so the link's box is as wide as
// "example". As on the first page, the title has no mark and keeps its place at 60 and 120 twips.
constexpr Overlay kOverlays13[] = {
    {A::TL_A_A, 14, "Disulfide Bonds:", 60, 120, K::Title},
    {A::Label3, 25, "example ", 0, 0, K::Link},
};

} // namespace

// Each entry gives a number, then the page's body pieces and its overlays. The number is 360 only
// on the first and last pages, the two whose title has no mark and keeps its twip place. A
// kPageCount larger than the thirteen listed entries would leave the remaining pages
// value-initialised.
const std::array<PageContent, kPageCount> kPages{{
    {360, kBody1, kOverlays1},
    {0, kBody2, kOverlays2},
    {0, kBody3, kOverlays3},
    {0, kBody4, kOverlays4},
    {0, kBody5, kOverlays5},
    {0, kBody6, kOverlays6},
    {0, kBody7, kOverlays7},
    {0, kBody8, kOverlays8},
    {0, kBody9, kOverlays9},
    {0, kBody10, kOverlays10},
    {0, kBody11, kOverlays11},
    {0, kBody12, kOverlays12},
    {360, kBody13, kOverlays13},
}};

} // namespace tutorial
