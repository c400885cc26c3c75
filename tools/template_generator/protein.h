// The polypeptide helix, strands and sheets.
#pragma once

#include "molecule.h"

#include <string>
#include <vector>

namespace tplgen {

struct Built {
    Molecule mol;
    std::vector<std::pair<int, int>> extraBonds; // close pairs perception also finds
    int expectedHBonds = 0;
    bool dnaRule = false;
    bool keepFinalBlank = false;
    std::vector<std::string> notes;
};

struct ProteinSet {
    Built alfa, alfb, beta, betb, pbs, apbs;
};

ProteinSet buildProteins();

} // namespace tplgen
