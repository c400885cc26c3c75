#include "lorvane/parse.h"
#include "lorvane/perception.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using lvx::test::newModel;
using lvx::test::RecordingHost;

struct Atom {
    const char* name; // five-character name field
    double x, y, z;
};

// Puts atoms straight into the table, as a parse would, with view = model.
void setAtoms(lvx::MoleculeModel& m, std::initializer_list<Atom> atoms) {
    std::int16_t k = 0;
    for (const Atom& a : atoms) {
        ++k;
        m.Atoms.AtomName[k] = a.name;
        m.Atoms.ModelX[k] = m.Atoms.ViewX[k] = a.x;
        m.Atoms.ModelY[k] = m.Atoms.ViewY[k] = a.y;
        m.Atoms.ModelZ[k] = m.Atoms.ViewZ[k] = a.z;
        m.Atoms.RecordMap[k] = k;
    }
    m.Atoms.AtomCount = k;
}

int bondsBetweenTwoAtoms(double distance) {
    auto m = newModel();
    RecordingHost host;
    setAtoms(*m, {{"  C  ", 0.0, 0.0, 0.0}, {"  C  ", distance, 0.0, 0.0}});
    lvx::FindBonds(*m, host);
    return m->Bonds.BondCount;
}

TEST(FindBonds, DistanceExactlyAtThresholdIsABond) {
    EXPECT_EQ(bondsBetweenTwoAtoms(1.85), 1);
}

TEST(FindBonds, WindowEdgesAreComparedInSinglePrecision) {
    const struct {
        double distance;
        int bonds;
    } cases[] = {
        {0.0, 0},          {1e-46, 0},     {1e-30, 1}, {1.64, 1},
        {1.8500000834, 1}, {1.8500001, 0}, {1.851, 0}, {-1.85, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(bondsBetweenTwoAtoms(c.distance), c.bonds);
    }
}

TEST(FindBonds, PairsHaveTheHigherAtomFirstInTestOrder) {
    auto m = newModel();
    RecordingHost host;
    setAtoms(*m, {{"  C  ", 0.0, 0.0, 0.0},
                  {"  C  ", 1.5, 0.0, 0.0},
                  {"  C  ", 3.0, 0.0, 0.0},
                  {"  C  ", 0.75, 1.0, 0.0}});
    lvx::FindBonds(*m, host);
    const struct { std::int16_t a, b; } expected[] = {{2, 1}, {3, 2}, {4, 1}, {4, 2}};
    ASSERT_EQ(m->Bonds.BondCount, 4);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->Bonds.BondA[k], expected[k - 1].a);
        EXPECT_EQ(m->Bonds.BondB[k], expected[k - 1].b);
        EXPECT_EQ(m->Bonds.BondSeq[k], k);
    }
}

TEST(FindBonds, NoAtomsOrOneAtomMeasuresNothing) {
    for (int atoms = 0; atoms <= 1; ++atoms) {
        SCOPED_TRACE(atoms);
        auto m = newModel();
        RecordingHost host;
        m->Atoms.AtomCount = static_cast<std::int16_t>(atoms);
        m->Pick.WorkPt2 = {7.0, 8.0, 9.0};
        lvx::FindBonds(*m, host);
        lvx::FindHBonds(*m, host);
        EXPECT_EQ(m->Bonds.BondCount, 0);
        EXPECT_EQ(m->HBonds.HBondCount, 0);
        EXPECT_EQ(host.SetReadoutCalls, 0);
        EXPECT_EQ(host.Readout, "previous readout");
        EXPECT_EQ(m->Pick.WorkPt2.X, 7.0);
    }
}

TEST(FindBonds, TwoAtomsEmptyTheReadout) {
    auto m = newModel();
    RecordingHost host;
    setAtoms(*m, {{"  C  ", 0.0, 0.0, 0.0}, {"  C  ", 5.0, 0.0, 0.0}});
    lvx::FindBonds(*m, host);
    EXPECT_EQ(host.Readout, "");
}

TEST(FindBonds, LastDistanceIsZeroWhenTheLastPairWasABond) {
    auto m = newModel();
    RecordingHost host;
    setAtoms(*m, {{"  C  ", 0.0, 0.0, 0.0}, {"  C  ", 5.0, 0.0, 0.0}, {"  C  ", 5.0, 1.2, 0.0}});
    lvx::FindBonds(*m, host);
    EXPECT_EQ(m->Measure.LastDistance, 0.0);
    setAtoms(*m, {{"  C  ", 0.0, 0.0, 0.0}, {"  C  ", 0.0, 1.2, 0.0}, {"  C  ", 5.0, 1.2, 0.0}});
    lvx::FindBonds(*m, host);
    EXPECT_DOUBLE_EQ(m->Measure.LastDistance, 5.0);
}

TEST(FindBonds, AFullListKeepsItsFirstPairsAndNeverOverflows) {
    auto m = newModel();
    RecordingHost host;
    // 300 atoms within 1.85 A of each other: 44850 pairs, more than the list holds.
    m->Atoms.AtomCount = 300;
    for (int k = 1; k <= 300; ++k) {
        m->Atoms.ModelX[k] = 0.001 * k;
        m->Atoms.RecordMap[k] = static_cast<std::int16_t>(k);
    }
    lvx::FindBonds(*m, host);
    EXPECT_EQ(m->Bonds.BondCount, lvx::kAtomCapacity);
    EXPECT_EQ(m->Bonds.BondSeq[lvx::kAtomCapacity], lvx::kAtomCapacity);
    EXPECT_EQ(m->Bonds.BondA[1], 2);
    EXPECT_EQ(m->Bonds.BondB[1], 1);
}

TEST(LoadMolecule, LeavesTheLastTestedPairInThePickState) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = std::string(lvx::TplGeneric);
    lvx::LoadMolecule(*m, host);
    const auto& at = m->Atoms;
    EXPECT_EQ(m->Pick.PickAtom1, 10);
    EXPECT_EQ(m->Pick.PickAtom2, 2); // the parse's own last step
    EXPECT_EQ(m->Pick.WorkPt1.X, at.ViewX[10]);
    EXPECT_EQ(m->Pick.WorkPt1.Z, at.ViewZ[10]);
    EXPECT_EQ(m->Pick.WorkPt2.X, at.ViewX[9]);
    EXPECT_EQ(m->Pick.WorkPt2.Y, at.ViewY[9]);
}

TEST(LoadMolecule, LastDistanceIsTheLastHydrogenBondCandidates) {
    // Bond perception ends on a pair 10.4 A apart; the hydrogen-bond search
    // then measures its one N-O candidate, a hydrogen bond, and keeps it.
    std::string text;
    lvx::test::appendRecord(text, lvx::test::atomRecord(1, "N", "ALA", 1, 0.0, 0.0, 0.0));
    lvx::test::appendRecord(text, lvx::test::atomRecord(2, "C", "ALA", 1, 10.0, 0.0, 0.0));
    lvx::test::appendRecord(text, lvx::test::atomRecord(3, "O", "ALA", 1, 0.0, 0.0, 2.9));
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    EXPECT_EQ(m->Bonds.BondCount, 0);
    ASSERT_EQ(m->HBonds.HBondCount, 1);
    EXPECT_DOUBLE_EQ(m->Measure.LastDistance, 2.9);
}

TEST(FindHBonds, LeavesItsLastTestedPairInThePickState) {
    auto m = newModel();
    RecordingHost host;
    setAtoms(*m, {{"  N  ", 0.0, 0.0, 0.0}, {"  C  ", 2.0, 0.0, 0.0}, {"  C  ", 4.0, 0.0, 0.0}});
    lvx::FindHBonds(*m, host);
    EXPECT_EQ(m->Pick.PickAtom1, 3);
    EXPECT_EQ(m->Pick.PickAtom2, 2);
    EXPECT_EQ(m->Pick.WorkPt2.X, 2.0);
}

struct HBondCase {
    const char* name1;
    const char* name2;
    std::int16_t dnaRule;
    double distance;
    int hbonds;
};

TEST(FindHBonds, WindowsAndNamingRules) {
    const HBondCase cases[] = {
        // protein rule: any N with any O, 2.7 < d <= 3.1
        {"  N  ", "  O  ", 0, 2.7, 0},
        {"  N  ", "  O  ", 0, 2.7000001, 0}, // rounds to the single 2.7
        {"  N  ", "  O  ", 0, 2.7000003, 1},
        {"  N  ", "  O  ", 0, 2.9, 1},
        {"  N  ", "  O  ", 0, 3.1, 1},
        {"  N  ", "  O  ", 0, 3.1000001, 0},
        {"  O  ", "  N  ", 0, 2.9, 1},
        {"  N7 ", "  O6 ", 0, 2.9, 1},
        {"  NZ ", "  OG1", 0, 2.9, 1},
        {"  N  ", "  N  ", 0, 2.9, 0},
        {"  O  ", "  O  ", 0, 2.9, 0},
        {"  n  ", "  o  ", 0, 2.9, 0},
        {"  C  ", "  O  ", 0, 2.9, 0},
        // base-pair rule: four code pairs, 2.0 < d <= 3.3
        {"  N6 ", "  O4 ", 1, 2.0, 0},
        {"  N6 ", "  O4 ", 1, 3.3, 1},
        {"  N6 ", "  O4 ", 1, 3.3000001, 0},
        {"  O4 ", "  N6 ", 1, 2.9, 1},
        {"  N1 ", "  N3 ", 1, 2.35, 1},
        {"  O6 ", "  N4 ", 1, 2.9, 1},
        {"  N2 ", "  O2 ", 1, 2.9, 1},
        {"  N7 ", "  O6 ", 1, 2.9, 0},
        {"  N  ", "  O  ", 1, 2.9, 0},
        {"  O4*", "  N6 ", 1, 2.9, 1},
        {"  O2P", "  N2 ", 1, 2.9, 1},
        {"  N1 ", "  N1 ", 1, 2.9, 0},
        // neither rule applies to other flag values
        {"  N  ", "  O  ", 2, 2.9, 0},
        {"  N6 ", "  O4 ", 2, 2.9, 0},
    };
    for (const HBondCase& c : cases) {
        SCOPED_TRACE(std::string(c.name1) + "/" + c.name2 + " rule " + std::to_string(c.dnaRule) +
                     " d " + std::to_string(c.distance));
        auto m = newModel();
        RecordingHost host;
        setAtoms(*m, {{c.name1, 0.0, 0.0, 0.0}, {c.name2, 0.0, 0.0, c.distance}});
        m->Flags.DnaRule = c.dnaRule;
        lvx::FindHBonds(*m, host);
        ASSERT_EQ(m->HBonds.HBondCount, c.hbonds);
        if (c.hbonds == 1) {
            EXPECT_EQ(m->HBonds.HBondA[1], 2);
            EXPECT_EQ(m->HBonds.HBondB[1], 1);
        }
    }
}

TEST(FindHBonds, UsesTheViewCoordinates) {
    auto m = newModel();
    RecordingHost host;
    setAtoms(*m, {{"  N  ", 0.0, 0.0, 0.0}, {"  O  ", 0.0, 0.0, 9.0}});
    m->Atoms.ViewZ[2] = 2.9;
    lvx::FindHBonds(*m, host);
    EXPECT_EQ(m->HBonds.HBondCount, 1);
}

TEST(FindHBonds, MeasuresOnlyCandidates) {
    auto m = newModel();
    RecordingHost host;
    setAtoms(*m, {{"  C  ", 0.0, 0.0, 0.0}, {"  C  ", 0.0, 0.0, 2.9}, {"  N  ", 0.0, 0.0, 6.0}});
    m->Measure.LastDistance = 42.0;
    lvx::FindHBonds(*m, host);
    EXPECT_EQ(host.SetReadoutCalls, 0);
    EXPECT_EQ(m->Measure.LastDistance, 42.0);
}

TEST(AddBond, StoresThePickedPairThroughTheRecordMap) {
    auto m = newModel();
    m->Atoms.RecordMap[5] = 5;
    m->Atoms.RecordMap[3] = 3;
    m->Pick.PickAtom1 = 5;
    m->Pick.PickAtom2 = 3;
    lvx::AddBond(*m);
    lvx::AddHBond(*m);
    EXPECT_EQ(m->Bonds.BondCount, 1);
    EXPECT_EQ(m->Bonds.BondSeq[1], 1);
    EXPECT_EQ(m->Bonds.BondA[1], 5);
    EXPECT_EQ(m->Bonds.BondB[1], 3);
    EXPECT_EQ(m->HBonds.HBondCount, 1);
    EXPECT_EQ(m->HBonds.HBondA[1], 5);
    EXPECT_EQ(m->HBonds.HBondB[1], 3);
}

struct YieldCase {
    const char* name;
    std::string_view text;
    int atoms, bonds, hbonds;
};

TEST(TemplateYield, GivenTemplatesGiveTheirAtomBondAndHBondCounts) {
    const YieldCase cases[] = {
        {"TplGeneric", lvx::TplGeneric, 10, 12, 1},
        {"TplBackbone", lvx::TplBackbone, 5, 4, 1},
        {"TplDipeptide", lvx::TplDipeptide, 17, 21, 2},
    };
    for (const YieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = newModel();
        RecordingHost host;
        m->Text.MolText = std::string(c.text);
        lvx::LoadMolecule(*m, host);
        EXPECT_EQ(m->Atoms.AtomCount, c.atoms);
        EXPECT_EQ(m->Bonds.BondCount, c.bonds);
        EXPECT_EQ(m->HBonds.HBondCount, c.hbonds);
        for (int k = 1; k <= m->Bonds.BondCount; ++k) {
            EXPECT_GT(m->Bonds.BondA[k], m->Bonds.BondB[k]);
        }
    }
}

TEST(TemplateYield, GenericAndBackboneShareTheBackbonePositions) {
    auto g = newModel();
    auto b = newModel();
    RecordingHost host;
    g->Text.MolText = std::string(lvx::TplGeneric);
    b->Text.MolText = std::string(lvx::TplBackbone);
    lvx::LoadMolecule(*g, host);
    lvx::LoadMolecule(*b, host);
    const int generic[] = {1, 2, 3, 4, 10};
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        const int gk = generic[k - 1];
        EXPECT_EQ(b->Atoms.AtomName[k], g->Atoms.AtomName[gk]);
        EXPECT_EQ(b->Atoms.ModelX[k], g->Atoms.ModelX[gk]);
        EXPECT_EQ(b->Atoms.ModelY[k], g->Atoms.ModelY[gk]);
        EXPECT_EQ(b->Atoms.ModelZ[k], g->Atoms.ModelZ[gk]);
    }
}

} // namespace
