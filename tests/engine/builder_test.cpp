#include "lorvane/builder.h"
#include "lorvane/parse.h"
#include "lorvane/placement.h"
#include "lorvane/templates.h"

#include "../support/recording_canvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using lvx::Point3;

// Keeps what the window would see after each placement.
class WatchingHost : public lvx::CanvasHost {
public:
    WatchingHost(lvx::Canvas& canvas, const lvx::MoleculeModel& m) : CanvasHost(canvas), m_(m) {}

    void ResetButton() override { ++resets; }
    void RefreshPicture() override {
        placed.push_back(m_.Place.PlacedAtom);
        counts.push_back(m_.Atoms.AtomCount);
        resetsBeforeRefresh.push_back(resets);
    }

    int resets = 0;
    std::vector<Point3> placed;
    std::vector<int> counts;
    std::vector<int> resetsBeforeRefresh;

private:
    const lvx::MoleculeModel& m_;
};

struct Built {
    std::unique_ptr<lvx::MoleculeModel> m = std::make_unique<lvx::MoleculeModel>();
    lvx::test::RecordingCanvas canvas;
    WatchingHost host{canvas, *m};
    // The placed atoms, exact, by trimmed name; the backbone as parsed.
    std::map<std::string, Point3> at;
    std::vector<std::string> order;

    explicit Built(std::string_view code, std::string_view text = lvx::TplBackbone) {
        m->Text.MolText = std::string(text);
        lvx::LoadMolecule(*m, host);
        for (int k = 1; k <= m->Atoms.AtomCount; ++k) {
            at[trim(m->Atoms.AtomName[k])] = {m->Atoms.ModelX[k], m->Atoms.ModelY[k],
                                              m->Atoms.ModelZ[k]};
        }
        const int before = m->Atoms.AtomCount;
        lvx::BuildResidue(*m, host, code);
        for (std::size_t i = 0; i < host.placed.size(); ++i) {
            const std::string name = trim(m->Atoms.AtomName[before + 1 + static_cast<int>(i)]);
            order.push_back(name);
            at[name] = host.placed[i];
        }
    }

    static std::string trim(const std::string& s) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) {
            return "";
        }
        return s.substr(first, s.find_last_not_of(' ') - first + 1);
    }
};

double distance(const Point3& a, const Point3& b) {
    return std::sqrt((a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y) +
                     (a.Z - b.Z) * (a.Z - b.Z));
}

// Signed volume of a, b, c about the centre: positive when a, b, c run
// counter-clockwise seen with the fourth substituent pointing away.
double handedness(const Point3& centre, const Point3& a, const Point3& b, const Point3& c) {
    const Point3 u{a.X - centre.X, a.Y - centre.Y, a.Z - centre.Z};
    const Point3 v{b.X - centre.X, b.Y - centre.Y, b.Z - centre.Z};
    const Point3 w{c.X - centre.X, c.Y - centre.Y, c.Z - centre.Z};
    return u.X * (v.Y * w.Z - v.Z * w.Y) + u.Y * (v.Z * w.X - v.X * w.Z) +
           u.Z * (v.X * w.Y - v.Y * w.X);
}

const char* const kCodes[] = {"GLY", "ALA", "VAL", "ILE", "LEU", "ASP", "ASN", "GLU", "GLN", "ARG",
                              "LYS", "TRP", "CYS", "THR", "MET", "SER", "HIS", "PRO", "TYR", "PHE"};

struct OrderCase {
    const char* code;
    std::vector<std::string> names;
};

TEST(BuildResidue, PlacesTheAtomsOfEachCodeInTableOrder) {
    const std::vector<std::string> nh3 = {"H2", "H1", "H3", "H4"};
    auto with = [&](std::vector<std::string> tail, bool h2 = true) {
        std::vector<std::string> names = nh3;
        if (!h2) {
            names.erase(names.begin());
        }
        names.insert(names.end(), tail.begin(), tail.end());
        return names;
    };
    const OrderCase cases[] = {
        {"GLY", with({"H5"})},
        {"ALA", with({"CB", "H5", "H6", "H7"})},
        {"SER", with({"CB", "OG"})},
        {"CYS", with({"CB", "SG"})},
        {"THR", with({"CB", "OG1", "CG2"})},
        {"VAL", with({"CB", "CG1", "CG2"})},
        {"LEU", with({"CB", "CG", "CD1", "CD2"})},
        {"ILE", with({"CB", "CG1", "CG2", "CD1"})},
        {"MET", with({"CB", "CG", "SD", "CE"})},
        {"PRO", with({"CB", "CG", "CD"}, false)},
        {"ASP", with({"CB", "CG", "OD1", "OD2"})},
        {"ASN", with({"CB", "CG", "OD1", "ND2"})},
        {"GLU", with({"CB", "CG", "CD", "OE1", "OE2"})},
        {"GLN", with({"CB", "CG", "CD", "OE1", "NE2"})},
        {"LYS", with({"CB", "CG", "CD", "CE", "NZ"})},
        {"ARG", with({"CB", "CG", "CD", "NE", "CZ", "NH1", "NH2"})},
        {"PHE", with({"CB", "CG", "CD1", "CD2", "CE1", "CZ", "CE2"})},
        {"TYR", with({"CB", "CG", "CD1", "CD2", "CE1", "CZ", "CE2", "OH"})},
        {"TRP", with({"CB", "CG", "CD1", "NE1", "CD2", "CE2", "CZ2", "CH2", "CZ3", "CE3"})},
        {"HIS", with({"CB", "CG", "ND1", "CE1", "CD2", "NE2"})},
        {"gly", with({"CB"})},
        {"pro", with({"CB"})},
        {"XYZ", with({"CB"})},
        {"GLYX", with({"CB"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Built b(c.code);
        EXPECT_EQ(b.order, c.names);
    }
}

struct CountCase {
    const char* code;
    int placements;
};

TEST(BuildResidue, GrowsTheTextAndTableByOneRecordPerPlacement) {
    const CountCase cases[] = {
        {"GLY", 5}, {"ALA", 8},  {"SER", 6},  {"CYS", 6},  {"THR", 7},  {"VAL", 7},  {"LEU", 8},
        {"ILE", 8}, {"MET", 8},  {"PRO", 6},  {"ASP", 8},  {"ASN", 8},  {"GLU", 9},  {"GLN", 9},
        {"LYS", 9}, {"ARG", 11}, {"PHE", 11}, {"TYR", 12}, {"TRP", 14}, {"HIS", 10},
    };
    const std::string backbone(lvx::TplBackbone);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Built b(c.code);
        const auto& m = *b.m;
        EXPECT_EQ(m.Atoms.AtomCount, 5 + c.placements);
        EXPECT_EQ(m.Text.MolText.size(), backbone.size() + 55u * c.placements);
        // The backbone's records change in their residue name alone.
        std::string named = backbone;
        for (std::size_t p = 0; p < named.size(); p += 55) {
            named.replace(p + 17, 3, c.code);
        }
        EXPECT_EQ(m.Text.MolText.substr(0, backbone.size()), named);
        EXPECT_EQ(m.Flags.MolReady, 1);
        EXPECT_EQ(b.host.resets, c.placements);
        // The picture is shown after every placement, with the atom just added.
        ASSERT_EQ(static_cast<int>(b.host.counts.size()), c.placements);
        for (int i = 0; i < c.placements; ++i) {
            EXPECT_EQ(b.host.counts[i], 6 + i);
            EXPECT_EQ(b.host.resetsBeforeRefresh[i], i + 1);
        }
        for (int k = 1; k <= m.Atoms.AtomCount; ++k) {
            EXPECT_EQ(m.Atoms.ResName[k], c.code);
            EXPECT_EQ(m.Atoms.ResNum[k], 1);
        }
        for (int k = 6; k <= m.Atoms.AtomCount; ++k) {
            EXPECT_EQ(m.Text.MolText.substr(55 * (k - 1) - 1, 1), " ");
            EXPECT_EQ(m.Text.MolText.substr(55 * (k - 1), 11), "ATOM     13");
        }
    }
}

TEST(BuildResidue, PlacedRecordsDifferFromTheGlycineOnesInTheResidueNameAlone) {
    const char* const codes[] = {"TRP", "PRO", "gly", "XY"};
    for (const char* code : codes) {
        SCOPED_TRACE(code);
        Built b(code);
        const auto& m = *b.m;
        std::string residue(code);
        residue.resize(3, ' ');
        for (int k = 6; k <= m.Atoms.AtomCount; ++k) {
            SCOPED_TRACE(m.Atoms.AtomName[k]);
            const std::string record = m.Text.MolText.substr(55 * (k - 1), 54);
            std::string glycine =
                lvx::PlacedAtomRecord(m.Atoms.AtomName[k].substr(2, 3), b.host.placed[k - 6]);
            ASSERT_EQ(glycine.substr(17, 3), "GLY");
            glycine.replace(17, 3, residue);
            EXPECT_EQ(record, glycine);
            EXPECT_EQ(m.Atoms.ResName[k], residue);
        }
    }
}

TEST(BuildResidue, EmptyCodePlacesNothing) {
    Built b("");
    EXPECT_EQ(b.m->Atoms.AtomCount, 5);
    EXPECT_EQ(b.m->Text.MolText, std::string(lvx::TplBackbone));
    EXPECT_TRUE(b.host.placed.empty());
    EXPECT_EQ(b.host.resets, 0);
}

TEST(BuildResidue, TextWithoutTheWholeBackbonePlacesNothing) {
    // The backbone without its O record.
    std::string text(lvx::TplBackbone);
    text.erase(3 * 55, 55);
    Built b("ALA", text);
    EXPECT_EQ(b.m->Atoms.AtomCount, 4);
    EXPECT_EQ(b.m->Text.MolText, text);
    EXPECT_TRUE(b.host.placed.empty());
}

TEST(BuildResidue, LooksForTheBackboneOnlyAsFarAsTheParserReads) {
    // N, CA and C, then filler, with the O as record 596, past the parser's reach.
    const std::string backbone(lvx::TplBackbone);
    std::string text = backbone.substr(0, 3 * 55 - 1);
    for (int k = 4; k <= 595; ++k) {
        lvx::AppendRecord(text, lvx::PlacedAtomRecord("H9 ", {40.0 + k, 40.0, 40.0}));
    }
    lvx::AppendRecord(text, backbone.substr(3 * 55, 54));
    Built b("ALA", text);
    EXPECT_EQ(b.m->Atoms.AtomCount, 595);
    EXPECT_TRUE(b.host.placed.empty());
}

struct PositionCase {
    const char* code;
    const char* atom;
    Point3 expected;
};

TEST(BuildResidue, PlacesTheExpectedAtomsOnTheBuiltInBackbone) {
    const PositionCase cases[] = {
        {"GLY", "H2", {11.944083, 7.699873, 1.043032}},
        {"GLY", "H1", {11.418669, 8.650069, 2.268815}},
        {"GLY", "H4", {10.178281, 6.335413, 1.351720}},
        {"ALA", "CB", {11.291974, 5.937176, 2.977989}},
        {"GLY", "H5", {11.163239, 6.529861, 2.774920}},
        {"ALA", "H7", {12.153421, 5.734188, 2.512473}},
        {"SER", "OG", {11.961010, 6.705251, 3.970227}},
        {"PRO", "CD", {12.386876, 7.417800, 1.264095}},
        {"TYR", "OH", {8.652118, 1.093399, 4.014875}},
        {"ARG", "NH2", {13.948677, 1.425491, 4.460949}},
        {"TRP", "CE3", {10.300466, 5.776654, 6.156106}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.atom);
        Built b(c.code);
        ASSERT_EQ(b.at.count(c.atom), 1u);
        const Point3 p = b.at[c.atom];
        // Single-precision values: a build from the parsed (cut) texts of
        // earlier atoms would be off by about 1e-3.
        EXPECT_NEAR(lvx::toSingle(p.X), c.expected.X, 1.5e-6);
        EXPECT_NEAR(lvx::toSingle(p.Y), c.expected.Y, 1.5e-6);
        EXPECT_NEAR(lvx::toSingle(p.Z), c.expected.Z, 1.5e-6);
    }
}

TEST(BuildResidue, RecordsCarryTheCutTextsOfTheExactPositions) {
    Built b("TRP");
    const auto& m = *b.m;
    for (int k = 6; k <= m.Atoms.AtomCount; ++k) {
        const Point3& p = b.host.placed[k - 6];
        SCOPED_TRACE(m.Atoms.AtomName[k]);
        EXPECT_DOUBLE_EQ(m.Atoms.ModelX[k],
                         lvx::ReadCoordinate(lvx::PlacedCoordinateText(p.X, lvx::CoordAxis::X)));
        EXPECT_DOUBLE_EQ(m.Atoms.ModelY[k],
                         lvx::ReadCoordinate(lvx::PlacedCoordinateText(p.Y, lvx::CoordAxis::Y)));
        EXPECT_DOUBLE_EQ(m.Atoms.ModelZ[k],
                         lvx::ReadCoordinate(lvx::PlacedCoordinateText(p.Z, lvx::CoordAxis::Z)));
        EXPECT_LT(std::fabs(m.Atoms.ModelX[k] - p.X), 1e-3);
        // Every placed atom of the twenty lies at a positive z, so its record
        // keeps its full width.
        EXPECT_GT(p.Z, 0.0);
    }
}

TEST(BuildResidue, EachPlacedAtomSitsAtItsRowLengthFromItsAtomC) {
    const auto table = lvx::ResidueBuildTable();
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        Built b(code);
        const lvx::BuildPlan plan = lvx::ResidueBuildPlan(code);
        ASSERT_EQ(static_cast<std::size_t>(plan.Count), b.order.size());
        for (int i = 0; i < plan.Count; ++i) {
            const auto& row = table[plan.Rows[i] - 1];
            SCOPED_TRACE(std::string(row.Atom));
            ASSERT_EQ(b.at.count(std::string(row.RefC)), 1u);
            EXPECT_NEAR(distance(b.host.placed[i], b.at[std::string(row.RefC)]),
                        std::fabs(row.LengthAngstrom), 1e-9);
        }
    }
}

// Covalent bonds each residue must have, and no others, among heavy atoms.
struct BondCase {
    const char* code;
    std::vector<std::pair<const char*, const char*>> sideChain;
};

TEST(BuildResidue, HeavyAtomsBondAsInTheAminoAcid) {
    const BondCase cases[] = {
        {"GLY", {}},
        {"ALA", {{"CA", "CB"}}},
        {"SER", {{"CA", "CB"}, {"CB", "OG"}}},
        {"CYS", {{"CA", "CB"}, {"CB", "SG"}}},
        {"THR", {{"CA", "CB"}, {"CB", "OG1"}, {"CB", "CG2"}}},
        {"VAL", {{"CA", "CB"}, {"CB", "CG1"}, {"CB", "CG2"}}},
        {"LEU", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "CD1"}, {"CG", "CD2"}}},
        {"ILE", {{"CA", "CB"}, {"CB", "CG1"}, {"CB", "CG2"}, {"CG1", "CD1"}}},
        {"MET", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "SD"}, {"SD", "CE"}}},
        {"PRO", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "CD"}, {"CD", "N"}}},
        {"ASP", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "OD1"}, {"CG", "OD2"}}},
        {"ASN", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "OD1"}, {"CG", "ND2"}}},
        {"GLU", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "CD"}, {"CD", "OE1"}, {"CD", "OE2"}}},
        {"GLN", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "CD"}, {"CD", "OE1"}, {"CD", "NE2"}}},
        {"LYS", {{"CA", "CB"}, {"CB", "CG"}, {"CG", "CD"}, {"CD", "CE"}, {"CE", "NZ"}}},
        {"ARG",
         {{"CA", "CB"},
          {"CB", "CG"},
          {"CG", "CD"},
          {"CD", "NE"},
          {"NE", "CZ"},
          {"CZ", "NH1"},
          {"CZ", "NH2"}}},
        {"PHE",
         {{"CA", "CB"},
          {"CB", "CG"},
          {"CG", "CD1"},
          {"CG", "CD2"},
          {"CD1", "CE1"},
          {"CD2", "CE2"},
          {"CE1", "CZ"},
          {"CE2", "CZ"}}},
        {"TYR",
         {{"CA", "CB"},
          {"CB", "CG"},
          {"CG", "CD1"},
          {"CG", "CD2"},
          {"CD1", "CE1"},
          {"CD2", "CE2"},
          {"CE1", "CZ"},
          {"CE2", "CZ"},
          {"CZ", "OH"}}},
        {"TRP",
         {{"CA", "CB"},
          {"CB", "CG"},
          {"CG", "CD1"},
          {"CG", "CD2"},
          {"CD1", "NE1"},
          {"NE1", "CE2"},
          {"CD2", "CE2"},
          {"CD2", "CE3"},
          {"CE2", "CZ2"},
          {"CZ2", "CH2"},
          {"CH2", "CZ3"},
          {"CZ3", "CE3"}}},
        {"HIS",
         {{"CA", "CB"},
          {"CB", "CG"},
          {"CG", "ND1"},
          {"CG", "CD2"},
          {"ND1", "CE1"},
          {"CE1", "NE2"},
          {"CD2", "NE2"}}},
    };
    // Bond windows by element pair, from the usual ranges of amino-acid
    // structures (aromatic C-C down to 1.34).
    const std::map<std::string, std::pair<double, double>> window = {
        {"CC", {1.34, 1.57}}, {"CN", {1.30, 1.53}}, {"CO", {1.20, 1.47}}, {"CS", {1.79, 1.86}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Built b(c.code);
        std::set<std::pair<std::string, std::string>> expected = {
            {"CA", "N"}, {"C", "CA"}, {"C", "O"}, {"C", "O2"}};
        for (const auto& [x, y] : c.sideChain) {
            expected.insert(std::minmax(std::string(x), std::string(y)));
        }
        std::set<std::pair<std::string, std::string>> found;
        for (const auto& [x, px] : b.at) {
            for (const auto& [y, py] : b.at) {
                if (x < y && x[0] != 'H' && y[0] != 'H' && distance(px, py) <= 1.85) {
                    found.insert({x, y});
                    std::string pair = {x[0], y[0]};
                    std::sort(pair.begin(), pair.end());
                    SCOPED_TRACE(x + "-" + y);
                    ASSERT_EQ(window.count(pair), 1u);
                    EXPECT_GE(distance(px, py), window.at(pair).first);
                    EXPECT_LE(distance(px, py), window.at(pair).second);
                }
            }
        }
        EXPECT_EQ(found, expected);
    }
}

TEST(BuildResidue, EachHydrogenHasOneHeavyAtomWithinBondingDistance) {
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        Built b(code);
        for (const auto& [h, ph] : b.at) {
            if (h[0] != 'H') {
                continue;
            }
            SCOPED_TRACE(h);
            int near = 0;
            for (const auto& [x, px] : b.at) {
                if (x[0] != 'H' && distance(ph, px) <= 1.85) {
                    ++near;
                    EXPECT_NEAR(distance(ph, px), 1.0, 1e-9);
                }
            }
            EXPECT_EQ(near, 1);
        }
    }
}

TEST(BuildResidue, BuildsLAminoAcidsWithNaturalSideChainCentres) {
    for (const char* code : kCodes) {
        if (std::string(code) == "GLY") {
            continue;
        }
        SCOPED_TRACE(code);
        Built b(code);
        // L: N, C, CB counter-clockwise about CA with its hydrogen away.
        EXPECT_GT(handedness(b.at["CA"], b.at["N"], b.at["C"], b.at["CB"]), 0.5);
    }
    // Glycine's two alpha hydrogens stand where an L residue has H4 and CB.
    Built gly("GLY");
    Built ala("ALA");
    EXPECT_LT(distance(gly.at["H4"], ala.at["H4"]), 1e-12);
    EXPECT_GT(handedness(gly.at["CA"], gly.at["N"], gly.at["C"], gly.at["H5"]), 0.5);
    // Threonine is (2S,3R): OG1 > CA > CG2 clockwise about CB.
    Built thr("THR");
    EXPECT_LT(handedness(thr.at["CB"], thr.at["OG1"], thr.at["CA"], thr.at["CG2"]), -0.5);
    // Isoleucine is (2S,3S): CA > CG1 > CG2 counter-clockwise about CB;
    // the other hand would be allo-isoleucine.
    Built ile("ILE");
    EXPECT_GT(handedness(ile.at["CB"], ile.at["CA"], ile.at["CG1"], ile.at["CG2"]), 0.5);
}

TEST(BuildResidue, HeavyAtomsKeepClearOfEachOtherBeyondThreeBonds) {
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        Built b(code);
        std::map<std::string, std::set<std::string>> bonded;
        for (const auto& [x, px] : b.at) {
            for (const auto& [y, py] : b.at) {
                if (x != y && x[0] != 'H' && y[0] != 'H' && distance(px, py) <= 1.85) {
                    bonded[x].insert(y);
                }
            }
        }
        for (const auto& [x, px] : b.at) {
            if (x[0] == 'H') {
                continue;
            }
            std::set<std::string> near = {x};
            for (int step = 0; step < 3; ++step) {
                std::set<std::string> next = near;
                for (const auto& n : near) {
                    next.insert(bonded[n].begin(), bonded[n].end());
                }
                near = next;
            }
            for (const auto& [y, py] : b.at) {
                if (y[0] != 'H' && !near.count(y)) {
                    SCOPED_TRACE(x + "-" + y);
                    EXPECT_GT(distance(px, py), 2.9);
                }
            }
        }
    }
}

TEST(ResidueBuildTable, HasItsRowsAndEveryReferenceIsPlacedBeforeUse) {
    const auto table = lvx::ResidueBuildTable();
    ASSERT_EQ(table.size(), 71u);
    for (const auto& row : table) {
        EXPECT_EQ(row.Atom.size(), 3u);
    }
    std::vector<std::string> codes(std::begin(kCodes), std::end(kCodes));
    codes.push_back("gly");
    codes.push_back("XYZ");
    for (const auto& code : codes) {
        SCOPED_TRACE(code);
        const lvx::BuildPlan plan = lvx::ResidueBuildPlan(code);
        std::set<std::string> known = {"N", "CA", "C", "O"};
        for (int i = 0; i < plan.Count; ++i) {
            const auto& row = table[plan.Rows[i] - 1];
            SCOPED_TRACE(plan.Rows[i]);
            for (auto ref : {row.RefA, row.RefB, row.RefC}) {
                EXPECT_EQ(known.count(std::string(ref)), 1u) << ref;
            }
            // The row serves this code by its residues column.
            const std::string serves(row.Residues);
            const bool forAll =
                serves == "all" || (serves.rfind("all but ", 0) == 0 && serves.substr(8) != code);
            EXPECT_TRUE(forAll || serves.find(code) != std::string::npos) << serves;
            std::string atom(row.Atom);
            atom.erase(atom.find_last_not_of(' ') + 1);
            known.insert(atom);
        }
    }
}

struct PinnedRow {
    int row;
    const char* atom;
    double torsion, angle, length;
    const char* refA;
    const char* refB;
    const char* refC;
};

// Every number of the build table, written out a second time so that an edit
// of one row cannot pass unnoticed. Two rows differ from the geometry first
// written for them: ILE CG2 (row 20) takes +124.827, since -124.827 builds
// allo-isoleucine, and MET SD (row 23) sits at the C-S bond length 1.81.
TEST(ResidueBuildTable, EveryRowHoldsItsAtomReferencesAndInternalCoordinates) {
    const PinnedRow pinned[] = {
        {1, "H2 ", -179.980, 289.000, 1.000, "C", "CA", "N"},
        {2, "H1 ", 300.000, 289.000, 1.000, "C", "CA", "N"},
        {3, "H3 ", 60.000, 289.000, 1.000, "C", "CA", "N"},
        {4, "H4 ", 180.000, 71.000, 1.000, "O", "C", "CA"},
        {5, "H5 ", 315.000, 69.980, 1.000, "O", "C", "CA"},
        {6, "CB ", 295.040, 69.980, 1.500, "O", "C", "CA"},
        {7, "H5 ", 180.000, 109.000, 1.000, "N", "CA", "CB"},
        {8, "H6 ", 60.000, 109.000, 1.000, "N", "CA", "CB"},
        {9, "H7 ", 315.000, 110.020, 1.000, "N", "CA", "CB"},
        {10, "OG ", 53.710, 108.056, 1.422, "N", "CA", "CB"},
        {11, "SG ", 55.108, 112.323, 1.847, "N", "CA", "CB"},
        {12, "OG1", 62.344, 115.441, 1.460, "N", "CA", "CB"},
        {13, "CG2", -123.375, -38.648, 2.381, "CA", "CB", "OG1"},
        {14, "CG1", -176.403, 110.798, 1.552, "N", "CA", "CB"},
        {15, "CG2", 128.252, -34.753, 2.512, "CA", "CB", "CG1"},
        {16, "CG ", -82.085, 116.432, 1.537, "N", "CA", "CB"},
        {17, "CD1", -57.045, 284.642, 1.521, "CA", "CB", "CG"},
        {18, "CD2", 66.007, 290.986, 1.505, "CA", "CB", "CG"},
        {19, "CG1", -52.521, 111.236, 1.552, "N", "CA", "CB"},
        {20, "CG2", 124.827, 215.139, 2.552, "CA", "CB", "CG1"},
        {21, "CD1", 335.482, 71.076, 1.561, "CA", "CB", "CG1"},
        {22, "CG ", -84.696, 112.037, 1.497, "N", "CA", "CB"},
        {23, "SD ", 131.176, 287.744, 1.810, "CA", "CB", "CG"},
        {24, "CE ", 80.898, 281.031, 1.800, "CA", "CB", "SD"},
        {25, "CG ", -13.991, 94.270, 1.500, "N", "CA", "CB"},
        {26, "CD ", 11.803, 290.632, 1.559, "CA", "CB", "CG"},
        {27, "CG ", -84.696, 112.037, 1.497, "N", "CA", "CB"},
        {28, "OD1", -60.859, 307.066, 1.236, "CA", "CB", "CG"},
        {29, "OD2", 115.216, 296.334, 1.258, "CA", "CB", "CG"},
        {30, "CG ", -84.696, 112.037, 1.497, "N", "CA", "CB"},
        {31, "OD1", -60.859, 307.066, 1.209, "CA", "CB", "CG"},
        {32, "ND2", 115.216, 296.334, 1.305, "CA", "CB", "CG"},
        {33, "CG ", -161.117, 121.525, 1.535, "N", "CA", "CB"},
        {34, "CD ", -64.605, 116.308, 1.526, "CA", "CB", "CG"},
        {35, "OE1", -32.503, 300.987, 1.228, "CA", "CB", "CD"},
        {36, "OE2", 145.228, 294.453, 1.259, "CA", "CB", "CD"},
        {37, "CG ", -161.117, 121.525, 1.535, "N", "CA", "CB"},
        {38, "CD ", -64.605, 116.308, 1.526, "CA", "CB", "CG"},
        {39, "OE1", -32.503, 300.987, 1.228, "CA", "CB", "CD"},
        {40, "NE2", 145.228, 294.453, 1.311, "CA", "CB", "CD"},
        {41, "CG ", -71.117, 112.525, 1.552, "N", "CA", "CB"},
        {42, "CD ", -154.807, 287.196, 1.534, "CA", "CB", "CG"},
        {43, "CE ", -132.045, 112.934, 1.513, "CA", "CB", "CD"},
        {44, "NZ ", 86.984, 107.771, 1.516, "CA", "CB", "CE"},
        {45, "CG ", -71.117, 112.525, 1.552, "N", "CA", "CB"},
        {46, "CD ", -154.807, 287.196, 1.534, "CA", "CB", "CG"},
        {47, "NE ", -154.677, 110.184, 1.473, "CA", "CB", "CD"},
        {48, "CZ ", -73.756, 124.064, 1.345, "CA", "CB", "NE"},
        {49, "NH1", 3.532, 300.600, 1.351, "CD", "NE", "CZ"},
        {50, "NH2", -127.184, 292.231, 1.360, "CD", "NE", "CZ"},
        {51, "CG ", -165.913, 112.525, 1.509, "N", "CA", "CB"},
        {52, "CD1", 82.983, 117.566, 1.407, "CA", "CB", "CG"},
        {53, "CD2", 179.870, 27.976, 2.448, "CB", "CG", "CD1"},
        {54, "CE1", -179.585, 116.391, 1.394, "CB", "CG", "CD1"},
        {55, "CZ ", 0.033, 120.656, 1.385, "CG", "CD1", "CE1"},
        {56, "CE2", -1.838, 60.431, 1.388, "CD1", "CE1", "CZ"},
        {57, "OH ", 178.205, 60.041, 1.378, "CD1", "CE1", "CZ"},
        {58, "CG ", 172.024, 113.303, 1.494, "N", "CA", "CB"},
        {59, "CD1", -104.030, 126.191, 1.372, "CA", "CB", "CG"},
        {60, "NE1", 177.261, 67.334, 1.379, "CB", "CG", "CD1"},
        {61, "CD2", -177.682, 141.719, 2.233, "CB", "CG", "CD1"},
        {62, "CE2", 1.912, 105.699, 1.394, "CG", "CD1", "NE1"},
        {63, "CZ2", 174.013, 128.260, 1.396, "CD1", "NE1", "CE2"},
        {64, "CH2", 0.745, 117.291, 1.415, "NE1", "CE2", "CZ2"},
        {65, "CZ3", 0.989, 120.363, 1.406, "CE2", "CZ2", "CH2"},
        {66, "CE3", 0.361, 57.899, 1.393, "CZ2", "CH2", "CZ3"},
        {67, "CG ", 172.024, 112.525, 1.500, "N", "CA", "CB"},
        {68, "ND1", -104.030, 126.191, 1.372, "CA", "CB", "CG"},
        {69, "CE1", 177.261, 67.334, 1.379, "CB", "CG", "ND1"},
        {70, "CD2", -177.682, 141.719, 2.233, "CB", "CG", "ND1"},
        {71, "NE2", 0.912, 105.699, 1.394, "CG", "ND1", "CE1"},
    };
    const auto table = lvx::ResidueBuildTable();
    ASSERT_EQ(table.size(), std::size(pinned));
    for (const PinnedRow& p : pinned) {
        SCOPED_TRACE(p.row);
        const auto& row = table[static_cast<std::size_t>(p.row - 1)];
        EXPECT_EQ(row.Atom, p.atom);
        EXPECT_EQ(row.TorsionDegrees, p.torsion);
        EXPECT_EQ(row.AngleDegrees, p.angle);
        EXPECT_EQ(row.LengthAngstrom, p.length);
        EXPECT_EQ(row.RefA, p.refA);
        EXPECT_EQ(row.RefB, p.refB);
        EXPECT_EQ(row.RefC, p.refC);
    }
}

TEST(ResidueBuildPlan, EmptyCodeHasNoRowsAndUnknownCodesGetTheCommonFive) {
    EXPECT_EQ(lvx::ResidueBuildPlan("").Count, 0);
    for (const char* code : {"gly", "Ala", "XYZ", " GLY"}) {
        SCOPED_TRACE(code);
        const lvx::BuildPlan plan = lvx::ResidueBuildPlan(code);
        ASSERT_EQ(plan.Count, 5);
        const std::int16_t rows[] = {1, 2, 3, 4, 6};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(plan.Rows[i], rows[i]);
        }
    }
}

} // namespace
