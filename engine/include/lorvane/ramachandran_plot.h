// The Ramachandran plot of the loaded chain: phi and psi of every residue,
// measured on the model coordinates and drawn as dots at their angles on the
// quadrant boxes their signs select.
#pragma once

#include "lorvane/canvas.h"
#include "lorvane/host.h"
#include "lorvane/model.h"
#include "lorvane/ramachandran_regions.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lvx {

inline constexpr int kMaxPhiPsiPairs = 500;
inline constexpr int kRamachandranBoxes = 4;
// A yellow disc with a dark ring (the boxes' fore colour), so that a dot
// reads on the map's red, pink and pale pink alike.
inline constexpr OleColour kPlotDotColour = rgbColour(255, 255, 0);
inline constexpr OleColour kPlotRingColour = rgbColour(0, 0, 40);
inline constexpr double kPlotDotRadius = 2.0;

// The values of one plot. Pair k is PhiList[k] and PsiList[k], k from 1.
struct RamachandranPlot {
    std::array<double, kMaxPhiPsiPairs + 1> PhiList{};
    std::array<double, kMaxPhiPsiPairs + 1> PsiList{};
    // Whether the five atoms pair k was measured on (C before, N, CA, C, N
    // after) form one bonded backbone. Only such a pair is a residue's phi
    // and psi: across a gap between strands, or past the chain's end, the
    // fixed offsets reach atoms of another strand or no atom at all.
    std::array<bool, kMaxPhiPsiPairs + 1> Bonded{};
    std::int16_t PairCount = 0;
};

// Measures phi and psi at every CA from slot 5 on, taking its neighbours at
// the fixed offsets -4 (C before), -1 (N), +1 (C) and +4 (N after) of the
// five-record residues of the built-in chains, and tells whether those atoms
// are bonded in a row (the molecule's bond list). Loads the work points and
// PickAtom4 as it goes and runs MeasureTorsion silently, so the readout is
// emptied through the host. At most kMaxPhiPsiPairs pairs are kept.
void CollectPhiPsiPairs(MoleculeModel& m, ViewHost& host, RamachandranPlot& plot);

// The box of a pair by its signs: 0 upper left (phi < 0, psi > 0), 1 lower
// left (phi < 0, psi < 0), 2 lower right (phi >= 0, psi <= 0), 3 upper right
// (phi >= 0, psi >= 0), tested in that order; none for phi < 0 with psi 0.
std::optional<int> RamachandranBoxOf(double phi, double psi);

// The angles at the edges of a box: the four boxes together make one plane,
// phi from -180 at the left (PhiMin) to 180 at the right, psi from 180 at the
// top (PsiMax) to -180 at the bottom, with the axes between the boxes at 0.
// The boxes that show a region map span that map's quadrant.
RamachandranQuadrant RamachandranBoxAngles(int box);

// Where a pair stands in a box of width x height pixels: its angles measured
// from the box's edges (the left and top edges at 0, the right and bottom
// edges at width and height).
struct PlotDot {
    float X = 0.0f;
    float Y = 0.0f;
};
PlotDot PlaceDot(int box, double phi, double psi, int width, int height);

// Collects the pairs and draws every bonded one as a dot at its angles on the
// box its signs select. A missing box is skipped. Returns the plot's values.
RamachandranPlot DrawRamachandranPlot(MoleculeModel& m, ViewHost& host,
                                      const std::array<Canvas*, kRamachandranBoxes>& areas);

} // namespace lvx
