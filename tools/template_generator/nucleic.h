// The DNA strands, nucleotides, nucleosides, bases, sugars and phosphate.
#pragma once

#include "protein.h"

namespace tplgen {

struct NucleicSet {
    Built phosphate, deoxyribose, ribose;
    Built baseA, nucleosideA, nucleotideA;
    Built baseC, nucleosideC, nucleotideC;
    Built baseT, nucleosideT, nucleotideT;
    Built baseG, nucleosideG, nucleotideG;
    Built strand1, strand2, duplex;
};

NucleicSet buildNucleicAcids();

} // namespace tplgen
