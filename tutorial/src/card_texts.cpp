// The texts of the twenty amino-acid cards: name line, code line and the
// description shown in the card's box. The name lines keep their leading
// blanks, which centre them under the picture.
#include "tutorial/cards.h"

#include <algorithm>
#include <array>

namespace tutorial {

namespace {

// Absorbance maxima: phenylalanine 257 nm, tyrosine 274 nm, tryptophan
// 280 nm (standard tables of the aromatic amino acids in water). Proline's
// phi, about -63 degrees, is the usual value for its ring.
constexpr std::array<CardText, 20> kCards{{
    {0, "   Phenylalanine (F)", "             PHE",
     "A hydrophobic amino acid with a benzyl side chain: a phenyl ring on a CH2 group. It carries "
     "no charge and is mostly found in the inner part of proteins. Its ring absorbs ultraviolet "
     "light weakly, most near 257 nm. It is essential: human cells cannot make it, so it must come "
     "from the diet."},
    {1, "      Tyrosine (Y)", "            TYR",
     "An aromatic amino acid whose ring carries an OH group (a phenol). The OH can form hydrogen "
     "bonds, so tyrosine is less hydrophobic than phenylalanine. It is uncharged at pH 7.0; only "
     "above about pH 10 does the OH lose its proton. With tryptophan it gives proteins their "
     "absorbance near 275-280 nm. Cells make it from phenylalanine, so it becomes essential when "
     "phenylalanine is lacking or cannot be converted, as in phenylketonuria."},
    {2, "      Tryptophan (W)", "            TRP",
     "The largest amino acid: its side chain is an indole ring on a CH2 group, so tryptophan is "
     "indolylalanine. It is hydrophobic, uncharged and mostly buried inside proteins. It absorbs "
     "ultraviolet light more strongly than any other amino acid, most near 280 nm, and its "
     "fluorescence is used to follow protein folding. It is essential in the diet."},
    {3, "       Histidine (H)", "              HIS",
     "It is a basic hydrophi- lic amino acid that has in it's side chain an imidazole ring (Im). "
     "It is weakly ionized at pH 7.0 and could be found in inner or outer parts of proteins."},
    {4, "       Lysine (K)", "             LYS",
     "It is a basic hydrophi- lic amino acid that carries a primary amine at the tip of it's side "
     "chain. The side chain (pKa about 10.5) is protonated at pH 7.0 and is found in the amonium "
     "ionic form (-NH3+)."},
    {5, "       Argenine (R)", "             ARG",
     "It is the most basic hydrophilic amino acid and its guanidine group is protonated to "
     "guanidinium at pH 7.0."},
    {6, "        Glycine (G)", "            GLY",
     "The simplest amino acid: a hydrogen atom stands in place of a side chain, so its alpha "
     "carbon is not asymmetric and glycine has no L and D forms. Small and flexible, it fits where "
     "no other residue can, as in tight turns and at every third position of the collagen triple "
     "helix."},
    {7, "        Alanine (A)", "            ALA",
     "It has a relatively simple structure and has a saturated hydrocabone (-CH3) as side chain. "
     "Alanine is found inside and outside proteins alike."},
    {8, "        Valine (V)", "            VAL",
     "It has a saturated hydrocabone as side chain. Valine is mostly found in the inner part of "
     "proteins"},
    {9, "        Leucine (L)", "            LEU",
     "It has a saturated hydrocabone as side chain. Leucine is mostly found in the inner part of "
     "proteins"},
    {10, "        Isoleucine (I)", "              ILE",
     "It has a saturated hydrocabone as side chain. Isoleucine is mostly found in the inner part "
     "of proteins"},
    {11, "        Aspartate (D)", "              ASP",
     "It contain a carboxy- lic group in its side chain and this makes it ionized at pH 7.0. It "
     "gives a negative charge to the part of proteins that is found at."},
    {12, "       Glutamate (E)", "              GLU",
     "Like aspartate, this amino acid contain a carboxylic group in its side chain and this makes "
     "it ionized at pH 7.0. It gives a negative charge to the part of proteins that is found at."},
    {13, "      Asparagine (N)", "              ASN",
     "It is an amide drived from aspartate and although it is not a charged amino acid (neutral), "
     "it can be involved in hydrogen bonding and that because of it is polar."},
    {14, "       Glutamine (Q)", "              GLN",
     "It is an amide drived from Glutamate and like asparagine it is polar, neutral and can be "
     "involved in hydrogen bonding."},
    {15, "        Cysteine (C)", "              CYS",
     "A sulfur-containing amino acid with a thiol (-S-H) group. The S-H group is nearly nonpolar, "
     "but its large sulfur atom is easily distorted by weak polar fields, and where it is buried "
     "inside a protein it forms weak hydrogen bonds. Two cysteine side chains can be oxidised to "
     "one cystine, joined by a disulfide bond (-S-S-). See Disulfide bonds, page 13."},
    {16, "        Serine (S)", "           SER",
     "A small amino acid whose side chain is an aliphatic alcohol (-CH2-OH). The OH is polar and "
     "forms hydrogen bonds but does not ionise at pH 7.0. It is reactive at the catalytic sites of "
     "some enzymes: in serine proteases such as trypsin and chymotrypsin it attacks the peptide "
     "bond, and kinases attach phosphate groups to it."},
    {17, "        Threonine (T)", "             THR",
     "Its beta carbon is a second asymmetric atom, so threonine has four stereoisomers (two pairs "
     "of enantiomers); proteins use only L-threonine. Its side chain is a secondary alcohol whose "
     "OH does not ionise at pH 7.0 but is reactive: kinases attach phosphate groups to it, and the "
     "threonine at the start of each active subunit of the proteasome attacks the peptide bonds of "
     "the proteins it breaks down."},
    {18, "        Proline (P)", "            PRO",
     "A cyclic secondary amine (an imino acid in the old naming): its hydrophobic side chain bends "
     "back and bonds to the main-chain "
     "nitrogen, closing a five-membered ring. The ring fixes the phi angle near -63 degrees, and "
     "the nitrogen has no hydrogen to give to a hydrogen bond. Proline is therefore rare inside "
     "alpha helices, which it breaks or kinks, but common in their first turn, whose N-H groups "
     "make no hydrogen bonds anyway, and in turns and loops."},
    {20, "     Methionine (M)", "            MET",
     "A hydrophobic amino acid whose sulfur is held in a methyl thioether (-CH2-CH2-S-CH3). Unlike "
     "cysteine it forms no disulfide bonds. Its sulfur can bind metal ions, such as the iron of "
     "cytochrome c, and reacts with electrophiles and oxidants. Protein synthesis starts with a "
     "methionine, and it is essential in the diet."},
}};

static_assert(kCards[15].id == kCysteineCard &&
              kCards[15].description.find(kDisulfideReference) != std::string_view::npos);

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::span<const CardText> CardTexts() {
    return kCards;
}

const CardText* FindCardText(int id) {
    const auto it =
        std::find_if(kCards.begin(), kCards.end(), [id](const CardText& c) { return c.id == id; });
    return it == kCards.end() ? nullptr : &*it;
}

QString CardCaption(const CardText& card) {
    return ToQString(card.nameLine) + u'\n' + ToQString(card.codeLine);
}

int DisulfideReferenceStart(const QString& description) {
    return static_cast<int>(description.indexOf(ToQString(kDisulfideReference)));
}

} // namespace tutorial
