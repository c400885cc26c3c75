// The sterically allowed regions of the Ramachandran plane, computed by a
// hard-sphere contact check of an alanine dipeptide (Ac-Ala-NHMe) built with
// standard geometry and trans peptides, and the quadrant maps drawn from it.
#pragma once

#include "lorvane/geometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace lvx {

enum class RamachandranRegion : std::uint8_t { Allowed, OuterLimit, Forbidden };

// The atoms of Ac-Ala-NHMe: the acetyl group, the alanine residue with its
// backbone hydrogens, and the N-methyl amide. Methyl groups are single
// (united) atoms, as in the classic contact analysis.
enum class DipeptideAtom : std::uint8_t {
    AcetylMethyl,
    AcetylC,
    AcetylO,
    N,
    H,
    CA,
    HA,
    CB,
    C,
    O,
    AmideN,
    AmideH,
    AmideMethyl,
};
inline constexpr std::size_t kDipeptideAtoms = 13;

// The kinds of atom the contact distances tell apart: hydrogen, nitrogen,
// oxygen, carbon, and a carbon carrying hydrogens of its own (CH3).
enum class ContactKind : std::uint8_t { H, N, O, C, Methyl };

struct ContactLimit {
    ContactKind A;
    ContactKind B;
    double NormalAngstrom; // closest approach of the normally observed contacts
    double OuterAngstrom;  // the outer limit, below which the contact is forbidden
};

// Minimum contact distances of non-bonded atoms, normal limit and outer
// limit, from Ramakrishnan and Ramachandran (1965), Biophys. J. 5, 909-933,
// and Ramachandran and Sasisekharan (1968), Adv. Protein Chem. 23, 283-438.
inline constexpr std::array<ContactLimit, 15> kContactLimits{{
    {ContactKind::H, ContactKind::H, 2.0, 1.9},
    {ContactKind::H, ContactKind::O, 2.4, 2.2},
    {ContactKind::H, ContactKind::N, 2.4, 2.2},
    {ContactKind::H, ContactKind::C, 2.4, 2.2},
    {ContactKind::H, ContactKind::Methyl, 2.4, 2.2},
    {ContactKind::O, ContactKind::O, 2.7, 2.6},
    {ContactKind::O, ContactKind::N, 2.7, 2.6},
    {ContactKind::O, ContactKind::C, 2.8, 2.7},
    {ContactKind::O, ContactKind::Methyl, 2.8, 2.7},
    {ContactKind::N, ContactKind::N, 2.7, 2.6},
    {ContactKind::N, ContactKind::C, 2.9, 2.8},
    {ContactKind::N, ContactKind::Methyl, 2.9, 2.8},
    {ContactKind::C, ContactKind::C, 3.0, 2.9},
    {ContactKind::C, ContactKind::Methyl, 3.2, 3.0},
    {ContactKind::Methyl, ContactKind::Methyl, 3.2, 3.0},
}};

// The limits for a pair of kinds, in either order.
ContactLimit ContactLimitFor(ContactKind a, ContactKind b);
ContactKind ContactKindOf(DipeptideAtom atom);

struct AlanineDipeptide {
    std::array<Point3, kDipeptideAtoms> Atoms{};
    const Point3& operator[](DipeptideAtom a) const { return Atoms[static_cast<std::size_t>(a)]; }
};

// The dipeptide at backbone torsions phi (C'-N-CA-C) and psi (N-CA-C-N'), in
// degrees, both peptide bonds trans.
AlanineDipeptide BuildAlanineDipeptide(double phiDegrees, double psiDegrees);

// The bond path length between two atoms of the dipeptide (0 for the same atom).
int BondSeparation(DipeptideAtom a, DipeptideAtom b);

// The atom pairs the check looks at, those of the classic maps: four or more
// bonds apart, or three bonds apart with CB as one of them; and moved against
// each other by phi or psi (no rigid peptide plane or the tetrahedral centre
// holds both).
struct ContactPair {
    DipeptideAtom A;
    DipeptideAtom B;
};
std::vector<ContactPair> CheckedContactPairs();

// Allowed when every checked pair keeps its normal distance, OuterLimit when
// some pair comes closer but none below its outer limit, Forbidden otherwise.
RamachandranRegion ClassifyPhiPsi(double phiDegrees, double psiDegrees);

// A rectangle of the plane, in degrees.
struct RamachandranQuadrant {
    double PhiMin;
    double PhiMax;
    double PsiMin;
    double PsiMax;
};

// The quadrants of the three region maps, in picture order: the beta region
// (phi < 0, psi > 0), the right-handed alpha region (phi < 0, psi < 0) and the
// left-handed helix region (phi > 0, psi > 0).
inline constexpr std::array<RamachandranQuadrant, 3> kRegionMapQuadrants{{
    {-180.0, 0.0, 0.0, 180.0},
    {-180.0, 0.0, -180.0, 0.0},
    {0.0, 180.0, 0.0, 180.0},
}};
inline constexpr int kRegionMapSize = 140;

// A grid of regions, row 0 at the top (highest psi), column 0 at the left
// (lowest phi); each cell is classified at its centre.
struct RegionMap {
    int Width = 0;
    int Height = 0;
    std::vector<RamachandranRegion> Cells; // row-major
    RamachandranRegion At(int column, int row) const {
        return Cells[static_cast<std::size_t>(row * Width + column)];
    }
};

RegionMap MakeRegionMap(const RamachandranQuadrant& quadrant, int width, int height);
std::array<RegionMap, 3> MakeRegionMaps(int size = kRegionMapSize);

// The phi and psi at the centre of a cell of a map of the quadrant.
double RegionMapPhi(const RamachandranQuadrant& quadrant, int width, int column);
double RegionMapPsi(const RamachandranQuadrant& quadrant, int height, int row);

struct RegionRgb {
    std::uint8_t R;
    std::uint8_t G;
    std::uint8_t B;
};

// The legend colours of the regions.
constexpr RegionRgb RegionColour(RamachandranRegion region) {
    switch (region) {
    case RamachandranRegion::Allowed:
        return {249, 137, 121};
    case RamachandranRegion::OuterLimit:
        return {255, 159, 159};
    case RamachandranRegion::Forbidden:
        break;
    }
    return {255, 206, 206};
}

// The map as 24-bit pixels, three bytes (R, G, B) per cell, rows top to bottom.
std::vector<std::uint8_t> RegionMapRgb(const RegionMap& map);

} // namespace lvx
