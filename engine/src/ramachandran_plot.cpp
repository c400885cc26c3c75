#include "lorvane/ramachandran_plot.h"

#include "lorvane/atom_name.h"
#include "lorvane/measure.h"

#include <string>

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

void widen(double value, double& max, double& min) {
    if (value > max) {
        max = value;
    }
    if (value < min) {
        min = value;
    }
}

} // namespace

void CollectPhiPsiPairs(MoleculeModel& m, ViewHost& host, RamachandranPlot& plot) {
    plot = RamachandranPlot{};
    const AtomTable& atoms = m.Atoms;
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
        widen(plot.PhiList[k], plot.PhiMax, plot.PhiMin);

        pick.WorkPt1 = slotPoint(atoms, i - 1);
        pick.WorkPt2 = slotPoint(atoms, i);
        pick.WorkPt3 = slotPoint(atoms, i + 1);
        pick.WorkPt4 = slotPoint(atoms, i + 4);
        MeasureTorsion(m, host);
        FixPhiPsiSign(m, 1);
        plot.PsiList[k] = m.Measure.LastTorsion;
        widen(plot.PsiList[k], plot.PsiMax, plot.PsiMin);
    }
}

void ScalePhiPsiPairs(RamachandranPlot& plot) {
    plot.PhiRange = plot.PhiMax - plot.PhiMin;
    plot.PsiRange = plot.PsiMax - plot.PsiMin;
    plot.PlotRange = 0.0;
    if (plot.PhiRange > plot.PlotRange) {
        plot.PlotRange = plot.PhiRange;
    }
    if (plot.PsiRange > plot.PlotRange) {
        plot.PlotRange = plot.PsiRange;
    }
    // Nothing to scale by: the dots go to the middle rather than to infinity.
    plot.PlotScale = plot.PlotRange > 0.0 ? 1.0 / plot.PlotRange : 0.0;
    plot.PhiMid = plot.PhiMin + plot.PhiRange / 2.0;
    plot.PsiMid = plot.PsiMin + plot.PsiRange / 2.0;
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

PlotDot PlaceDot(const RamachandranPlot& plot, double phi, double psi, int width, int height) {
    const double w = width;
    const double h = height;
    const double x = (phi - plot.PhiMid) * plot.PlotScale * (w / 2.0) + w / 2.0;
    const double y = (psi - plot.PsiMid) * plot.PlotScale * (h / 2.0) + h / 2.0;
    return PlotDot{toSingle(x), toSingle(y)};
}

RamachandranPlot DrawRamachandranPlot(MoleculeModel& m, ViewHost& host,
                                      const std::array<Canvas*, kRamachandranBoxes>& areas) {
    RamachandranPlot plot;
    CollectPhiPsiPairs(m, host, plot);
    ScalePhiPsiPairs(plot);
    for (int k = 1; k <= plot.PairCount - 1; ++k) {
        const double phi = plot.PhiList[static_cast<std::size_t>(k)];
        const double psi = plot.PsiList[static_cast<std::size_t>(k)];
        const std::optional<int> box = RamachandranBoxOf(phi, psi);
        if (!box) {
            continue;
        }
        Canvas* area = areas[static_cast<std::size_t>(*box)];
        if (area == nullptr) {
            continue;
        }
        const PlotDot dot = PlaceDot(plot, phi, psi, area->Width(), area->Height());
        area->SetFillColour(kPlotDotColour);
        area->Circle(dot.X, dot.Y, kPlotDotRadius, kPlotDotColour, 1, area->FillColour());
    }
    return plot;
}

} // namespace lvx
