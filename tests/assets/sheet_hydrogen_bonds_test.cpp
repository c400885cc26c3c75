// The sheet pictures draw as hydrogen bonds only the N-H...O=C bonds that join
// neighbouring strands (Lehninger, Principles of Biochemistry, ch. 4; Branden
// and Tooze, Introduction to Protein Structure, ch. 2), never the N and O of
// one residue, which stand 2.7 to 3.1 A apart in an extended strand. Each
// frame is drawn again on a recording canvas from the state it was drawn from.
#include "../support/recording_canvas.h"
#include "assets/molecule_frames.h"
#include "assets/picture_stores.h"
#include "lorvane/atom_name.h"
#include "lorvane/view_control.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lvx::assets {
namespace {

// A donor and an acceptor of a backbone hydrogen bond stand about this far
// apart.
constexpr double kNoMinAngstrom = 2.6;
constexpr double kNoMaxAngstrom = 3.3;

struct ResidueRange {
    int first;
    int last;
};

// A pair of facing residues of neighbouring strands, bonded by at least one
// N-H...O=C bond the engine's distance window admits.
struct Rung {
    int residue1;
    int residue2;
};

struct SheetRow {
    const char* store;
    // The residue numbers of the template's three strands.
    std::array<ResidueRange, 3> strands;
    std::vector<Rung> rungs;
    // Hydrogen bonds each frame draws, and what the viewer's own rule
    // perceives in the same template (drawn when nothing is kept out).
    int drawn;
    int perceived;
};

// The parallel sheet: 110-116 lies between 47-53 and 70-75. The
// antiparallel sheet: 112-118 lies between 139-145 and 152-158. Facing pairs
// whose N...O distances all exceed 3.1 A (117/140 at 3.31, 72/115 at 3.38,
// 50/112 at 3.47) are no bond by the engine's window and are not drawn.
const SheetRow kSheets[] = {
    {"Para_P_B_Strand_IMGs",
     {{{47, 53}, {70, 75}, {110, 116}}},
     {{70, 111}, {70, 113}, {72, 113}, {50, 114}},
     4,
     24},
    {"Anti_P_B_Strand_IMGs",
     {{{112, 118}, {139, 145}, {152, 158}}},
     {{115, 142}, {113, 144}, {116, 154}, {114, 156}},
     6,
     27},
};

int strandOf(const SheetRow& row, int residue) {
    for (std::size_t s = 0; s < row.strands.size(); ++s) {
        if (residue >= row.strands[s].first && residue <= row.strands[s].last) {
            return static_cast<int>(s);
        }
    }
    return -1;
}

// The atom drawn at a point of the picture, 0 when none or more than one.
int atomAt(const MoleculeModel& m, double x, double y) {
    int found = 0;
    for (int i = 1; i <= m.Atoms.AtomCount; ++i) {
        if (m.Atoms.ScreenX[i] == x && m.Atoms.ScreenY[i] == y) {
            if (found != 0) {
                return 0;
            }
            found = i;
        }
    }
    return found;
}

struct DrawnBond {
    int a;
    int b;
};

// The frame's drawing again, on a recording canvas: each hydrogen bond is
// two dotted lines, from one atom to the middle and from there to the other.
std::vector<DrawnBond> drawnHydrogenBonds(const MoleculeModel& drawnFrom) {
    MoleculeModel m = drawnFrom;
    test::RecordingHost host;
    DrawCurrentStyle(m, host);
    std::vector<test::DrawCall> dotted;
    for (const test::DrawCall& c : host.Picture.Only(test::CallKind::Line)) {
        if (c.Style == LineStyle::Dotted) {
            dotted.push_back(c);
        }
    }
    EXPECT_EQ(dotted.size() % 2, 0u);
    std::vector<DrawnBond> bonds;
    for (std::size_t k = 0; k + 1 < dotted.size(); k += 2) {
        EXPECT_EQ(dotted[k].X2, dotted[k + 1].X1);
        EXPECT_EQ(dotted[k].Y2, dotted[k + 1].Y1);
        bonds.push_back(
            {atomAt(m, dotted[k].X1, dotted[k].Y1), atomAt(m, dotted[k + 1].X2, dotted[k + 1].Y2)});
    }
    return bonds;
}

double modelDistance(const MoleculeModel& m, int a, int b) {
    const AtomTable& t = m.Atoms;
    return std::hypot(t.ModelX[a] - t.ModelX[b], t.ModelY[a] - t.ModelY[b],
                      t.ModelZ[a] - t.ModelZ[b]);
}

TEST(SheetPictures, DrawOnlyTheHydrogenBondsBetweenStrands) {
    for (const SheetRow& row : kSheets) {
        SCOPED_TRACE(row.store);
        const std::optional<StoreId> id = StoreByName(row.store);
        ASSERT_TRUE(id.has_value());
        const std::vector<FrameSet> parts = StoreParts(*id);
        // The atoms and the cartoon.
        ASSERT_EQ(parts.size(), 2u);
        for (std::size_t p = 0; p < parts.size(); ++p) {
            SCOPED_TRACE(p == 0 ? "atoms" : "cartoon");
            MoleculeFrames frames(parts[p]);
            for (int k = 0; k < frames.Count(); ++k) {
                SCOPED_TRACE(k);
                frames.Render(k);
                ASSERT_NE(frames.Model(), nullptr);
                const MoleculeModel& m = *frames.Model();
                const std::vector<DrawnBond> bonds = drawnHydrogenBonds(m);
                EXPECT_EQ(static_cast<int>(bonds.size()), row.drawn);
                std::set<std::pair<int, int>> bonded;
                for (const DrawnBond& bond : bonds) {
                    ASSERT_NE(bond.a, 0);
                    ASSERT_NE(bond.b, 0);
                    const std::string& nameA = m.Atoms.AtomName[bond.a];
                    const std::string& nameB = m.Atoms.AtomName[bond.b];
                    const int residueA = m.Atoms.ResNum[bond.a];
                    const int residueB = m.Atoms.ResNum[bond.b];
                    SCOPED_TRACE(nameA + std::to_string(residueA) + " - " + nameB +
                                 std::to_string(residueB));
                    const std::set<char> elements{ElementLetter(nameA), ElementLetter(nameB)};
                    EXPECT_EQ(elements, (std::set<char>{'N', 'O'}));
                    ASSERT_NE(strandOf(row, residueA), -1);
                    ASSERT_NE(strandOf(row, residueB), -1);
                    EXPECT_NE(strandOf(row, residueA), strandOf(row, residueB));
                    const double d = modelDistance(m, bond.a, bond.b);
                    EXPECT_GE(d, kNoMinAngstrom);
                    EXPECT_LE(d, kNoMaxAngstrom);
                    bonded.insert({std::min(residueA, residueB), std::max(residueA, residueB)});
                }
                for (const Rung& rung : row.rungs) {
                    EXPECT_EQ(bonded.count({std::min(rung.residue1, rung.residue2),
                                            std::max(rung.residue1, rung.residue2)}),
                              1u)
                        << "no bond between " << rung.residue1 << " and " << rung.residue2;
                }
            }
        }
    }
}

// Without the choice the same picture draws every bond the viewer's rule
// perceives, most of them inside one residue.
TEST(SheetPictures, WithoutTheChoiceEveryPerceivedBondIsDrawn) {
    for (const SheetRow& row : kSheets) {
        SCOPED_TRACE(row.store);
        FrameSet set = StoreParts(*StoreByName(row.store)).front();
        ASSERT_TRUE(set.Display.HBondsBetweenStrandsOnly);
        set.Display.HBondsBetweenStrandsOnly = false;
        MoleculeFrames frames(set);
        frames.Render(0);
        const MoleculeModel& m = *frames.Model();
        const std::vector<DrawnBond> bonds = drawnHydrogenBonds(m);
        EXPECT_EQ(static_cast<int>(bonds.size()), row.perceived);
        int withinResidue = 0;
        for (const DrawnBond& bond : bonds) {
            withinResidue += m.Atoms.ResNum[bond.a] == m.Atoms.ResNum[bond.b] ? 1 : 0;
        }
        EXPECT_EQ(withinResidue + row.drawn, row.perceived);
    }
}

} // namespace
} // namespace lvx::assets
