#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using lvx::test::appendRecord;
using lvx::test::atomRecord;
using lvx::test::newModel;
using lvx::test::RecordingHost;

std::string textOf(int records, double x0 = 0.0) {
    std::string text;
    for (int k = 1; k <= records; ++k) {
        appendRecord(text, atomRecord(k, "CA", "ALA", k, x0 + 3.0 * k, 0.5 * k, -1.0 * k));
    }
    return text;
}

TEST(LoadMolecule, ReadsTheFieldsOfEachRecord) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = std::string(lvx::TplDipeptide);
    lvx::LoadMolecule(*m, host);
    ASSERT_EQ(m->Atoms.AtomCount, 17);
    EXPECT_EQ(m->Atoms.AtomName[1], "  N  ");
    EXPECT_EQ(m->Atoms.AtomName[2], "  CA1");
    EXPECT_EQ(m->Atoms.AtomName[3], "  C! ");
    EXPECT_EQ(m->Atoms.AtomName[14], "  R' ");
    EXPECT_EQ(m->Atoms.ResName[1], "ALA");
    EXPECT_EQ(m->Atoms.ResNum[9], 1);
    EXPECT_EQ(m->Atoms.ResNum[10], 2);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelX[17], 6.360);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelY[17], 5.871);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelZ[17], 4.506);
    for (int k = 1; k <= 17; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->Atoms.RecordMap[k], k);
        EXPECT_EQ(m->Atoms.ViewX[k], m->Atoms.ModelX[k]);
        EXPECT_EQ(m->Atoms.ViewY[k], m->Atoms.ModelY[k]);
        EXPECT_EQ(m->Atoms.ViewZ[k], m->Atoms.ModelZ[k]);
    }
    EXPECT_EQ(host.HideDriveListCalls, 1);
}

TEST(LoadMolecule, LastRecordOf54Or55CharactersGivesTheSameTable) {
    auto a = newModel();
    auto b = newModel();
    RecordingHost host;
    a->Text.MolText = std::string(lvx::TplGeneric);
    b->Text.MolText = std::string(lvx::TplGeneric) + " ";
    ASSERT_EQ(a->Text.MolText.size(), 10u * 55u - 1u);
    lvx::LoadMolecule(*a, host);
    lvx::LoadMolecule(*b, host);
    ASSERT_EQ(a->Atoms.AtomCount, 10);
    ASSERT_EQ(b->Atoms.AtomCount, 10);
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(a->Atoms.AtomName[k], b->Atoms.AtomName[k]);
        EXPECT_EQ(a->Atoms.ModelZ[k], b->Atoms.ModelZ[k]);
    }
    EXPECT_EQ(a->Bonds.BondCount, b->Bonds.BondCount);
}

TEST(LoadMolecule, WalkStopsAtTheFirstRecordNotStartingWithAT) {
    std::string text = textOf(3);
    std::string hetero = atomRecord(4, "O", "HOH", 4, 1.0, 1.0, 1.0);
    hetero.replace(0, 6, "HETATM");
    appendRecord(text, hetero);
    appendRecord(text, atomRecord(5, "N", "ALA", 5, 2.0, 2.0, 2.0));
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    EXPECT_EQ(m->Atoms.AtomCount, 3);
    EXPECT_EQ(m->Text.CurRecord.substr(0, 6), "HETATM");
}

TEST(LoadMolecule, ATAnywhereElseDoesNotCount) {
    // Only the first two characters decide; "AT" is case-sensitive.
    std::string text = textOf(1);
    std::string lower = atomRecord(2, "N", "ALA", 2, 2.0, 2.0, 2.0);
    lower[0] = 'a';
    appendRecord(text, lower);
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    EXPECT_EQ(m->Atoms.AtomCount, 1);
}

TEST(LoadMolecule, ShortLastRecordReadsMissingColumnsAsZero) {
    std::string text = textOf(1);
    const std::string full = atomRecord(2, "CB", "ALA", 7, 4.25, 5.5, 6.75);
    appendRecord(text, full.substr(0, 42)); // cut inside the Y field
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    ASSERT_EQ(m->Atoms.AtomCount, 2);
    EXPECT_EQ(m->Atoms.AtomName[2], "  CB ");
    EXPECT_EQ(m->Atoms.ResNum[2], 7);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelX[2], 4.25);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelY[2], 5.0); // "     5" of "   5.500"
    EXPECT_DOUBLE_EQ(m->Atoms.ModelZ[2], 0.0);
}

TEST(LoadMolecule, RecordCutBeforeTheNameGivesEmptyFields) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = "ATOM  ";
    lvx::LoadMolecule(*m, host);
    ASSERT_EQ(m->Atoms.AtomCount, 1);
    EXPECT_EQ(m->Atoms.AtomName[1], "");
    EXPECT_EQ(m->Atoms.ResName[1], "");
    EXPECT_EQ(m->Atoms.ResNum[1], 0);
    EXPECT_EQ(m->Atoms.ModelX[1], 0.0);
}

TEST(LoadMolecule, EntriesAboveTheCountKeepTheLongerMoleculesAtoms) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = textOf(60, 20.0);
    lvx::LoadMolecule(*m, host);
    ASSERT_EQ(m->Atoms.AtomCount, 60);
    const double x6 = m->Atoms.ModelX[6];
    const double x60 = m->Atoms.ModelX[60];
    const double view60 = m->Atoms.ViewX[60];

    m->Text.MolText = std::string(lvx::TplBackbone);
    lvx::LoadMolecule(*m, host);
    ASSERT_EQ(m->Atoms.AtomCount, 5);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelX[1], 11.140);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelX[5], 8.056);
    EXPECT_EQ(m->Atoms.AtomName[5], "  O2 ");
    EXPECT_EQ(m->Atoms.ModelX[6], x6);
    EXPECT_EQ(m->Atoms.ModelX[60], x60);
    EXPECT_EQ(m->Atoms.ViewX[60], view60);
    EXPECT_EQ(m->Atoms.AtomName[60], "  CA ");
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(m->Atoms.ViewX[k], m->Atoms.ModelX[k]);
    }
}

TEST(LoadMolecule, PickAtom2IsTwoAfterAnyParse) {
    const std::string texts[] = {"", textOf(1), std::string(lvx::TplGeneric), "garbage"};
    for (const std::string& t : texts) {
        SCOPED_TRACE(t.size());
        auto m = newModel();
        RecordingHost host;
        m->Pick.PickAtom2 = 9;
        m->Text.MolText = t;
        lvx::LoadMolecule(*m, host);
        EXPECT_EQ(m->Pick.PickAtom2, 2);
    }
}

TEST(LoadMolecule, ResetsTheBondCountAndKeepsStaleBondEntries) {
    auto m = newModel();
    RecordingHost host;
    m->Bonds.BondCount = 40;
    m->Bonds.BondA[40] = 17;
    m->Text.MolText = textOf(2); // 3.2 A apart: no bond
    lvx::LoadMolecule(*m, host);
    EXPECT_EQ(m->Bonds.BondCount, 0);
    EXPECT_EQ(m->Bonds.BondA[40], 17);
}

TEST(Extents, AllXEqualGiveEqualMaxAndMin) {
    std::string text;
    appendRecord(text, atomRecord(1, "C", "ALA", 1, -1.0, 0.0, 0.0));
    appendRecord(text, atomRecord(2, "C", "ALA", 1, -1.0, 1.0, 0.0));
    appendRecord(text, atomRecord(3, "C", "ALA", 1, -1.0, 2.0, 3.0));
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    // The fit replaces the minima by the centre; with one x value both are -1.
    EXPECT_EQ(m->Ext.MaxX, -1.0);
    EXPECT_EQ(m->Ext.MinX, -1.0);
    EXPECT_EQ(m->Ext.MaxY, 2.0);
    EXPECT_EQ(m->Ext.MinY, 1.0);
    EXPECT_EQ(m->Ext.MaxZ, 3.0);
    EXPECT_EQ(m->Ext.MinZ, 1.5);
}

TEST(Extents, EmptyTextLeavesTheStartValues) {
    auto m = newModel();
    RecordingHost host;
    m->Text.MolText = "";
    lvx::LoadMolecule(*m, host);
    EXPECT_EQ(m->Atoms.AtomCount, 0);
    EXPECT_EQ(m->Ext.MaxX, -10000.0);
    EXPECT_EQ(m->Ext.MaxZ, -10000.0);
    // Centre of the untouched box (-10000 .. +10000).
    EXPECT_EQ(m->Ext.MinX, 0.0);
    EXPECT_EQ(m->View.FitScale, 1.0);
}

TEST(LoadMolecule, ReadsAtMost595Records) {
    const struct {
        int records;
        int expected;
    } cases[] = {{594, 594}, {595, 595}, {596, 595}, {700, 595}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        auto m = newModel();
        RecordingHost host;
        std::string text;
        for (int k = 1; k <= c.records; ++k) {
            appendRecord(text, atomRecord(k, "C", "ALA", k, 2.0 * k, 0.0, 0.0));
        }
        m->Text.MolText = text;
        lvx::LoadMolecule(*m, host);
        EXPECT_EQ(m->Atoms.AtomCount, c.expected);
        EXPECT_DOUBLE_EQ(m->Atoms.ModelX[c.expected], 2.0 * c.expected);
        EXPECT_EQ(m->Atoms.ModelX[c.expected + 1], 0.0);
    }
}

TEST(LoadMolecule, CoordinatesReadTheSameInADecimalCommaLocale) {
    auto m = newModel();
    RecordingHost host;
    std::string text;
    appendRecord(text, atomRecord(1, "C", "ALA", 1, -1.612, 1.544, -12.788));
    m->Text.MolText = text;
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    }
    lvx::LoadMolecule(*m, host);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_DOUBLE_EQ(m->Atoms.ModelX[1], -1.612);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelY[1], 1.544);
    EXPECT_DOUBLE_EQ(m->Atoms.ModelZ[1], -12.788);
}

TEST(ReadCoordinate, RejectsWhatIsNoFiniteNumber) {
    const struct {
        const char* field;
        double expected;
    } cases[] = {
        {"     inf", 0.0}, {"     nan", 0.0},   {"9e999999", 0.0}, {"  +-1.0", 0.0},
        {"  +1.500", 1.5}, {"    -.25", -0.25}, {"   1.5e", 1.5},  {"1-2", 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(lvx::ReadCoordinate(c.field), c.expected);
    }
}

TEST(PrepareNewMolecule, ClearsBondEntriesUpToTheOldAtomCountOnly) {
    auto m = newModel();
    RecordingHost host;
    m->Atoms.AtomCount = 3;
    for (int k = 1; k <= 5; ++k) {
        m->Bonds.BondA[k] = static_cast<std::int16_t>(k + 1);
        m->Bonds.BondB[k] = static_cast<std::int16_t>(k);
        m->Bonds.BondSeq[k] = static_cast<std::int16_t>(k);
        m->HBonds.HBondA[k] = static_cast<std::int16_t>(k + 2);
        m->HBonds.HBondB[k] = static_cast<std::int16_t>(k);
    }
    m->Bonds.BondCount = 5;
    m->HBonds.HBondCount = 4;
    m->View.AutoRotate = 1;
    m->Flags.MolReady = 1;
    lvx::PrepareNewMolecule(*m, host);
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(m->Bonds.BondA[k], 0);
        EXPECT_EQ(m->Bonds.BondB[k], 0);
        EXPECT_EQ(m->HBonds.HBondA[k], 0);
        EXPECT_EQ(m->HBonds.HBondB[k], 0);
        EXPECT_EQ(m->Bonds.BondSeq[k], k);
    }
    EXPECT_EQ(m->Bonds.BondA[4], 5);
    EXPECT_EQ(m->HBonds.HBondA[5], 7);
    EXPECT_EQ(m->Bonds.BondCount, 5);
    EXPECT_EQ(m->HBonds.HBondCount, 4);
    EXPECT_EQ(m->View.AutoRotate, 0);
    EXPECT_EQ(m->Flags.MolReady, 0);
    EXPECT_EQ(host.PrepareControlsCalls, 1);
}

} // namespace
