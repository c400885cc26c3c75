// The ideal geometry of peptide chains built from internal coordinates: bond
// lengths in angstrom and bond angles in degrees from Engh, R. A. & Huber, R.
// (1991), Acta Cryst. A47, 392-400 (the values for residues other than
// glycine and proline), plus the hydrogens of the built-in molecules at 1.0 A.
// One table for the template generator, which builds the built-in helices,
// strands and peptides from it, and for the schematic models of the tutorial.
// The residue builder keeps the internal coordinates it was fixed with.
#pragma once

#include <array>
#include <string_view>

namespace lvx::ideal {

struct BackboneGeometry {
    double NCa;  // N-CA
    double CaC;  // CA-C
    double CN;   // C-N, the peptide bond
    double CO;   // C=O
    double NCaC; // N-CA-C
    double CaCN; // CA-C-N
    double CNCa; // C-N-CA
    double CaCO; // CA-C=O
};

inline constexpr BackboneGeometry kBackbone{1.458, 1.525, 1.329, 1.231, 111.2, 116.2, 121.7, 120.8};

// X-H of the built-in molecules' hydrogens. The amide hydrogen lies in the
// peptide plane, on the bisector of C-N-CA's outer angle.
inline constexpr double kBondXH = 1.0;

// The beta carbon: CA-CB and the angles N-CA-CB and C-CA-CB, by what CB
// carries.
struct BetaCarbon {
    double CaCb;
    double NCaCb;
    double CCaCb;
};

// A methyl group (alanine).
inline constexpr BetaCarbon kMethylBeta{1.521, 110.4, 110.5};
// A CH2 group (serine, cysteine, glutamate, arginine, phenylalanine, tyrosine
// and the other unbranched side chains).
inline constexpr BetaCarbon kMethyleneBeta{1.530, 110.5, 110.1};
// A CH group (isoleucine, threonine, valine).
inline constexpr BetaCarbon kBranchedBeta{1.540, 111.5, 109.1};

// The beta carbon of a residue by its three-letter code.
constexpr const BetaCarbon& BetaCarbonOf(std::string_view code) {
    if (code == "ALA") {
        return kMethylBeta;
    }
    if (code == "ILE" || code == "THR" || code == "VAL") {
        return kBranchedBeta;
    }
    return kMethyleneBeta;
}

// A side-chain atom past CB, placed from three atoms already built (Ref2 is
// its bonded neighbour): bond Ref2-Atom, angle Ref1-Ref2-Atom, and the
// torsion Ref0-Ref1-Ref2-Atom, which is side-chain torsion Chi (0 for chi1)
// plus Offset, or Offset alone when Chi is -1.
struct SideChainAtom {
    std::string_view Residue;
    std::string_view Atom;
    std::string_view Ref0, Ref1, Ref2;
    double Bond;
    double Angle;
    int Chi;
    double Offset;
};

// In building order. The ring atoms of Phe and Tyr close their rings with
// these values; Ile's CG2 offset follows from the angles at its CB
// (CA-CB-CG1 110.4, CA-CB-CG2 110.5, CG1-CB-CG2 110.7), with the hand of
// (3S)-isoleucine.
inline constexpr std::array<SideChainAtom, 28> kSideChainAtoms{{
    {"SER", "OG", "N", "CA", "CB", 1.417, 111.1, 0, 0.0},
    {"CYS", "SG", "N", "CA", "CB", 1.808, 114.4, 0, 0.0},
    {"ILE", "CG1", "N", "CA", "CB", 1.530, 110.4, 0, 0.0},
    {"ILE", "CG2", "N", "CA", "CB", 1.521, 110.5, 0, -122.8},
    {"ILE", "CD1", "CA", "CB", "CG1", 1.513, 113.8, 1, 0.0},
    {"GLU", "CG", "N", "CA", "CB", 1.520, 114.1, 0, 0.0},
    {"GLU", "CD", "CA", "CB", "CG", 1.516, 112.6, 1, 0.0},
    {"GLU", "OE1", "CB", "CG", "CD", 1.249, 118.4, 2, 0.0},
    {"GLU", "OE2", "CB", "CG", "CD", 1.249, 118.4, 2, 180.0},
    {"ARG", "CG", "N", "CA", "CB", 1.520, 114.1, 0, 0.0},
    {"ARG", "CD", "CA", "CB", "CG", 1.520, 111.3, 1, 0.0},
    {"ARG", "NE", "CB", "CG", "CD", 1.460, 112.0, 2, 0.0},
    {"ARG", "CZ", "CG", "CD", "NE", 1.329, 124.2, 3, 0.0},
    {"ARG", "NH1", "CD", "NE", "CZ", 1.326, 120.0, -1, 0.0},
    {"ARG", "NH2", "CD", "NE", "CZ", 1.326, 120.0, -1, 180.0},
    {"PHE", "CG", "N", "CA", "CB", 1.502, 113.8, 0, 0.0},
    {"PHE", "CD1", "CA", "CB", "CG", 1.384, 120.7, 1, 0.0},
    {"PHE", "CD2", "CA", "CB", "CG", 1.384, 120.7, 1, 180.0},
    {"PHE", "CE1", "CB", "CG", "CD1", 1.382, 120.7, -1, 180.0},
    {"PHE", "CE2", "CB", "CG", "CD2", 1.382, 120.7, -1, 180.0},
    {"PHE", "CZ", "CG", "CD1", "CE1", 1.382, 120.0, -1, 0.0},
    {"TYR", "CG", "N", "CA", "CB", 1.512, 113.9, 0, 0.0},
    {"TYR", "CD1", "CA", "CB", "CG", 1.389, 120.8, 1, 0.0},
    {"TYR", "CD2", "CA", "CB", "CG", 1.389, 120.8, 1, 180.0},
    {"TYR", "CE1", "CB", "CG", "CD1", 1.382, 121.2, -1, 180.0},
    {"TYR", "CE2", "CB", "CG", "CD2", 1.382, 121.2, -1, 180.0},
    {"TYR", "CZ", "CG", "CD1", "CE1", 1.378, 119.6, -1, 0.0},
    {"TYR", "OH", "CD1", "CE1", "CZ", 1.376, 119.9, -1, 180.0},
}};

// The row of one side-chain atom, or nullptr.
constexpr const SideChainAtom* FindSideChainAtom(std::string_view residue, std::string_view atom) {
    for (const SideChainAtom& row : kSideChainAtoms) {
        if (row.Residue == residue && row.Atom == atom) {
            return &row;
        }
    }
    return nullptr;
}

// The disulfide bridge between two cysteines: SG-SG and CB-SG-SG.
inline constexpr double kBondSS = 2.030;
inline constexpr double kAngleCbSgSg = 103.8;

} // namespace lvx::ideal
