/*
 * Tests for drawing a Ramachandran plot. Template molecules are loaded and drawn into four
 * recording canvases, one per quadrant box. Each dot's pixel position is turned back into phi and
 * psi and checked against torsions measured straight from the atom coordinates. Other tests build
 * bare five-atom-per-residue chains by hand to check which pairs are collected, which are drawn,
 * and the limits of the pair lists and atom table. The rules for choosing a box, placing a dot and
 * setting box edges are each checked in isolation.
 */
#include "lorvane/ramachandran_plot.h"

#include "lorvane/geometry.h"
#include "lorvane/ramachandran_regions.h"

#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

using lvx::RamachandranPlot;
using lvx::test::CallKind;
using lvx::test::DrawCall;
using lvx::test::newModel;
using lvx::test::RecordingCanvas;
using lvx::test::RecordingHost;

// Selects which template text from the model's TemplateSet is loaded as the molecule.
enum class Template { Alfa, Beta, Pbs, Apbs };

// Apbs leaves the switch and falls to the final return, so that return also answers any value
// outside the four named ones.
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

// StoreTemplates must run first, because the molecule text is copied out of m->Templates, which it
// fills; only then can LoadMolecule parse MolText through the host.
std::unique_ptr<lvx::MoleculeModel> loaded(Template which, RecordingHost& host) {
    auto m = newModel();
    lvx::StoreTemplates(m->Templates);
    m->Text.MolText = textOf(m->Templates, which);
    lvx::LoadMolecule(*m, host);
    return m;
}

// The inner size of the window's quadrant boxes.
constexpr int kBoxWidth = 141;
constexpr int kBoxHeight = 139;

// Index order matches kEdges: 0 upper left, 1 lower left, 2 lower right, 3 upper right.
struct Boxes {
    std::array<RecordingCanvas, 4> canvas{
        RecordingCanvas(kBoxWidth, kBoxHeight), RecordingCanvas(kBoxWidth, kBoxHeight),
        RecordingCanvas(kBoxWidth, kBoxHeight), RecordingCanvas(kBoxWidth, kBoxHeight)};
    // The pointers aim into this object's own array, so they are only good while this Boxes lives
    // and stays where it is.
    std::array<lvx::Canvas*, 4> Areas() { return {&canvas[0], &canvas[1], &canvas[2], &canvas[3]}; }
    // Counts circles over all four boxes, whichever box they landed in.
    std::size_t Dots() const {
        std::size_t n = 0;
        for (const auto& c : canvas) {
            n += c.Count(CallKind::Circle);
        }
        return n;
    }
};

// The angles at the edges of each box, as the window's axes and degree marks
// show them: phi -180 | 0 | 180 from left to right, psi 180 | 0 | -180 from
// top to bottom.
struct BoxEdges {
    double phiLeft, phiRight, psiTop, psiBottom;
};
// Indexed by box number, the same numbering as Boxes::canvas and RamachandranBoxOf.
constexpr BoxEdges kEdges[4] = {
    {-180.0, 0.0, 180.0, 0.0},  // upper left
    {-180.0, 0.0, 0.0, -180.0}, // lower left
    {0.0, 180.0, 0.0, -180.0},  // lower right
    {0.0, 180.0, 180.0, 0.0},   // upper right
};

struct Angles {
    double phi, psi;
};

// The angles a dot of a box stands for, read back from its pixel position.
Angles readBack(int box, const DrawCall& dot) {
    // Linear map from pixels to degrees across the box's span. Example, box 1 with X1 = 70.5 and
    // Y1 = 69.5: phi = -180 + 70.5/141 * 180 = -90, and psi = 0 - 69.5/139 * 180 = -90.
    const BoxEdges& e = kEdges[box];
    return {e.phiLeft + dot.X1 / kBoxWidth * (e.phiRight - e.phiLeft),
            e.psiTop - dot.Y1 / kBoxHeight * (e.psiTop - e.psiBottom)};
}

// Strips spaces at both ends only, so "  CA " becomes "CA". A name of nothing but spaces gives the
// empty string.
std::string trimmed(const std::string& name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

// phi and psi of every residue whose C before and N after are bonded to it,
// measured on the atoms found by name, in chain order.
std::vector<Angles> residueTorsions(const lvx::MoleculeModel& m) {
    struct Backbone {
        int n = 0, ca = 0, c = 0;
    };
    const lvx::AtomTable& at = m.Atoms;
    std::vector<Backbone> residues;
    for (int i = 1; i <= at.AtomCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // At i = 1 the empty() test short-circuits, so ResNum[0] is never compared.
        if (residues.empty() || at.ResNum[k] != at.ResNum[k - 1]) {
            residues.emplace_back();
        }
        const std::string name = trimmed(at.AtomName[k]);
        Backbone& r = residues.back();
        if (name == "N") {
            r.n = i;
        } else if (name == "CA") {
            r.ca = i;
        } else if (name == "C") {
            r.c = i;
        }
    }
    // Builds an atom's model coordinates; the view's zoom, shift and rotation are not applied.
    auto point = [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        return lvx::Point3{at.ModelX[k], at.ModelY[k], at.ModelZ[k]};
    };
    // Links are judged by distance, 1.9, not by the bond list, so this check does not depend on
    // the plot's own Bonded flags. A missing atom (index 0) never counts as bonded.
    auto bonded = [&](int a, int b) {
        return a > 0 && b > 0 && lvx::geom::distance(point(a), point(b)) < 1.9;
    };
    std::vector<Angles> torsions;
    // Starts at the second residue and stops before the last, so the chain's ends never yield
    // angles. phi runs C(before)-N-CA-C and psi runs N-CA-C-N(after).
    for (std::size_t r = 1; r + 1 < residues.size(); ++r) {
        const Backbone& before = residues[r - 1];
        const Backbone& here = residues[r];
        const Backbone& after = residues[r + 1];
        if (bonded(before.c, here.n) && bonded(here.c, after.n)) {
            torsions.push_back({lvx::geom::torsionDeg(point(before.c), point(here.n),
                                                      point(here.ca), point(here.c)),
                                lvx::geom::torsionDeg(point(here.n), point(here.ca), point(here.c),
                                                      point(after.n))});
        }
    }
    return torsions;
}

// atoms is the expected AtomCount and collected the expected PairCount. box indexes Boxes::canvas.
struct TemplateCase {
    const char* name;
    Template which;
    int atoms;
    int collected;
    // Residues with a bonded residue on both sides: the first and last of
    // each strand have none before or after them.
    int drawn;
    int box; // where every drawn dot lands
};

// collected minus drawn gives the pairs left out: 1, 1, 5 and 5, the same as the notDrawn lists of
// the gap test. The helix lands in box 1 (phi and psi below zero); every sheet lands in box 0.
constexpr TemplateCase kTemplates[] = {
    {"alpha helix", Template::Alfa, 60, 11, 10, 1},
    {"beta strand", Template::Beta, 30, 5, 4, 0},
    {"parallel sheet, three strands", Template::Pbs, 98, 19, 14, 0},
    {"antiparallel sheet, three strands", Template::Apbs, 105, 20, 15, 0},
};

// Dots are compared in order against the independently measured torsions, so the plot must draw in
// chain order.
TEST(RamachandranPlot, DotsStandAtTheAnglesMeasuredOnTheAtoms) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loaded(c.which, host);
        ASSERT_EQ(m->Atoms.AtomCount, c.atoms);
        Boxes boxes;
        const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        EXPECT_EQ(plot.PairCount, c.collected);
        const std::vector<Angles> expected = residueTorsions(*m);
        ASSERT_EQ(expected.size(), static_cast<std::size_t>(c.drawn));
        // All dots sit in one box, since the total over four boxes equals the count in c.box.
        ASSERT_EQ(boxes.Dots(), expected.size());
        const auto dots = boxes.canvas[static_cast<std::size_t>(c.box)].Only(CallKind::Circle);
        ASSERT_EQ(dots.size(), expected.size());
        for (std::size_t k = 0; k < dots.size(); ++k) {
            SCOPED_TRACE(k);
            const Angles shown = readBack(c.box, dots[k]);
            // 2 degrees is a little over one pixel in either axis: 180/141 ≈ 1.28 degrees per
            // pixel for phi and 180/139 ≈ 1.29 for psi.
            EXPECT_NEAR(shown.phi, expected[k].phi, 2.0);
            EXPECT_NEAR(shown.psi, expected[k].psi, 2.0);
        }
    }
}

TEST(RamachandranPlot, HelixDotsLieInTheAllowedRegionAroundTheClassicHelix) {
    RecordingHost host;
    auto m = loaded(Template::Alfa, host);
    Boxes boxes;
    lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    const auto dots = boxes.canvas[1].Only(CallKind::Circle);
    // The 10 matches the helix's drawn count in kTemplates.
    ASSERT_EQ(dots.size(), 10u);
    Angles mean{0.0, 0.0};
    for (const DrawCall& dot : dots) {
        const Angles a = readBack(1, dot);
        EXPECT_EQ(lvx::ClassifyPhiPsi(a.phi, a.psi), lvx::RamachandranRegion::Allowed)
            << a.phi << ", " << a.psi;
        // Each term is divided by the fixed count of 10 asserted above, so the sum is the mean.
        mean.phi += a.phi / 10.0;
        mean.psi += a.psi / 10.0;
    }
    EXPECT_NEAR(mean.phi, -57.0, 2.0);
    EXPECT_NEAR(mean.psi, -48.0, 2.0);
}

TEST(RamachandranPlot, DotsAreYellowDiscsWithADarkRing) {
    for (const TemplateCase& c : kTemplates) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loaded(c.which, host);
        Boxes boxes;
        lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        const RecordingCanvas& box = boxes.canvas[static_cast<std::size_t>(c.box)];
        // The box's fill colour is checked as well as each dot's fill.
        EXPECT_EQ(box.FillColour(), lvx::rgbColour(255, 255, 0));
        for (const DrawCall& dot : box.Only(CallKind::Circle)) {
            EXPECT_EQ(dot.Radius, 2.0);
            EXPECT_EQ(dot.Width, 1);
            EXPECT_EQ(dot.Colour, lvx::rgbColour(0, 0, 40));
            ASSERT_TRUE(dot.Fill.has_value());
            EXPECT_EQ(*dot.Fill, lvx::rgbColour(255, 255, 0));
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
        // PhiList and PsiList are 1-based up to PairCount, and they include pairs that were
        // collected but not drawn.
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

// Pair numbers count from 1. The last pair of every template (11, 5, 19, 20) is not drawn, because
// its psi reaches past the end of the chain.
TEST(RamachandranPlot, PairsAcrossAGapOrPastTheEndAreCollectedButNotDrawn) {
    struct GapCase {
        const char* name;
        Template which;
        std::vector<int> notDrawn; // pairs whose atoms are not one bonded backbone
    };
    // The strands of the sheets: 48-53, 70-75, 110-116 (parallel) and
    // 113-118, 139-145, 152-158 (antiparallel); a pair at a strand's end
    // reaches into the next strand.
    const GapCase cases[] = {
        {"alpha helix", Template::Alfa, {11}},
        {"beta strand", Template::Beta, {5}},
        {"parallel sheet", Template::Pbs, {6, 7, 12, 13, 19}},
        {"antiparallel sheet", Template::Apbs, {6, 7, 13, 14, 20}},
    };
    for (const GapCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = loaded(c.which, host);
        Boxes boxes;
        const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        std::vector<int> notBonded;
        for (int k = 1; k <= plot.PairCount; ++k) {
            if (!plot.Bonded[static_cast<std::size_t>(k)]) {
                notBonded.push_back(k);
            }
        }
        EXPECT_EQ(notBonded, c.notDrawn);
        // Example, parallel sheet: 19 collected minus 5 not bonded leaves 14 dots, the drawn count
        // in kTemplates.
        EXPECT_EQ(boxes.Dots(), static_cast<std::size_t>(plot.PairCount) - c.notDrawn.size());
    }
}

// The beta template has 30 atoms in six residues, so the last CA is 5*5 + 2 = 27. The work points
// are taken at CA-1, CA, CA+1 and CA+4, where CA+4 is where the next residue's N would stand; for
// this last residue that is index 31, one past the last atom.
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

// Any readout text is cleared by drawing. Dots come from model coordinates, so changing zoom,
// shift and rotation between the two draws must not move them.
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

// A second draw on the same model gives the same pair count and the same positions, so nothing
// carried over from the first call changes placement.
TEST(RamachandranPlot, RepeatedPlotGivesTheSameDots) {
    RecordingHost host;
    auto m = loaded(Template::Apbs, host);
    Boxes first;
    Boxes second;
    const RamachandranPlot a = lvx::DrawRamachandranPlot(*m, host, first.Areas());
    const RamachandranPlot b = lvx::DrawRamachandranPlot(*m, host, second.Areas());
    EXPECT_EQ(a.PairCount, b.PairCount);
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

// box -1 means RamachandranBoxOf returns no box.
struct BoxCase {
    double phi, psi;
    int box; // -1: none
};

// The cases show the rules. phi < 0 with psi > 0 gives box 0, and with psi < 0 box 1. phi >= 0
// with psi <= 0 gives box 2, and with psi > 0 box 3. phi < 0 with psi exactly 0 gives no box,
// while a psi as small as 1e-9 already counts as positive.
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

// Pixels of a 141 x 139 box, worked out from the axes: 141/180 pixel per
// degree of phi, 139/180 per degree of psi, counted from the box's left and
// top edges.
TEST(RamachandranPlot, DotsStandWhereTheAxesPutTheirAngles) {
    struct PlaceCase {
        const char* name;
        double phi, psi;
        int box;
        double x, y;
    };
    // Worked example, right-handed helix in box 1: x = (-57 + 180) * 141/180 = 96.35, and y = (0 -
    // (-47)) * 139/180 ≈ 36.294. Parallel sheet in box 0: x = 61 * 141/180 ≈ 47.783 and y = (180 -
    // 113) * 139/180 ≈ 51.739.
    constexpr PlaceCase cases[] = {
        {"upper left corner of the plane", -180, 180, 0, 0.0, 0.0},
        {"lower left corner of the plane", -180, -180, 1, 0.0, 139.0},
        {"lower right corner of the plane", 180, -180, 2, 141.0, 139.0},
        {"upper right corner of the plane", 180, 180, 3, 141.0, 0.0},
        {"middle of the upper left box", -90, 90, 0, 70.5, 69.5},
        {"middle of the lower right box", 90, -90, 2, 70.5, 69.5},
        {"origin, on both axes", 0, 0, 2, 0.0, 0.0},
        {"phi axis, upper half", 0, 90, 3, 0.0, 69.5},
        {"phi axis, lower half", 0, -90, 2, 0.0, 69.5},
        {"psi axis, right half", 90, 0, 2, 70.5, 0.0},
        {"psi 180 at the top of the upper left box", -90, 180, 0, 70.5, 0.0},
        {"psi -180 at the bottom of the lower left box", -90, -180, 1, 70.5, 139.0},
        {"psi next to the axis in the upper left box", -90, 1e-6, 0, 70.5, 139.0},
        {"psi next to the axis in the lower left box", -90, -1e-6, 1, 70.5, 0.0},
        {"right-handed helix", -57, -47, 1, 96.35, 36.2944},
        {"parallel sheet", -119, 113, 0, 47.7833, 51.7389},
        {"left-handed helix", 57, 47, 3, 44.65, 102.7056},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto box = lvx::RamachandranBoxOf(c.phi, c.psi);
        ASSERT_EQ(box.value_or(-1), c.box);
        const lvx::PlotDot dot = lvx::PlaceDot(*box, c.phi, c.psi, kBoxWidth, kBoxHeight);
        EXPECT_NEAR(dot.X, c.x, 1e-3);
        EXPECT_NEAR(dot.Y, c.y, 1e-3);
    }
}

// The edges of each box, and the region map drawn under it: a dot must stand
// on the map cell computed for its angles.
TEST(RamachandranPlot, BoxesSpanTheQuadrantsOfTheirMaps) {
    struct BoxEdgesCase {
        int box;
        lvx::RamachandranQuadrant edges;
        int map; // -1: no map
    };
    // Boxes 0, 1 and 3 share their edges with region maps 0, 1 and 2; the lower right box 2 has no
    // map to match.
    constexpr BoxEdgesCase cases[] = {
        {0, {-180.0, 0.0, 0.0, 180.0}, 0},
        {1, {-180.0, 0.0, -180.0, 0.0}, 1},
        {2, {0.0, 180.0, -180.0, 0.0}, -1},
        {3, {0.0, 180.0, 0.0, 180.0}, 2},
    };
    for (const BoxEdgesCase& c : cases) {
        SCOPED_TRACE(c.box);
        const lvx::RamachandranQuadrant edges = lvx::RamachandranBoxAngles(c.box);
        EXPECT_EQ(edges.PhiMin, c.edges.PhiMin);
        EXPECT_EQ(edges.PhiMax, c.edges.PhiMax);
        EXPECT_EQ(edges.PsiMin, c.edges.PsiMin);
        EXPECT_EQ(edges.PsiMax, c.edges.PsiMax);
        if (c.map >= 0) {
            const lvx::RamachandranQuadrant& map =
                lvx::kRegionMapQuadrants[static_cast<std::size_t>(c.map)];
            EXPECT_EQ(edges.PhiMin, map.PhiMin);
            EXPECT_EQ(edges.PhiMax, map.PhiMax);
            EXPECT_EQ(edges.PsiMin, map.PsiMin);
            EXPECT_EQ(edges.PsiMax, map.PsiMax);
        }
    }
}

// Residues of five records N, CA, C, O, CB with every atom at the origin:
// every torsion is undefined and reads 0, so each drawn pair goes to the
// corner of the lower right box.
void setChain(lvx::MoleculeModel& m, int residues) {
    const char* names[] = {"  N  ", "  CA ", "  C  ", "  O  ", "  CB "};
    m.Atoms.AtomCount = static_cast<std::int16_t>(residues * 5);
    for (int i = 1; i <= residues * 5; ++i) {
        m.Atoms.AtomName[static_cast<std::size_t>(i)] = names[(i - 1) % 5];
    }
}

// BondCount is raised before the store, so bonds are kept from index 1 upward.
void addBond(lvx::MoleculeModel& m, int a, int b) {
    lvx::BondList& bonds = m.Bonds;
    bonds.BondCount = static_cast<std::int16_t>(bonds.BondCount + 1);
    bonds.BondA[static_cast<std::size_t>(bonds.BondCount)] = static_cast<std::int16_t>(a);
    bonds.BondB[static_cast<std::size_t>(bonds.BondCount)] = static_cast<std::int16_t>(b);
}

// The backbone bonds of the chain, but for the links named.
void bondChain(lvx::MoleculeModel& m, int residues, const std::vector<std::pair<int, int>>& gaps) {
    auto add = [&](int a, int b) {
        for (const auto& gap : gaps) {
            if ((gap.first == a && gap.second == b) || (gap.first == b && gap.second == a)) {
                return;
            }
        }
        addBond(m, a, b);
    };
    for (int r = 0; r < residues; ++r) {
        const int n = 5 * r + 1;
        // The CA is written first so that the plot has to accept a link whichever end is listed as
        // BondA.
        add(n + 1, n); // CA-N, in either order
        add(n + 1, n + 2);
        add(n + 2, n + 3);
        // CA-CB is added but plays no part in phi or psi.
        add(n + 1, n + 4);
        if (r + 1 < residues) {
            // Links C of residue r (5r + 3) to N of residue r + 1 (5r + 6).
            add(n + 2, n + 5); // the peptide bond
        }
    }
}

TEST(RamachandranPlot, APairIsDrawnOnlyWhenAllFourOfItsLinksAreBonds) {
    struct LinkCase {
        const char* name;
        // When bonded is false, bondChain is skipped and BondCount keeps the value newModel gave
        // it.
        bool bonded; // false: no bond list at all
        std::vector<std::pair<int, int>> gaps;
        std::vector<bool> drawn; // pairs 1 to 4 of five residues
    };
    // Residue r (from 0) has N at 5r + 1, CA 5r + 2, C 5r + 3.
    const LinkCase cases[] = {
        {"all bonded", true, {}, {true, true, true, false}},
        {"no peptide bond between residues 2 and 3", true, {{13, 16}}, {true, false, false, false}},
        {"no N-CA bond in residue 3", true, {{16, 17}}, {true, true, false, false}},
        {"no CA-C bond in residue 1", true, {{7, 8}}, {false, true, true, false}},
        {"no bonds at all", false, {}, {false, false, false, false}},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHost host;
        auto m = newModel();
        setChain(*m, 5);
        if (c.bonded) {
            bondChain(*m, 5, c.gaps);
        }
        Boxes boxes;
        const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        ASSERT_EQ(plot.PairCount, 4);
        std::size_t drawn = 0;
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(plot.Bonded[static_cast<std::size_t>(k)],
                      c.drawn[static_cast<std::size_t>(k - 1)]);
            drawn += c.drawn[static_cast<std::size_t>(k - 1)] ? 1 : 0;
        }
        // All atoms sit at one point, so every torsion reads 0; box 2 is chosen and the dot lands
        // at its origin (0, 0).
        EXPECT_EQ(boxes.canvas[2].Count(CallKind::Circle), drawn);
        for (const DrawCall& dot : boxes.canvas[2].Only(CallKind::Circle)) {
            EXPECT_EQ(dot.X1, 0.0);
            EXPECT_EQ(dot.Y1, 0.0);
        }
    }
}

// Two residues give one pair, but it is the chain's last, so it is never drawn. Zero residues give
// no pair.
TEST(RamachandranPlot, NoPairOrOnePairDrawsNothing) {
    for (int residues : {0, 1, 2}) {
        SCOPED_TRACE(residues);
        RecordingHost host;
        auto m = newModel();
        setChain(*m, residues);
        bondChain(*m, residues, {});
        Boxes boxes;
        const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
        EXPECT_EQ(plot.PairCount, residues > 0 ? residues - 1 : 0);
        EXPECT_EQ(boxes.Dots(), 0u);
    }
}

// With no bonds at all, the single residue still sets PickAtom4 to its CA at index 2, though no
// pair is collected.
TEST(RamachandranPlot, FirstResidueNeverGivesAPair) {
    RecordingHost host;
    auto m = newModel();
    setChain(*m, 1);
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    EXPECT_EQ(plot.PairCount, 0);
    EXPECT_EQ(m->Pick.PickAtom4, 2);
}

// The chain is 11 residues longer than the lists hold, so PairCount stops at the cap. Every kept
// pair is drawn because the unbonded last pair falls beyond the cap. PickAtom4 still reaches the
// last residue's CA at 5 * residues - 3, so the scan runs past the cap.
TEST(RamachandranPlot, PairsBeyondTheListsAreLeftOut) {
    RecordingHost host;
    auto m = newModel();
    const int residues = lvx::kMaxPhiPsiPairs + 11;
    setChain(*m, residues);
    bondChain(*m, residues, {});
    Boxes boxes;
    const RamachandranPlot plot = lvx::DrawRamachandranPlot(*m, host, boxes.Areas());
    EXPECT_EQ(plot.PairCount, lvx::kMaxPhiPsiPairs);
    EXPECT_EQ(boxes.Dots(), static_cast<std::size_t>(lvx::kMaxPhiPsiPairs));
    EXPECT_EQ(m->Pick.PickAtom4, residues * 5 - 3);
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
    EXPECT_FALSE(plot.Bonded[1]);
    EXPECT_EQ(m->Pick.WorkPt4.X, 0.0);
    EXPECT_EQ(m->Pick.WorkPt3.X, 1.5);
}

} // namespace
