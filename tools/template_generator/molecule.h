// Atoms with their record fields, chemical bonds, restraint fitting, and the
// viewer's perception of the written records.
#pragma once

#include "lorvane/geometry.h"

#include <string>
#include <utility>
#include <vector>

namespace tplgen {

using lvx::Point3;
using namespace lvx::geom;

struct Atom {
    std::string name;    // up to three characters, written from column 14
    std::string resName; // right-aligned in columns 18-20, or from column 20 when shifted
    int resNum = 1;
    char chain = ' ';
    int serial = 0;
    Point3 p;
    bool fixed = false; // a given record: its place is not moved by a fit
};

struct Molecule {
    std::vector<Atom> atoms;
    std::vector<std::pair<int, int>> bonds; // chemical bonds, 0-based atom indices
    bool shiftedResName = false;

    int add(const Atom& a) {
        atoms.push_back(a);
        return static_cast<int>(atoms.size()) - 1;
    }
    void bond(int i, int j) { bonds.emplace_back(i, j); }
    int find(const std::string& name, int resNum) const;
};

// Records back to back; the last record keeps its separating blank when asked.
std::string formatText(const Molecule& m, bool keepFinalBlank);

struct Restraint {
    int i = 0, j = 0;
    double target = 0.0;
    double weight = 0.0;
};

// Weights (1 / sigma^2) of the restraints taken from an ideal model.
struct RestraintWeights {
    double bond = 1.0 / (0.005 * 0.005);
    double angle = 1.0 / (0.01 * 0.01);
    double torsion = 1.0 / (0.08 * 0.08);
};

// Restrains every pair one, two or three bonds apart to its distance in the ideal model.
std::vector<Restraint> covalentRestraints(const Molecule& ideal, const RestraintWeights& w);
// Restrains every pair of a group of atoms to its ideal distance (rigid groups).
void addGroup(std::vector<Restraint>& out, const Molecule& ideal, const std::vector<int>& group,
              double weight);

// Restrains every pair closer than the cutoff in the ideal model (elastic network).
void addNetwork(std::vector<Restraint>& out, const Molecule& ideal, double cutoffA, double weight);

// Moves the atoms that are not fixed to satisfy the restraints (L-BFGS).
// Returns the final objective.
double fit(Molecule& m, const std::vector<Restraint>& restraints, int maxIterations);

// The viewer's own load and perception (lvx::LoadMolecule) run on the text as
// written: bonds in the order the viewer stores them, the hydrogen bonds, and
// the closest approach of any two atoms as read back.
struct Perceived {
    std::vector<std::pair<int, int>> bonds; // (later, earlier), 1-based
    std::vector<std::pair<int, int>> hbonds;
    double closestPair = 1e9;
};
Perceived perceive(const std::string& text, bool dnaRule);

// The expected bond list: the chemical bonds plus the extra close pairs
// named, sorted the way the viewer orders them.
std::vector<std::pair<int, int>> expectedBonds(const Molecule& m,
                                               const std::vector<std::pair<int, int>>& extra);

struct Deviation {
    double bondA = 0.0;    // largest |length - ideal|
    double angleDeg = 0.0; // largest |angle - ideal|
};
// Deviations of the bonds and bond angles from the ideal model, counting only
// those that involve at least one atom that is not fixed.
Deviation deviations(const Molecule& built, const Molecule& ideal);

} // namespace tplgen
