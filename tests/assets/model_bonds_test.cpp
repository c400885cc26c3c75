// The bonds the notes of two structure views speak of are drawn: the
// disulfide bridge joins the two cysteine sulfurs, and in the helix every
// carbonyl oxygen is joined to the amide hydrogen four residues on.
#include "assets/schematic_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace lvx::assets {
namespace {

bool Joined(const SchematicModel& m, int a, int b) {
    for (const StyledBond& bond : m.Bonds) {
        if ((bond.A == a && bond.B == b) || (bond.A == b && bond.B == a)) {
            return true;
        }
    }
    return false;
}

// The atoms of that name, whatever blanks pad it to four characters.
std::vector<int> AtomsNamed(const SchematicModel& m, std::string_view name) {
    std::vector<int> found;
    for (std::size_t k = 0; k < m.Atoms.size(); ++k) {
        std::string_view padded = m.Atoms[k].Name;
        padded.remove_prefix(std::min(padded.find_first_not_of(' '), padded.size()));
        padded = padded.substr(0, padded.find_last_not_of(' ') + 1);
        if (padded == name) {
            found.push_back(static_cast<int>(k));
        }
    }
    return found;
}

TEST(ModelBonds, TheDisulfideBridgeJoinsTheTwoCysteineSulfurs) {
    const SchematicModel m = DisulfideModel(SchematicView::Structure);
    const std::vector<int> sulfurs = AtomsNamed(m, "SG");
    ASSERT_EQ(sulfurs.size(), 2u);
    const SchematicAtom& first = m.Atoms[static_cast<std::size_t>(sulfurs[0])];
    const SchematicAtom& second = m.Atoms[static_cast<std::size_t>(sulfurs[1])];
    EXPECT_EQ(first.Residue, "CYS");
    EXPECT_EQ(second.Residue, "CYS");
    EXPECT_TRUE(first.Chain != second.Chain || first.ResidueNumber != second.ResidueNumber);
    EXPECT_TRUE(Joined(m, sulfurs[0], sulfurs[1]));
}

TEST(ModelBonds, EachHelixOxygenIsJoinedToTheHydrogenFourResiduesOn) {
    const SchematicModel m = HelixDipoleModel(SchematicView::Structure);
    int joined = 0;
    for (const int o : AtomsNamed(m, "O")) {
        const SchematicAtom& oxygen = m.Atoms[static_cast<std::size_t>(o)];
        SCOPED_TRACE(oxygen.ResidueNumber);
        const int fourOn = FindModelAtom(m, oxygen.Chain, oxygen.ResidueNumber + 4, "H");
        if (fourOn < 0) {
            continue;
        }
        EXPECT_TRUE(Joined(m, o, fourOn));
        const int threeOn = FindModelAtom(m, oxygen.Chain, oxygen.ResidueNumber + 3, "H");
        ASSERT_GE(threeOn, 0);
        EXPECT_FALSE(Joined(m, o, threeOn));
        ++joined;
    }
    // A helix long enough to show the pattern along it.
    EXPECT_GE(joined, 4);
}

} // namespace
} // namespace lvx::assets
