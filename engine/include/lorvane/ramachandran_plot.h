// The Ramachandran plot of the loaded chain: phi and psi of every residue,
// measured on the model coordinates, scaled to their own spread and drawn as
// dots into the quadrant boxes their signs select.
#pragma once

#include "lorvane/canvas.h"
#include "lorvane/host.h"
#include "lorvane/model.h"

#include <array>
#include <cstdint>
#include <optional>

namespace lvx {

inline constexpr int kMaxPhiPsiPairs = 500;
inline constexpr int kRamachandranBoxes = 4;
inline constexpr OleColour kPlotDotColour = rgbColour(255, 255, 0);
inline constexpr double kPlotDotRadius = 1.0;

// The values of one plot. Pair k is PhiList[k] and PsiList[k], k from 1.
struct RamachandranPlot {
    std::array<double, kMaxPhiPsiPairs + 1> PhiList{};
    std::array<double, kMaxPhiPsiPairs + 1> PsiList{};
    std::int16_t PairCount = 0;
    double PhiMax = -10000.0, PsiMax = -10000.0;
    double PhiMin = 10000.0, PsiMin = 10000.0;
    double PhiRange = 0.0, PsiRange = 0.0;
    double PlotRange = 0.0;
    double PlotScale = 0.0;
    double PhiMid = 0.0, PsiMid = 0.0;
};

// Measures phi and psi at every CA from slot 5 on, taking its neighbours at
// the fixed offsets -4 (C before), -1 (N), +1 (C) and +4 (N after) of the
// five-record residues of the built-in chains. Loads the work points and
// PickAtom4 as it goes and runs MeasureTorsion silently, so the readout is
// emptied through the host. At most kMaxPhiPsiPairs pairs are kept.
void CollectPhiPsiPairs(MoleculeModel& m, ViewHost& host, RamachandranPlot& plot);

// Ranges, middles and scale over all pairs. With no spread at all (no pair,
// one pair, or all pairs alike) the scale is 0 and every dot sits in the
// middle of its box.
void ScalePhiPsiPairs(RamachandranPlot& plot);

// The box of a pair by its signs: 0 upper left (phi < 0, psi > 0), 1 lower
// left (phi < 0, psi < 0), 2 lower right (phi >= 0, psi <= 0), 3 upper right
// (phi >= 0, psi >= 0), tested in that order; none for phi < 0 with psi 0.
std::optional<int> RamachandranBoxOf(double phi, double psi);

// The dot of a pair in a box of width x height pixels: the pair relative to
// the middle of the pairs, scaled so the spread fills at most the middle half.
struct PlotDot {
    float X = 0.0f;
    float Y = 0.0f;
};
PlotDot PlaceDot(const RamachandranPlot& plot, double phi, double psi, int width, int height);

// Collects and scales the pairs, then draws pairs 1 to PairCount - 1 (the
// last one's psi reads past the chain's end) as yellow dots of radius 1 on
// the boxes. A missing box is skipped. Returns the plot's values.
RamachandranPlot DrawRamachandranPlot(MoleculeModel& m, ViewHost& host,
                                      const std::array<Canvas*, kRamachandranBoxes>& areas);

} // namespace lvx
