/*
 * Checks the molecule templates end to end. Each text is loaded through LoadMolecule with a chosen
 * DnaRule, and the resulting atom, bond and hydrogen-bond tables are compared against expected
 * counts, record layout, coordinates shared between templates, bond order and geometry. yieldTable
 * is the common list of texts and counts that several tests iterate. Helpers rebuild the expected
 * chain bond list, count pairings found at fixed index offsets, and measure torsions through
 * MeasureTorsion. All model tables are read from index 1.
 */
#include "lorvane/measure.h"
#include "lorvane/parse.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"
#include "test_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using lvx::test::newModel;
using lvx::test::RecordingHost;

// Returns a freshly filled set on each call.
lvx::TemplateSet storedTemplates() {
    lvx::TemplateSet t;
    lvx::StoreTemplates(t);
    return t;
}

// Loads a text the way a list choice does, with the rule it picks.
std::unique_ptr<lvx::MoleculeModel> load(const std::string& text, int dnaRule) {
    auto m = newModel();
    RecordingHost host;
    // Templates are stored on the model as well, so chainBonds can tell the hydrogen helix by
    // comparing MolText with m.Templates.TplAlfb.
    lvx::StoreTemplates(m->Templates);
    m->Flags.DnaRule = static_cast<std::int16_t>(dnaRule);
    m->Text.MolText = text;
    lvx::LoadMolecule(*m, host);
    return m;
}

// Takes the characters at offsets 2 and 3 of the name field, so "  CA" yields "CA" and a
// one-letter name yields that letter and a blank, as in the "C " and "N " checks.
std::string code(const lvx::MoleculeModel& m, int atom) {
    return m.Atoms.AtomName[atom].substr(2, 2);
}

// Expected counts for one template text, with the DnaRule it is loaded under.
struct Yield {
    const char* name;
    std::string text;
    int atoms, bonds, hbonds, dnaRule;
};

// DnaRule is 1 only for the three DNA strand texts; everything else loads with 0.
std::vector<Yield> yieldTable() {
    const lvx::TemplateSet t = storedTemplates();
    return {
        {"TplGeneric", std::string(lvx::TplGeneric), 10, 12, 1, 0},
        {"TplBackbone", std::string(lvx::TplBackbone), 5, 4, 1, 0},
        {"TplDipeptide", std::string(lvx::TplDipeptide), 17, 21, 2, 0},
        {"TplAlfa", t.TplAlfa, 60, 59, 8, 0},
        {"TplAlfb", t.TplAlfb, 60, 83, 2, 0},
        {"TplBeta", t.TplBeta, 30, 29, 6, 0},
        {"TplBetb", t.TplBetb, 60, 83, 6, 0},
        {"TplPbs", t.TplPbs, 98, 95, 24, 0},
        {"TplApbs", t.TplApbs, 105, 102, 27, 0},
        {"TplPhosphate", std::string(lvx::TplPhosphate), 7, 6, 0, 0},
        {"TplRib", t.TplRib, 19, 21, 0, 0},
        {"TplDeoxyribose", std::string(lvx::TplDeoxyribose), 18, 20, 0, 0},
        {"TplBaseA", std::string(lvx::TplBaseA), 10, 11, 0, 0},
        {"TplNucleosideA", std::string(lvx::TplNucleosideA), 18, 20, 0, 0},
        {"TplA", t.TplA, 22, 24, 0, 0},
        {"TplBaseC", std::string(lvx::TplBaseC), 8, 8, 0, 0},
        {"TplNucleosideC", std::string(lvx::TplNucleosideC), 16, 17, 0, 0},
        {"TplC", t.TplC, 20, 21, 0, 0},
        {"TplBaseT", std::string(lvx::TplBaseT), 9, 9, 0, 0},
        {"TplNucleosideT", std::string(lvx::TplNucleosideT), 17, 18, 0, 0},
        {"TplT", t.TplT, 21, 22, 0, 0},
        {"TplBaseG", std::string(lvx::TplBaseG), 11, 12, 1, 0},
        {"TplGs", t.TplGs, 19, 21, 1, 0},
        {"TplG", t.TplG, 23, 25, 1, 0},
        {"TplS1Dna", t.TplS1Dna, 63, 70, 3, 1},
        {"TplS2Dna", t.TplS2Dna, 60, 66, 3, 1},
        {"TplDna3", t.TplDna3, 123, 136, 13, 1},
    };
}

TEST(Templates, EveryTemplateYieldsItsAtomsBondsAndHydrogenBonds) {
    for (const Yield& y : yieldTable()) {
        SCOPED_TRACE(y.name);
        const auto m = load(y.text, y.dnaRule);
        EXPECT_EQ(m->Atoms.AtomCount, y.atoms);
        EXPECT_EQ(m->Bonds.BondCount, y.bonds);
        EXPECT_EQ(m->HBonds.HBondCount, y.hbonds);
    }
}

// Twenty-seven texts give 351 pairs, each compared once.
TEST(Templates, EveryTextIsDistinctFromEveryOther) {
    const auto table = yieldTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j) {
            SCOPED_TRACE(std::string(table[i].name) + " " + table[j].name);
            EXPECT_NE(table[i].text, table[j].text);
        }
    }
}

TEST(Templates, NoTwoAtomsOfOneTemplateStandAtOnePoint) {
    for (const Yield& y : yieldTable()) {
        SCOPED_TRACE(y.name);
        const auto m = load(y.text, y.dnaRule);
        const auto& a = m->Atoms;
        // Starts far above any real distance, so the first pair always lowers it.
        double closest = 1e9;
        for (int i = 1; i <= a.AtomCount; ++i) {
            for (int j = 1; j < i; ++j) {
                closest = std::min(closest,
                                   std::hypot(a.ModelX[i] - a.ModelX[j], a.ModelY[i] - a.ModelY[j],
                                              a.ModelZ[i] - a.ModelZ[j]));
            }
        }
        // Even the hydrogens keep 0.9 A from their atom; nothing overlaps.
        EXPECT_GT(closest, 0.9);
    }
}

// Records are 54 characters, each followed by one blank. A text of n records is therefore 55n − 1
// long (remainder 54), except TplS1Dna, which ends with a blank and is 55n long. That trailing
// blank is what lets TplDna3 be TplS1Dna + TplS2Dna and still split into whole records.
TEST(Templates, OnlyTheSingleStrandKeepsItsFinalBlank) {
    for (const Yield& y : yieldTable()) {
        SCOPED_TRACE(y.name);
        if (std::string(y.name) == "TplS1Dna") {
            EXPECT_EQ(y.text.size() % 55, 0u);
            EXPECT_EQ(y.text.back(), ' ');
        } else {
            EXPECT_EQ(y.text.size() % 55, 54u);
        }
        // Stepping by 55 visits every record start, and the condition keeps a whole 54-character
        // record in range.
        for (std::size_t p = 0; p + 54 <= y.text.size(); p += 55) {
            EXPECT_EQ(y.text.compare(p, 4, "ATOM"), 0);
            // The separator is checked after every record except a text's last, unless a blank
            // follows it, as in TplS1Dna.
            if (p + 54 < y.text.size()) {
                EXPECT_EQ(y.text[p + 54], ' ');
            }
        }
    }
}

struct EndRecords {
    const char* name;
    std::string text;
    const char* first;
    const char* last;
};

TEST(Templates, FirstAndLastRecordsAreTheGivenOnes) {
    const lvx::TemplateSet t = storedTemplates();
    const EndRecords cases[] = {
        {"TplAlfa", t.TplAlfa, "ATOM      1  N   ALA     1      11.140   8.020   1.544",
         "ATOM     60  R   ALA    12       1.195  -5.263  -3.780"},
        {"TplAlfb", t.TplAlfb, "ATOM      1  N   ALA     1      11.140   8.020   1.544",
         "ATOM     60  H7  ALA     6       3.174   5.357  -4.372"},
        {"TplBeta", t.TplBeta, "ATOM      1  N   ALA     1      11.140   8.020   1.544",
         "ATOM     30  R   ALA     6      -4.484   4.062   9.081"},
        {"TplBetb", t.TplBetb, "ATOM      1  N   ALA     1      11.140   8.020   1.544",
         "ATOM     77  H7  ALA     6      -4.257   4.437   9.035"},
        {"TplPbs", t.TplPbs, "ATOM      1  N   ALA    47     -13.508   7.692   1.316",
         "ATOM    161  O   GLY   116       4.836   1.040   3.868"},
        {"TplApbs", t.TplApbs, "ATOM      1  N   THR   112      -4.324  -7.704   5.496",
         "ATOM    166  R   TRP   158      -9.120  -8.756   0.760"},
        {"TplA", t.TplA, "ATOM    126  P     A     7     -42.914  -8.169  67.108",
         "ATOM    146  C4    A     7     -38.150  -4.766  63.003"},
        {"TplC", t.TplC, "ATOM    107  P     C     6     -39.244 -12.997  68.045",
         "ATOM    125  C6    C     6     -37.082  -9.850  65.368"},
        {"TplG", t.TplG, "ATOM     44  P     G     3     -20.731 -14.702  69.760",
         "ATOM     65  C4    G     3     -27.047 -12.059  71.315"},
        {"TplT", t.TplT, "ATOM     66  P     T     4     -26.334 -17.073  67.612",
         "ATOM     85  C6    T     4     -28.780 -12.569  67.948"},
        {"TplGs", t.TplGs, "ATOM      1  O3*   G     1       7.412   5.881  -5.378",
         "ATOM     22  N2    G     1       7.453   0.137   0.094"},
        {"TplNucleosideA", std::string(lvx::TplNucleosideA),
         "ATOM      1  O3*   A     1       7.412   5.881  -5.378",
         "ATOM     21  N1    A     1       5.147   0.478  -0.172"},
        {"TplNucleosideC", std::string(lvx::TplNucleosideC),
         "ATOM      1  O3*   C     1       7.412   5.881  -5.378",
         "ATOM     19  N4    C     1       2.514   1.795  -0.843"},
        {"TplNucleosideT", std::string(lvx::TplNucleosideT),
         "ATOM      1  O3*   T     1       7.412   5.881  -5.378",
         "ATOM     20  O4    T     1       2.493   1.834  -0.860"},
        {"TplBaseA", std::string(lvx::TplBaseA),
         "ATOM     12  N9    dA    1       5.681   4.172  -1.612",
         "ATOM     21  N1    dA    1       5.147   0.478  -0.172"},
        {"TplBaseC", std::string(lvx::TplBaseC),
         "ATOM     12  N1    dC    1       5.681   4.172  -1.612",
         "ATOM     19  N4    dC    1       2.514   1.795  -0.843"},
        {"TplBaseG", std::string(lvx::TplBaseG),
         "ATOM     12  N9    dG    1       5.679   4.172  -1.611",
         "ATOM     22  N2    dG    1       7.453   0.137   0.094"},
        {"TplBaseT", std::string(lvx::TplBaseT),
         "ATOM     12  N1    dT    1       5.681   4.172  -1.612",
         "ATOM     20  O4    dT    1       2.493   1.834  -0.860"},
        {"TplPhosphate", std::string(lvx::TplPhosphate),
         "ATOM      5  HP4   PHS   1      -0.840   0.499  -0.993",
         "ATOM     23  HP3   PHS   1      -3.699   2.580   1.784"},
        {"TplDeoxyribose", std::string(lvx::TplDeoxyribose),
         "ATOM      1  O1    DRB   1       1.449   0.843  -0.267",
         "ATOM     18  H4    DRB   1      -2.896   1.520   0.222"},
        {"TplRib", t.TplRib, "ATOM      1  O1    RIB   1       1.449   0.843  -0.267",
         "ATOM     19  H4    RIB   1      -2.896   1.520   0.222"},
        {"TplS1Dna", t.TplS1Dna, "ATOM     23  P     A A   2     -17.690  -9.753  73.096",
         "ATOM     85  C6    T A   4     -28.780 -12.569  67.948"},
        {"TplS2Dna", t.TplS2Dna, "ATOM    764  P     A B  18     -34.240  -0.804  72.617",
         "ATOM    823  C6    T B  20     -30.757 -10.858  78.015"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.text.size(), 54u);
        EXPECT_EQ(c.text.substr(0, 54), c.first);
        // The start of the last record works for both layouts: with three records, 164 or 165
        // characters give 163 / 55 or 164 / 55 = 2, so the start is 110.
        const std::size_t lastStart = (c.text.size() - 1) / 55 * 55;
        EXPECT_EQ(c.text.substr(lastStart, 54), c.last);
    }
}

TEST(Templates, DoubleStrandIsTheTwoStrandsBackToBack) {
    const lvx::TemplateSet t = storedTemplates();
    // Works only because TplS1Dna ends with the separator blank.
    EXPECT_EQ(t.TplDna3, t.TplS1Dna + t.TplS2Dna);
    const auto dna3 = load(t.TplDna3, 1);
    const auto s1 = load(t.TplS1Dna, 1);
    const auto s2 = load(t.TplS2Dna, 1);
    ASSERT_EQ(dna3->Atoms.AtomCount, 123);
    for (int k = 1; k <= 123; ++k) {
        SCOPED_TRACE(k);
        // Atoms 1 to 63 come from the first strand and 64 to 123 from the second, renumbered from
        // 1.
        const auto& from = k <= 63 ? s1->Atoms : s2->Atoms;
        const int j = k <= 63 ? k : k - 63;
        EXPECT_EQ(dna3->Atoms.AtomName[k], from.AtomName[j]);
        EXPECT_EQ(dna3->Atoms.ModelX[k], from.ModelX[j]);
        EXPECT_EQ(dna3->Atoms.ModelY[k], from.ModelY[j]);
        EXPECT_EQ(dna3->Atoms.ModelZ[k], from.ModelZ[j]);
    }
    // At the seam, residue 4 of one strand is followed by residue 18 of the other.
    EXPECT_EQ(dna3->Atoms.ResNum[63], 4);
    EXPECT_EQ(dna3->Atoms.ResNum[64], 18);
}

// Every atom of each text must report the given three-character ResName, for example "  d" for all
// four bases whose records show dA, dC, dG and dT.
TEST(Templates, ShiftedResidueNamesReadAsTheirFirstLetter) {
    const struct {
        std::string text;
        const char* resName;
    } cases[] = {
        {std::string(lvx::TplBaseA), "  d"},     {std::string(lvx::TplBaseC), "  d"},
        {std::string(lvx::TplBaseG), "  d"},     {std::string(lvx::TplBaseT), "  d"},
        {std::string(lvx::TplPhosphate), "  P"}, {std::string(lvx::TplDeoxyribose), "  D"},
        {storedTemplates().TplRib, "  R"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resName);
        const auto m = load(c.text, 0);
        for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
            EXPECT_EQ(m->Atoms.ResName[k], c.resName);
        }
    }
}

TEST(Templates, PolyalanineStrandHasSixResiduesOfTenAtoms) {
    const auto m = load(storedTemplates().TplBetb, 0);
    ASSERT_EQ(m->Atoms.AtomCount, 60);
    for (int k = 1; k <= 60; ++k) {
        // Atoms 1 to 10 are residue 1, 11 to 20 residue 2, up to 51 to 60 as residue 6.
        EXPECT_EQ(m->Atoms.ResNum[k], (k - 1) / 10 + 1);
    }
}

// Exact equality is expected, since shared atoms carry the same coordinate text.
void expectSamePoint(const lvx::MoleculeModel& a, int i, const lvx::MoleculeModel& b, int j) {
    SCOPED_TRACE(a.Atoms.AtomName[i] + " / " + b.Atoms.AtomName[j]);
    EXPECT_EQ(a.Atoms.ModelX[i], b.Atoms.ModelX[j]);
    EXPECT_EQ(a.Atoms.ModelY[i], b.Atoms.ModelY[j]);
    EXPECT_EQ(a.Atoms.ModelZ[i], b.Atoms.ModelZ[j]);
}

TEST(Templates, SharedAtomsStandWhereTheOtherTemplatesPutThem) {
    const lvx::TemplateSet t = storedTemplates();
    const auto generic = load(std::string(lvx::TplGeneric), 0);
    const auto dipeptide = load(std::string(lvx::TplDipeptide), 0);
    const auto beta = load(t.TplBeta, 0);
    // The first five atoms of TplBeta match the first five of TplGeneric.
    for (int k = 1; k <= 5; ++k) {
        expectSamePoint(*beta, k, *generic, k);
    }
    // Residues 1 and 2 of the polyalanine strand: N CA C O CB H1 H4.
    const auto betb = load(t.TplBetb, 0);
    // The strand skips slots 8 to 10 of each residue, and the dipeptide skips its atoms 7 and 8,
    // so the two lists line up as the named atoms.
    const int strandSlots[] = {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 16, 17};
    const int dipeptideAtoms[] = {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16};
    for (int k = 0; k < 14; ++k) {
        expectSamePoint(*betb, strandSlots[k], *dipeptide, dipeptideAtoms[k]);
    }
    // The helices share N CA C O and CB/R of residues 1 to 6.
    const auto alfa = load(t.TplAlfa, 0);
    const auto alfb = load(t.TplAlfb, 0);
    for (int r = 0; r < 6; ++r) {
        for (int s = 1; s <= 5; ++s) {
            // Ten atoms per residue in TplAlfb against five in TplAlfa: slot 10r + s matches 5r +
            // s for the first five atoms.
            expectSamePoint(*alfb, 10 * r + s, *alfa, 5 * r + s);
        }
    }
    // Nucleosides share their O3*; each base stands where its nucleoside has it.
    const auto nA = load(std::string(lvx::TplNucleosideA), 0);
    const auto nC = load(std::string(lvx::TplNucleosideC), 0);
    const auto nT = load(std::string(lvx::TplNucleosideT), 0);
    const auto nG = load(t.TplGs, 0);
    expectSamePoint(*nA, 1, *nC, 1);
    expectSamePoint(*nA, 1, *nT, 1);
    expectSamePoint(*nA, 1, *nG, 1);
    const struct {
        const lvx::MoleculeModel* nucleoside;
        std::string base;
    } bases[] = {{nA.get(), std::string(lvx::TplBaseA)},
                 {nC.get(), std::string(lvx::TplBaseC)},
                 {nT.get(), std::string(lvx::TplBaseT)},
                 {nG.get(), std::string(lvx::TplBaseG)}};
    for (const auto& b : bases) {
        const auto base = load(b.base, 0);
        for (int k = 1; k <= base->Atoms.AtomCount; ++k) {
            // A base's atom k is its nucleoside's atom k + 8, in both name and position.
            EXPECT_EQ(base->Atoms.AtomName[k], b.nucleoside->Atoms.AtomName[k + 8]);
            expectSamePoint(*base, k, *b.nucleoside, k + 8);
        }
    }
}

// Returns 0 when no atom has that exact padded name in that residue.
int atomNamed(const lvx::MoleculeModel& m, const std::string& field, int resNum) {
    for (int k = 1; k <= m.Atoms.AtomCount; ++k) {
        if (m.Atoms.AtomName[k] == field && m.Atoms.ResNum[k] == resNum) {
            return k;
        }
    }
    return 0;
}

// Each O3P of residue n sits on the O3* of the residue before it in the chain: A 7 on C 6, T 4 on
// G 3, and G 3 on the strand's residue 2.
TEST(Templates, EachO3PStandsOnTheThreePrimeOxygenBeforeIt) {
    const lvx::TemplateSet t = storedTemplates();
    const auto a = load(t.TplA, 0);
    const auto c = load(t.TplC, 0);
    const auto g = load(t.TplG, 0);
    const auto tt = load(t.TplT, 0);
    const auto s1 = load(t.TplS1Dna, 1);
    expectSamePoint(*a, atomNamed(*a, "  O3P", 7), *c, atomNamed(*c, "  O3*", 6));
    expectSamePoint(*tt, atomNamed(*tt, "  O3P", 4), *g, atomNamed(*g, "  O3*", 3));
    expectSamePoint(*g, atomNamed(*g, "  O3P", 3), *s1, atomNamed(*s1, "  O3*", 2));
    // G 3 and T 4 are the strand's own nucleotides.
    for (int k = 1; k <= s1->Atoms.AtomCount; ++k) {
        const int res = s1->Atoms.ResNum[k];
        if (res == 3 || res == 4) {
            const auto& other = res == 3 ? *g : *tt;
            expectSamePoint(*s1, k, other, atomNamed(other, s1->Atoms.AtomName[k], res));
        }
    }
}

// The bonds that the chain rule predicts, atom numbers (later, earlier).
std::vector<std::pair<int, int>> chainBonds(const lvx::MoleculeModel& m, bool hydrogens) {
    // Each residue is N, CA, C, O and a side atom, five atoms in all, or ten with hydrogens.
    // Glycine counts only without hydrogens and has four atoms and no side bond. The pushes are in
    // the order the bond table must follow. For example, residue 1 gives (2,1), (3,2), (4,3),
    // (5,2), and residue 2 starts with its peptide bond (6,3).
    std::vector<std::pair<int, int>> out;
    const int perResidue = hydrogens ? 10 : 5;
    // A previous residue number of −100 keeps the first residue, and any break in numbering, from
    // getting a peptide bond.
    int prevC = 0, prevRes = -100;
    int k = 1;
    const bool helix = hydrogens && m.Text.MolText == m.Templates.TplAlfb;
    while (k <= m.Atoms.AtomCount) {
        const int n = k, ca = k + 1, c = k + 2, o = k + 3;
        const int res = m.Atoms.ResNum[n];
        const bool glycine = !hydrogens && m.Atoms.ResName[n] == "GLY";
        if (prevC > 0 && res == prevRes + 1) {
            out.emplace_back(n, prevC);
        }
        out.emplace_back(ca, n);
        out.emplace_back(c, ca);
        out.emplace_back(o, c);
        if (!glycine) {
            out.emplace_back(k + 4, ca);
        }
        if (hydrogens) {
            const int cb = k + 4, h1 = k + 5, h4 = k + 6, h5 = k + 7, h6 = k + 8, h7 = k + 9;
            out.emplace_back(h1, n);
            out.emplace_back(h4, ca);
            // In the hydrogen helix, H4 bonds to CB instead of C.
            out.emplace_back(h4, helix ? cb : c);
            out.emplace_back(h5, cb);
            out.emplace_back(h6, cb);
            out.emplace_back(h6, h5);
            out.emplace_back(h7, cb);
            out.emplace_back(h7, h5);
            out.emplace_back(h7, h6);
        }
        prevC = c;
        prevRes = res;
        k += glycine ? 4 : perResidue;
    }
    return out;
}

TEST(Templates, ChainTemplatesStoreTheirBondsInResidueOrder) {
    const lvx::TemplateSet t = storedTemplates();
    const struct {
        const char* name;
        std::string text;
        bool hydrogens;
    } cases[] = {{"TplAlfa", t.TplAlfa, false}, {"TplBeta", t.TplBeta, false},
                 {"TplPbs", t.TplPbs, false},   {"TplApbs", t.TplApbs, false},
                 {"TplAlfb", t.TplAlfb, true},  {"TplBetb", t.TplBetb, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = load(c.text, 0);
        const auto expected = chainBonds(*m, c.hydrogens);
        ASSERT_EQ(m->Bonds.BondCount, static_cast<int>(expected.size()));
        for (int b = 1; b <= m->Bonds.BondCount; ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(m->Bonds.BondA[b], expected[b - 1].first);
            EXPECT_EQ(m->Bonds.BondB[b], expected[b - 1].second);
        }
    }
}

// Consecutive C-alpha atoms found through bond i and bond i + 6.
int caSegments(const lvx::MoleculeModel& m) {
    int segments = 0;
    for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
        if (i + 6 > m.Bonds.BondCount) {
            break;
        }
        const int a = m.Bonds.BondA[i];
        const int b = m.Bonds.BondB[i + 6];
        const double d =
            std::hypot(m.Atoms.ModelX[a] - m.Atoms.ModelX[b], m.Atoms.ModelY[a] - m.Atoms.ModelY[b],
                       m.Atoms.ModelZ[a] - m.Atoms.ModelZ[b]);
        // A distance under 4 Å separates true neighbours from matches across a chain break.
        if (code(m, a) == "CA" && code(m, b) == "CA" && d < 4.0) {
            ++segments;
        }
    }
    return segments;
}

TEST(Templates, CAlphaPairingFindsEverySegmentOfTheChains) {
    const lvx::TemplateSet t = storedTemplates();
    const struct {
        const char* name;
        std::string text;
        int dnaRule;
        int segments;
    } cases[] = {
        {"TplAlfa", t.TplAlfa, 0, 11},
        {"TplBeta", t.TplBeta, 0, 5},
        {"TplPbs", t.TplPbs, 0, 17},
        {"TplApbs", t.TplApbs, 0, 18},
        {"TplAlfb", t.TplAlfb, 0, 0},
        {"TplBetb", t.TplBetb, 0, 0},
        {"TplDipeptide", std::string(lvx::TplDipeptide), 0, 0},
        {"TplDna3", t.TplDna3, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(caSegments(*load(c.text, c.dnaRule)), c.segments);
    }
}

// The five chain rules of the peptide-plane overlay, counted from the bond list.
int planeLines(const lvx::MoleculeModel& m) {
    const auto& b = m.Bonds;
    int lines = 0;
    // Each rule is bounds-checked on its own, and the scan runs to twice the atom count to cover
    // the longer bond list.
    for (int k = 1; k <= 2 * m.Atoms.AtomCount; ++k) {
        if (k + 13 <= b.BondCount && code(m, b.BondA[k]) == "C " &&
            code(m, b.BondB[k + 13]) == "N ") {
            ++lines;
        }
        if (k + 1 <= b.BondCount && code(m, b.BondA[k]) == "O " &&
            code(m, b.BondB[k + 1]) == "CA") {
            ++lines;
        }
        if (k + 13 <= b.BondCount && code(m, b.BondA[k]) == "O " &&
            code(m, b.BondB[k + 13]) == "CA") {
            ++lines;
        }
        if (k + 1 <= b.BondCount && code(m, b.BondA[k]) == "H1" &&
            code(m, b.BondB[k + 1]) == "CA") {
            ++lines;
        }
        if (k + 14 <= m.Atoms.AtomCount && code(m, k) == "CA" && code(m, k + 14) == "H1") {
            ++lines;
        }
    }
    return lines;
}

TEST(Templates, PeptidePlaneOffsetsOutlineEveryPlaneOfThePolyalanines) {
    const lvx::TemplateSet t = storedTemplates();
    // Each polyalanine is expected to yield 27 matches.
    EXPECT_EQ(planeLines(*load(t.TplAlfb, 0)), 27);
    EXPECT_EQ(planeLines(*load(t.TplBetb, 0)), 27);
}

// Torsion through four atoms with MeasureTorsion, without the template sign rule.
double torsion(lvx::MoleculeModel& m, int a, int b, int c, int d) {
    RecordingHost host;
    auto point = [&](int k) {
        return lvx::Point3{m.Atoms.ModelX[k], m.Atoms.ModelY[k], m.Atoms.ModelZ[k]};
    };
    m.Pick.WorkPt1 = point(a);
    m.Pick.WorkPt2 = point(b);
    m.Pick.WorkPt3 = point(c);
    m.Pick.WorkPt4 = point(d);
    m.Pick.PickAtom1 = static_cast<std::int16_t>(a);
    m.Pick.PickAtom2 = static_cast<std::int16_t>(b);
    m.Pick.PickAtom3 = static_cast<std::int16_t>(c);
    m.Pick.PickAtom4 = static_cast<std::int16_t>(d);
    // MolText is saved, emptied for the call and restored, so MeasureTorsion sees no template
    // text; the result is read from Measure.LastTorsion.
    const std::string text = m.Text.MolText;
    m.Text.MolText.clear();
    lvx::MeasureTorsion(m, host);
    m.Text.MolText = text;
    return m.Measure.LastTorsion;
}

TEST(Templates, HelixAndStrandTorsionsAreThoseOfTheirSecondaryStructure) {
    const lvx::TemplateSet t = storedTemplates();
    const struct {
        const char* name;
        std::string text;
        int perResidue;
        double phi, psi, meanTolerance, eachTolerance;
    } cases[] = {
        {"TplAlfa", t.TplAlfa, 5, -57.0, -47.0, 3.0, 11.0},
        {"TplAlfb", t.TplAlfb, 10, -57.0, -47.0, 3.0, 11.0},
        {"TplBeta", t.TplBeta, 5, -119.0, 113.0, 2.0, 4.0},
        {"TplBetb", t.TplBetb, 10, -119.0, 113.0, 2.0, 4.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = load(c.text, 0);
        // Only the inner residues are measured, since the first has no previous C and the last no
        // next N.
        const int residues = m->Atoms.AtomCount / c.perResidue;
        double phiSum = 0.0, psiSum = 0.0;
        int count = 0;
        for (int r = 1; r + 1 < residues; ++r) {
            // With five atoms per residue and r = 1: n = 6, prevC = 3 (the first residue's C) and
            // nextN = 11. Phi runs C, N, CA, C and psi runs N, CA, C, next N.
            const int n = r * c.perResidue + 1;
            const int prevC = n - c.perResidue + 2;
            const int nextN = n + c.perResidue;
            const double phi = torsion(*m, prevC, n, n + 1, n + 2);
            const double psi = torsion(*m, n, n + 1, n + 2, nextN);
            EXPECT_NEAR(phi, c.phi, c.eachTolerance);
            EXPECT_NEAR(psi, c.psi, c.eachTolerance);
            phiSum += phi;
            psiSum += psi;
            ++count;
        }
        // The mean tolerance is tighter than the tolerance for each residue.
        ASSERT_GT(count, 0);
        EXPECT_NEAR(phiSum / count, c.phi, c.meanTolerance);
        EXPECT_NEAR(psiSum / count, c.psi, c.meanTolerance);
    }
}

TEST(Templates, DoubleStrandPairsItsBasesWatsonCrick) {
    const auto m = load(storedTemplates().TplDna3, 1);
    std::set<std::pair<std::string, std::string>> pairs;
    for (int h = 1; h <= m->HBonds.HBondCount; ++h) {
        const int a = m->HBonds.HBondA[h];
        const int b = m->HBonds.HBondB[h];
        // Hydrogen bonds between atoms of one residue number are skipped.
        if (m->Atoms.ResNum[a] != m->Atoms.ResNum[b]) {
            pairs.insert({std::to_string(m->Atoms.ResNum[b]) + code(*m, b),
                          std::to_string(m->Atoms.ResNum[a]) + code(*m, a)});
        }
    }
    // Keys are residue number plus atom code, the B end first. A 2 with T 20 and T 4 with A 18
    // share two bonds each; G 3 with C 19 shares three.
    const std::set<std::pair<std::string, std::string>> expected = {
        {"2N1", "20N3"}, {"2N6", "20O4"}, {"3N1", "19N3"}, {"3O6", "19N4"},
        {"3N2", "19O2"}, {"4N3", "18N1"}, {"4O4", "18N6"}};
    EXPECT_EQ(pairs, expected);
}

TEST(Templates, SheetStrandsAreHydrogenBondedNitrogenToOxygen) {
    const lvx::TemplateSet t = storedTemplates();
    for (const std::string& text : {t.TplPbs, t.TplApbs}) {
        const auto m = load(text, 0);
        std::set<std::pair<int, int>> strandPairs;
        auto strandOf = [&](int k) {
            const int r = m->Atoms.ResNum[k];
            // Residue ranges sort atoms into three strands; for example 47 and 116 give 0, 145
            // gives 1 and 158 gives 2.
            return r < 60 || (r >= 112 && r < 130) ? 0 : (r < 100 || (r >= 139 && r < 150) ? 1 : 2);
        };
        for (int h = 1; h <= m->HBonds.HBondCount; ++h) {
            const int a = m->HBonds.HBondA[h];
            const int b = m->HBonds.HBondB[h];
            // Each hydrogen bond joins atoms whose codes start with different letters, one N and
            // one O.
            EXPECT_NE(code(*m, a)[0], code(*m, b)[0]);
            if (strandOf(a) != strandOf(b)) {
                strandPairs.insert(
                    {std::min(strandOf(a), strandOf(b)), std::max(strandOf(a), strandOf(b))});
            }
        }
        // Two pairs of neighbouring strands, each held by hydrogen bonds.
        EXPECT_EQ(strandPairs.size(), 2u);
    }
}

} // namespace
