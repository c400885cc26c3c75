// Structures that are no built-in molecule, built from the shared table of
// ideal geometry (lorvane/ideal_geometry.h): peptide chains grown from their
// backbone torsions by internal-coordinate placement, side chains from their
// chi angles, and fragments joined by superposing the atoms they share. Each model carries what its
// picture needs beyond the atom records: a colour and ball radius per atom, the bonds to draw,
// arrows and labels.
#pragma once

#include "lorvane/geometry.h"
#include "lorvane/model.h"
#include "lorvane/styled_render.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lvx::assets {

// Backbone torsions of one residue, in degrees.
struct Torsions {
    double Phi = -57.0;
    double Psi = -47.0;
};

inline constexpr Torsions kAlphaHelix{-57.0, -47.0};
inline constexpr Torsions kBetaStrand{-120.0, 130.0};

// One residue of a peptide chain: its backbone and the side-chain atoms built
// on it, each under its four-character name (" CB ", " OG ").
struct ChainAtom {
    std::string Name;
    Point3 Position;
};

struct ChainResidue {
    std::string Code = "GLY";
    int Number = 1;
    Point3 N, CA, C, O;
    // The amide hydrogen; the first residue has none.
    bool HasH = false;
    Point3 H;
    std::vector<ChainAtom> SideChain;
};

using PeptideChain = std::vector<ChainResidue>;

// A chain grown from the origin, one residue per torsion pair, with ideal bond
// lengths and angles, trans peptide bonds and amide hydrogens in the peptide
// plane; every residue is glycine until a side chain is added. Residues are
// numbered from `firstNumber`.
PeptideChain GrowChain(std::span<const Torsions> torsions, int firstNumber = 1);
PeptideChain IdealHelix(int residues, int firstNumber = 1);
PeptideChain IdealStrand(int residues, int firstNumber = 1);

// Side-chain torsions chi1, chi2, ... in degrees; missing ones take the usual
// staggered values.
struct SideChainAngles {
    std::vector<double> Chi;
};

// Builds the side chain of `code` (ALA and the residues of the ideal table:
// SER, CYS, ILE, GLU, ARG, PHE, TYR) on the residue, replacing any it had: CB
// at its ideal angles to N and C on the side of the L-amino acids, then each
// atom from its chi angle. An unknown code leaves glycine.
void AddSideChain(ChainResidue& residue, std::string_view code, const SideChainAngles& angles);

// The position of a backbone or side-chain atom by its name, null if absent.
const Point3* FindAtom(const ChainResidue& residue, std::string_view name);

// Moves every atom of the chain.
void MoveChain(PeptideChain& chain, const geom::Rigid& motion);

struct SchematicAtom {
    std::string Name;
    std::string Residue;
    int ResidueNumber = 1;
    char Chain = 'A';
    Point3 Position;
    OleColour Colour = 0;
    // In angstrom; 0 draws no ball.
    double BallRadius = 0.0;
};

// The model's atoms with the look the engine's styled renderer draws: bonds
// name atoms by their index into Atoms; arrows and labels stand in model
// coordinates.
struct SchematicModel {
    std::vector<SchematicAtom> Atoms;
    std::vector<StyledBond> Bonds;
    std::vector<StyledArrow> Arrows;
    std::vector<StyledLabel> Labels;
};

// The atoms as the engine's 55-character records, in the model's order.
std::string AtomRecords(const SchematicModel& model);
// The look of those records for the styled renderer, in the same order.
StyledMolecule StyleOf(const SchematicModel& model);

// The index of the first atom of a residue with the given name, -1 if none.
int FindModelAtom(const SchematicModel& model, char chain, int residueNumber,
                  std::string_view name);

// Van der Waals radius of an element letter, in angstrom.
double VanDerWaalsRadius(char element);

// The two views of a pair: the structure in sticks and balls, or the residues
// that meet shown as space-filling spheres at their van der Waals radii.
enum class SchematicView { Structure, VanDerWaals };

// Four subunits, two alpha-like (chains A and C) and two beta-like (B and D),
// each a bundle of ideal helices joined by loops, as C-alpha traces in four
// colours; C and D are A and B turned about the two-fold axis (z). The
// subunits are packed against each other: each alpha touches both betas, the
// closest C-alpha atoms across each interface about 5 A apart. Every trace
// has consecutive C-alpha atoms 3.8 A apart and never meets itself.
SchematicModel HemoglobinModel();
// A C-alpha trace of a sheet of eight strands flanked by four helices:
// helices red, strands yellow, loops grey.
SchematicModel TertiaryModel();
// Two helices joined by a disulfide bridge between their cysteines.
SchematicModel DisulfideModel(SchematicView view);
// Glu on a loop paired with Arg on a helix, carboxylate to guanidinium.
SchematicModel IonPairModel(SchematicView view);
// Ser and Ile on neighbouring antiparallel strands of a sheet, hydrogen-bonded
// to each other, the hydroxyl against the aliphatic side chain.
SchematicModel SerIleModel(SchematicView view);
// Tyr on a helix and Phe on a strand with their rings stacked.
SchematicModel TyrPheModel(SchematicView view);
// A helix backbone with its peptide dipoles as arrows from O to H and the
// C=O...H-N hydrogen bonds dotted; the van der Waals view fills every atom.
SchematicModel HelixDipoleModel(SchematicView view);

} // namespace lvx::assets
