#include "lorvane/ramachandran_plot.h"

#include "lorvane/atom_name.h"
#include "lorvane/measure.h"

#include <algorithm>
#include <string>
#include <vector>

namespace lvx {

namespace {

// A slot past the end of the table reads as the origin, like a slot that no
// molecule has filled yet.
Point3 slotPoint(const AtomTable& atoms, int slot) {
    if (slot < 0 || slot > kAtomCapacity) {
        return Point3{};
    }
    const auto k = static_cast<std::size_t>(slot);
    return Point3{atoms.ModelX[k], atoms.ModelY[k], atoms.ModelZ[k]};
}

bool isAlphaCarbon(const std::string& name) {
    return AtomCode(name, 2) == "CA";
}

// The bonds of the molecule, each as one key whatever the order of its atoms.
class BondSet {
public:
    explicit BondSet(const BondList& bonds) {
        const int count = std::clamp<int>(bonds.BondCount, 0, kAtomCapacity);
        keys_.reserve(static_cast<std::size_t>(count));
        for (int k = 1; k <= count; ++k) {
            const auto i = static_cast<std::size_t>(k);
            keys_.push_back(key(bonds.BondA[i], bonds.BondB[i]));
        }
        std::sort(keys_.begin(), keys_.end());
    }

    bool Holds(int a, int b) const {
        return std::binary_search(keys_.begin(), keys_.end(), key(a, b));
    }

private:
    static std::uint32_t key(int a, int b) {
        const auto lo = static_cast<std::uint32_t>(std::min(a, b) & 0xFFFF);
        const auto hi = static_cast<std::uint32_t>(std::max(a, b) & 0xFFFF);
        return lo << 16 | hi;
    }

    std::vector<std::uint32_t> keys_;
};

// The atoms of phi and psi in chain order, each bonded to the next: then the
// torsions are those of one residue in one chain.
bool bondedInARow(const AtomTable& atoms, const BondSet& bonds, const std::array<int, 5>& slots) {
    for (int slot : slots) {
        if (slot < 1 || slot > atoms.AtomCount) {
            return false;
        }
    }
    for (std::size_t k = 0; k + 1 < slots.size(); ++k) {
        if (!bonds.Holds(slots[k], slots[k + 1])) {
            return false;
        }
    }
    return true;
}

} // namespace

void CollectPhiPsiPairs(MoleculeModel& m, ViewHost& host, RamachandranPlot& plot) {
    plot = RamachandranPlot{};
    const AtomTable& atoms = m.Atoms;
    const BondSet bonds(m.Bonds);
    PickState& pick = m.Pick;
    const int count = atoms.AtomCount;
    for (int i = 1; i <= count; ++i) {
        if (!isAlphaCarbon(atoms.AtomName[static_cast<std::size_t>(i)])) {
            continue;
        }
        pick.PickAtom4 = static_cast<std::int16_t>(i);
        if (i <= 4 || plot.PairCount >= kMaxPhiPsiPairs) {
            continue;
        }
        pick.WorkPt1 = slotPoint(atoms, i - 4);
        pick.WorkPt2 = slotPoint(atoms, i - 1);
        pick.WorkPt3 = slotPoint(atoms, i);
        pick.WorkPt4 = slotPoint(atoms, i + 1);
        MeasureTorsion(m, host);
        FixPhiPsiSign(m, 0);
        ++plot.PairCount;
        const auto k = static_cast<std::size_t>(plot.PairCount);
        plot.PhiList[k] = m.Measure.LastTorsion;

        pick.WorkPt1 = slotPoint(atoms, i - 1);
        pick.WorkPt2 = slotPoint(atoms, i);
        pick.WorkPt3 = slotPoint(atoms, i + 1);
        pick.WorkPt4 = slotPoint(atoms, i + 4);
        MeasureTorsion(m, host);
        FixPhiPsiSign(m, 1);
        plot.PsiList[k] = m.Measure.LastTorsion;
        plot.Bonded[k] = bondedInARow(atoms, bonds, {i - 4, i - 1, i, i + 1, i + 4});
    }
}

std::optional<int> RamachandranBoxOf(double phi, double psi) {
    if (phi < 0.0 && psi > 0.0) {
        return 0;
    }
    if (phi < 0.0 && psi < 0.0) {
        return 1;
    }
    if (phi >= 0.0 && psi <= 0.0) {
        return 2;
    }
    if (phi >= 0.0 && psi >= 0.0) {
        return 3;
    }
    return std::nullopt;
}

RamachandranQuadrant RamachandranBoxAngles(int box) {
    const bool left = box == 0 || box == 1;
    const bool upper = box == 0 || box == 3;
    return RamachandranQuadrant{left ? -180.0 : 0.0, left ? 0.0 : 180.0, upper ? 0.0 : -180.0,
                                upper ? 180.0 : 0.0};
}

PlotDot PlaceDot(int box, double phi, double psi, int width, int height) {
    const RamachandranQuadrant edges = RamachandranBoxAngles(box);
    const double x = (phi - edges.PhiMin) / (edges.PhiMax - edges.PhiMin) * width;
    const double y = (edges.PsiMax - psi) / (edges.PsiMax - edges.PsiMin) * height;
    return PlotDot{toSingle(x), toSingle(y)};
}

RamachandranPlot DrawRamachandranPlot(MoleculeModel& m, ViewHost& host,
                                      const std::array<Canvas*, kRamachandranBoxes>& areas) {
    RamachandranPlot plot;
    CollectPhiPsiPairs(m, host, plot);
    for (int k = 1; k <= plot.PairCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (!plot.Bonded[i]) {
            continue;
        }
        const double phi = plot.PhiList[i];
        const double psi = plot.PsiList[i];
        const std::optional<int> box = RamachandranBoxOf(phi, psi);
        if (!box) {
            continue;
        }
        Canvas* area = areas[static_cast<std::size_t>(*box)];
        if (area == nullptr) {
            continue;
        }
        const PlotDot dot = PlaceDot(*box, phi, psi, area->Width(), area->Height());
        area->SetFillColour(kPlotDotColour);
        area->Circle(dot.X, dot.Y, kPlotDotRadius, kPlotRingColour, 1, area->FillColour());
    }
    return plot;
}

} // namespace lvx
