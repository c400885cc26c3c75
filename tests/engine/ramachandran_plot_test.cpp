#include "lorvane/ramachandran_plot.h"

#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using lvx::RamachandranPlot;
using lvx::test::CallKind;
using lvx::test::DrawCall;
using lvx::test::newModel;
using lvx::test::RecordingCanvas;
using lvx::test::RecordingHost;

// The inner size of the window's quadrant boxes.
constexpr int kBoxWidth = 141;
constexpr int kBoxHeight = 139;

struct Boxes {
    std::array<RecordingCanvas, 4> canvas{
        RecordingCanvas(kBoxWidth, kBoxHeight), RecordingCanvas(kBoxWidth, kBoxHeight),
        RecordingCanvas(kBoxWidth, kBoxHeight), RecordingCanvas(kBoxWidth, kBoxHeight)};
    std::array<lvx::Canvas*, 4> Areas() { return {&canvas[0], &canvas[1], &canvas[2], &canvas[3]}; }
    std::size_t Dots() const {
        std::size_t n = 0;
        for (const auto& c : canvas) {
            n += c.Count(CallKind::Circle);
        }
        return n;
    }
};

enum class Template { Alfa, Beta, Pbs, Apbs };

const std::string& textOf(const lvx::TemplateSet& t, Template which) {
    switch (which) {
    case Template::Alfa:
        return t.TplAlfa;
    case Template::Beta:
        return t.TplBeta;
    case Template::Pbs:
        return t.TplPbs;
    case Template::Apbs:
        break;
    }
    return t.TplApbs;
}

std::unique_ptr<lvx::MoleculeModel> loaded(Template which, RecordingHost& host) {
    auto m = newModel();
    lvx::StoreTemplates(m->Templates);
    m->Text.MolText = textOf(m->Templates, which);
    lvx::LoadMolecule(*m, host);
    return m;
}

struct TemplateCase {
    const char* name;
    Template which;
    int atoms;
    int alphaCarbons;
    int collected;
    int drawn;
    int box; // where every drawn dot lands
};

constexpr TemplateCase kTemplates[] = {
    {"alpha helix", Template::Alfa, 60, 12, 11, 10, 1},
    {"beta strand", Template::Beta, 30, 6, 5, 4, 0},
    {"parallel sheet", Template::Pbs, 98, 20, 19, 18, 0},
    {"antiparallel sheet", Template::Apbs, 105, 21, 20, 19, 0},
};

TEST(RamachandranPlot, PairsCollectedAndDrawnPerTemplate) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loaded(c.which, host);
        ASSERT_EQ(m->Atoms.AtomCount, c.atoms);
        Boxes boxes;
        const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        EXPECT_EQ(plot.PairCount, c.collected);
        EXPECT_EQ(boxes.Dots(), static_cast<std::size_t>(c.drawn));
    }
}

TEST(RamachandranPlot, HelixDotsFallInTheLowerLeftBoxAndSheetDotsInTheUpperLeft) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loaded(c.which, host);
        Boxes boxes;
        lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        for (int b = 0; b < 4; ++b) {
            const std::size_t expected = b == c.box ? static_cast<std::size_t>(c.drawn) : 0;
            EXPECT_EQ(boxes.canvas[static_cast<std::size_t>(b)].Count(CallKind::Circle), expected)
                << "box " << b;
        }
    }
}

TEST(RamachandranPlot, DotsAreSmallYellowDiscsInTheMiddleHalf) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loaded(c.which, host);
        Boxes boxes;
        lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        const RecordingCanvas& box = boxes.canvas[static_cast<std::size_t>(c.box)];
        EXPECT_EQ(box.FillColour(), lvx::rgbColour(255, 255, 0));
        for (const DrawCall& dot : box.Only(CallKind::Circle)) {
            EXPECT_EQ(dot.Radius, 1.0);
            EXPECT_EQ(dot.Colour, lvx::rgbColour(255, 255, 0));
            ASSERT_TRUE(dot.Fill.has_value());
            EXPECT_EQ(*dot.Fill, lvx::rgbColour(255, 255, 0));
            EXPECT_GE(dot.X1, kBoxWidth / 4.0 - 1e-4);
            EXPECT_LE(dot.X1, 3.0 * kBoxWidth / 4.0 + 1e-4);
            EXPECT_GE(dot.Y1, kBoxHeight / 4.0 - 1e-4);
            EXPECT_LE(dot.Y1, 3.0 * kBoxHeight / 4.0 + 1e-4);
        }
    }
}

TEST(RamachandranPlot, SignsFollowTheStructure) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loaded(c.which, host);
        Boxes boxes;
        const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        for (int k = 1; k <= plot.PairCount; ++k) {
            const auto i = static_cast<std::size_t>(k);
            EXPECT_LE(plot.PhiList[i], 0.0);
            if (c.which == Template::Alfa) {
                EXPECT_LE(plot.PsiList[i], 0.0);
            } else {
                EXPECT_GE(plot.PsiList[i], 0.0);
            }
        }
    }
}

TEST(RamachandranPlot, HelixAnglesAreThoseOfTheBuiltInHelix) {
    RecordingHost host;
    auto m = loaded(Template::Alfa, host);
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    // Every residue but the last, whose psi reads past the chain: near the
    // classic -57 and -47 of the right-handed alpha helix.
    for (int k = 1; k < plot.PairCount; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(plot.PhiList[static_cast<std::size_t>(k)], -57.0, 8.0);
        EXPECT_NEAR(plot.PsiList[static_cast<std::size_t>(k)], -47.0, 12.0);
    }
}

TEST(RamachandranPlot, TheLastPairCountsInTheRangesButIsNotDrawn) {
    RecordingHost host;
    auto m = loaded(Template::Beta, host);
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    double phiMax = -10000.0, phiMin = 10000.0, psiMax = -10000.0, psiMin = 10000.0;
    for (int k = 1; k <= plot.PairCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        phiMax = std::max(phiMax, plot.PhiList[i]);
        phiMin = std::min(phiMin, plot.PhiList[i]);
        psiMax = std::max(psiMax, plot.PsiList[i]);
        psiMin = std::min(psiMin, plot.PsiList[i]);
    }
    EXPECT_EQ(plot.PhiMax, phiMax);
    EXPECT_EQ(plot.PhiMin, phiMin);
    EXPECT_EQ(plot.PsiMax, psiMax);
    EXPECT_EQ(plot.PsiMin, psiMin);
    EXPECT_EQ(plot.PlotRange, std::max({0.0, phiMax - phiMin, psiMax - psiMin}));
    EXPECT_EQ(plot.PhiMid, phiMin + (phiMax - phiMin) / 2.0);
    EXPECT_EQ(boxes.Dots(), static_cast<std::size_t>(plot.PairCount - 1));
}

TEST(RamachandranPlot, WorkPointsEndOnTheLastResiduesPsiAtoms) {
    RecordingHost host;
    auto m = loaded(Template::Beta, host);
    Boxes boxes;
    lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    const int lastCa = 27; // residues of five records, CA second
    EXPECT_EQ(m->Pick.PickAtom4, lastCa);
    EXPECT_EQ(m->Pick.WorkPt1.X, m->Atoms.ModelX[lastCa - 1]);
    EXPECT_EQ(m->Pick.WorkPt2.X, m->Atoms.ModelX[lastCa]);
    EXPECT_EQ(m->Pick.WorkPt3.X, m->Atoms.ModelX[lastCa + 1]);
    EXPECT_EQ(m->Pick.WorkPt4.X, m->Atoms.ModelX[lastCa + 4]);
}

TEST(RamachandranPlot, EmptiesTheReadoutAndIgnoresTheView) {
    RecordingHost host;
    auto m = loaded(Template::Pbs, host);
    host.Readout = "01.46 Angs";
    Boxes first;
    lvx::DrawRamachandranPlot(*m, host, first.Areas());
    EXPECT_EQ(host.Readout, "");
    m->View.ZoomFactor = 3.0;
    m->View.ShiftXTotal = 40;
    m->View.RotAngle = 1.0;
    Boxes second;
    lvx::DrawRamachandranPlot(*m, host, second.Areas());
    for (std::size_t b = 0; b < 4; ++b) {
        const auto a = first.canvas[b].Only(CallKind::Circle);
        const auto z = second.canvas[b].Only(CallKind::Circle);
        ASSERT_EQ(a.size(), z.size());
        for (std::size_t k = 0; k < a.size(); ++k) {
            EXPECT_EQ(a[k].X1, z[k].X1);
            EXPECT_EQ(a[k].Y1, z[k].Y1);
        }
    }
}

TEST(RamachandranPlot, RepeatedPlotGivesTheSameDots) {
    RecordingHost host;
    auto m = loaded(Template::Apbs, host);
    Boxes first;
    Boxes second;
    const RamachandranPlot a = lvx::DrawRamachandranPlot(*m, host, first.Areas());
    const RamachandranPlot b = lvx::DrawRamachandranPlot(*m, host, second.Areas());
    EXPECT_EQ(a.PairCount, b.PairCount);
    EXPECT_EQ(a.PlotScale, b.PlotScale);
    for (std::size_t k = 0; k < 4; ++k) {
        const auto x = first.canvas[k].Only(CallKind::Circle);
        const auto y = second.canvas[k].Only(CallKind::Circle);
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_EQ(x[i].X1, y[i].X1);
            EXPECT_EQ(x[i].Y1, y[i].Y1);
        }
    }
}

struct BoxCase {
    double phi, psi;
    int box; // -1: none
};

TEST(RamachandranPlot, SignsChooseTheBoxInOrder) {
    constexpr BoxCase cases[] = {
        {-60.0, 130.0, 0}, {-60.0, -45.0, 1}, {60.0, -45.0, 2}, {60.0, 45.0, 3}, {-60.0, 0.0, -1},
        {0.0, 0.0, 2},     {60.0, 0.0, 2},    {0.0, 45.0, 3},   {0.0, -45.0, 2}, {-0.5, 1e-9, 0},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.phi) + ", " + std::to_string(c.psi));
        const auto box = lvx::RamachandranBoxOf(c.phi, c.psi);
        EXPECT_EQ(box.value_or(-1), c.box);
    }
}

RamachandranPlot spreadOf(double phiMin, double phiMax, double psiMin, double psiMax) {
    RamachandranPlot plot;
    plot.PhiMin = phiMin;
    plot.PhiMax = phiMax;
    plot.PsiMin = psiMin;
    plot.PsiMax = psiMax;
    lvx::ScalePhiPsiPairs(plot);
    return plot;
}

struct PlaceCase {
    const char* name;
    double phiMin, phiMax, psiMin, psiMax;
    double phi, psi;
    int width, height;
    double x, y;
};

TEST(RamachandranPlot, DotPlacement) {
    constexpr PlaceCase cases[] = {
        {"middle to the centre", -120, -100, 100, 110, -110, 105, 141, 139, 70.5, 69.5},
        {"smallest phi to a quarter", -120, -100, 100, 110, -120, 105, 141, 139, 35.25, 69.5},
        {"largest phi to three quarters", -120, -100, 100, 110, -100, 105, 141, 139, 105.75, 69.5},
        {"psi band of half the phi spread", -120, -100, 100, 110, -110, 110, 141, 139, 70.5,
         86.875},
        {"smallest psi to the top quarter", -60, -58, -50, -30, -59, -50, 141, 139, 70.5, 34.75},
        {"largest psi lower", -60, -58, -50, -30, -59, -30, 141, 139, 70.5, 104.25},
        {"even box", -10, 10, -10, 10, 10, -10, 100, 80, 75.0, 20.0},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const RamachandranPlot plot = spreadOf(c.phiMin, c.phiMax, c.psiMin, c.psiMax);
        const lvx::PlotDot dot = lvx::PlaceDot(plot, c.phi, c.psi, c.width, c.height);
        EXPECT_FLOAT_EQ(dot.X, static_cast<float>(c.x));
        EXPECT_FLOAT_EQ(dot.Y, static_cast<float>(c.y));
    }
}

TEST(RamachandranPlot, NoSpreadPutsDotsInTheMiddleWithoutDividingByZero) {
    const RamachandranPlot flat = spreadOf(-60.0, -60.0, -45.0, -45.0);
    EXPECT_EQ(flat.PlotRange, 0.0);
    EXPECT_EQ(flat.PlotScale, 0.0);
    const lvx::PlotDot dot = lvx::PlaceDot(flat, -60.0, -45.0, 141, 139);
    EXPECT_FLOAT_EQ(dot.X, 70.5f);
    EXPECT_FLOAT_EQ(dot.Y, 69.5f);

    const RamachandranPlot none = spreadOf(10000.0, -10000.0, 10000.0, -10000.0);
    EXPECT_EQ(none.PlotRange, 0.0);
    EXPECT_TRUE(std::isfinite(none.PlotScale));
}

// Residues of five records with every atom at the origin: every torsion is
// undefined and reads 0, so all pairs are alike.
void setChain(lvx::MoleculeModel& m, int residues) {
    const char* names[] = {"  N  ", "  CA ", "  C  ", "  O  ", "  CB "};
    m.Atoms.AtomCount = static_cast<std::int16_t>(residues * 5);
    for (int i = 1; i <= residues * 5; ++i) {
        m.Atoms.AtomName[static_cast<std::size_t>(i)] = names[(i - 1) % 5];
    }
}

TEST(RamachandranPlot, AlikePairsAreDrawnInTheMiddleOfTheirBox) {
    RecordingHost host;
    auto m = newModel();
    setChain(*m, 4);
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    EXPECT_EQ(plot.PairCount, 3);
    EXPECT_EQ(plot.PlotRange, 0.0);
    const auto dots = boxes.canvas[2].Only(CallKind::Circle);
    ASSERT_EQ(dots.size(), 2u);
    for (const DrawCall& dot : dots) {
        EXPECT_FLOAT_EQ(static_cast<float>(dot.X1), kBoxWidth / 2.0f);
        EXPECT_FLOAT_EQ(static_cast<float>(dot.Y1), kBoxHeight / 2.0f);
    }
}

TEST(RamachandranPlot, NoPairOrOnePairDrawsNothing) {
    for (int residues : {0, 1, 2}) {
        SCOPED_TRACE(residues);
        RecordingHost host;
        auto m = newModel();
        setChain(*m, residues);
        Boxes boxes;
        const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        EXPECT_EQ(plot.PairCount, residues > 0 ? residues - 1 : 0);
        EXPECT_EQ(boxes.Dots(), 0u);
        EXPECT_TRUE(std::isfinite(plot.PlotScale));
    }
}

TEST(RamachandranPlot, FirstResidueNeverGivesAPair) {
    RecordingHost host;
    auto m = newModel();
    setChain(*m, 1);
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    EXPECT_EQ(plot.PairCount, 0);
    EXPECT_EQ(m->Pick.PickAtom4, 2);
}

TEST(RamachandranPlot, PairsBeyondTheListsAreLeftOut) {
    RecordingHost host;
    auto m = newModel();
    setChain(*m, lvx::kMaxPhiPsiPairs + 11);
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    EXPECT_EQ(plot.PairCount, lvx::kMaxPhiPsiPairs);
    EXPECT_EQ(boxes.Dots(), static_cast<std::size_t>(lvx::kMaxPhiPsiPairs - 1));
    EXPECT_EQ(m->Pick.PickAtom4, (lvx::kMaxPhiPsiPairs + 11) * 5 - 3);
}

TEST(RamachandranPlot, ACarbonAtTheEndOfTheTableReadsTheOriginPastIt) {
    RecordingHost host;
    auto m = newModel();
    m->Atoms.AtomCount = static_cast<std::int16_t>(lvx::kAtomCapacity);
    const int ca = lvx::kAtomCapacity - 1;
    m->Atoms.AtomName[static_cast<std::size_t>(ca)] = "  CA ";
    m->Atoms.ModelX[lvx::kAtomCapacity] = 1.5;
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    EXPECT_EQ(plot.PairCount, 1);
    EXPECT_EQ(m->Pick.WorkPt4.X, 0.0);
    EXPECT_EQ(m->Pick.WorkPt3.X, 1.5);
}

} // namespace
