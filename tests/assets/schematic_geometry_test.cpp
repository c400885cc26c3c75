// Every schematic model must be a physically possible structure: ideal bond
// lengths and angles (Engh & Huber 1991, typed here again), L-amino acids, no
// two atoms closer than the classic outer limits of contact, and C-alpha
// traces of trans peptides that never pass through themselves.
#include "assets/schematic_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace lvx::assets {
namespace {

struct NamedModel {
    std::string name;
    std::function<SchematicModel()> make;
    bool trace;
};

std::vector<NamedModel> everyModel() {
    std::vector<NamedModel> models{
        {"hemoglobin", HemoglobinModel, true},
        {"tertiary", TertiaryModel, true},
    };
    for (SchematicView view : {SchematicView::Structure, SchematicView::VanDerWaals}) {
        const std::string v = view == SchematicView::Structure ? ", structure" : ", van der Waals";
        auto named = [&v](std::string name) { return name.append(v); };
        models.push_back({named("disulfide"), [view] { return DisulfideModel(view); }, false});
        models.push_back({named("ion pair"), [view] { return IonPairModel(view); }, false});
        models.push_back({named("ser-ile"), [view] { return SerIleModel(view); }, false});
        models.push_back({named("tyr-phe"), [view] { return TyrPheModel(view); }, false});
        models.push_back({named("helix dipole"), [view] { return HelixDipoleModel(view); }, false});
    }
    return models;
}

std::string bare(const std::string& name) {
    std::string out;
    for (char c : name) {
        if (c != ' ') {
            out += c;
        }
    }
    return out;
}

char element(const SchematicAtom& a) {
    return a.Name.size() > 1 ? a.Name[1] : ' ';
}

// Ideal bond lengths, angstrom: the residue ("*" for any) and the two atoms.
struct BondRow {
    const char* residue;
    const char* a;
    const char* b;
    double length;
};
constexpr BondRow kBonds[] = {
    {"*", "N", "CA", 1.458},      {"*", "CA", "C", 1.525},      {"*", "C", "O", 1.231},
    {"*", "C", "N", 1.329},       {"*", "N", "H", 1.0},         {"ALA", "CA", "CB", 1.521},
    {"ILE", "CA", "CB", 1.540},   {"*", "CA", "CB", 1.530},     {"SER", "CB", "OG", 1.417},
    {"CYS", "CB", "SG", 1.808},   {"CYS", "SG", "SG", 2.030},   {"ILE", "CB", "CG1", 1.530},
    {"ILE", "CB", "CG2", 1.521},  {"ILE", "CG1", "CD1", 1.513}, {"GLU", "CB", "CG", 1.520},
    {"GLU", "CG", "CD", 1.516},   {"GLU", "CD", "OE1", 1.249},  {"GLU", "CD", "OE2", 1.249},
    {"ARG", "CB", "CG", 1.520},   {"ARG", "CG", "CD", 1.520},   {"ARG", "CD", "NE", 1.460},
    {"ARG", "NE", "CZ", 1.329},   {"ARG", "CZ", "NH1", 1.326},  {"ARG", "CZ", "NH2", 1.326},
    {"PHE", "CB", "CG", 1.502},   {"PHE", "CG", "CD1", 1.384},  {"PHE", "CG", "CD2", 1.384},
    {"PHE", "CD1", "CE1", 1.382}, {"PHE", "CD2", "CE2", 1.382}, {"PHE", "CE1", "CZ", 1.382},
    {"PHE", "CE2", "CZ", 1.382},  {"TYR", "CB", "CG", 1.512},   {"TYR", "CG", "CD1", 1.389},
    {"TYR", "CG", "CD2", 1.389},  {"TYR", "CD1", "CE1", 1.382}, {"TYR", "CD2", "CE2", 1.382},
    {"TYR", "CE1", "CZ", 1.378},  {"TYR", "CE2", "CZ", 1.378},  {"TYR", "CZ", "OH", 1.376},
};

// Ideal bond angles, degrees: the residue of the middle atom and the atoms.
struct AngleRow {
    const char* residue;
    const char* a;
    const char* b;
    const char* c;
    double degrees;
};
constexpr AngleRow kAngles[] = {
    {"*", "N", "CA", "C", 111.2},       {"*", "CA", "C", "N", 116.2},
    {"*", "C", "N", "CA", 121.7},       {"*", "CA", "C", "O", 120.8},
    {"*", "O", "C", "N", 123.0},        {"*", "C", "N", "H", 119.2},
    {"*", "CA", "N", "H", 119.2},       {"ALA", "N", "CA", "CB", 110.4},
    {"ALA", "C", "CA", "CB", 110.5},    {"ILE", "N", "CA", "CB", 111.5},
    {"ILE", "C", "CA", "CB", 109.1},    {"*", "N", "CA", "CB", 110.5},
    {"*", "C", "CA", "CB", 110.1},      {"SER", "CA", "CB", "OG", 111.1},
    {"CYS", "CA", "CB", "SG", 114.4},   {"CYS", "CB", "SG", "SG", 103.8},
    {"ILE", "CA", "CB", "CG1", 110.4},  {"ILE", "CA", "CB", "CG2", 110.5},
    {"ILE", "CG1", "CB", "CG2", 110.7}, {"ILE", "CB", "CG1", "CD1", 113.8},
    {"GLU", "CA", "CB", "CG", 114.1},   {"GLU", "CB", "CG", "CD", 112.6},
    {"GLU", "CG", "CD", "OE1", 118.4},  {"GLU", "CG", "CD", "OE2", 118.4},
    {"GLU", "OE1", "CD", "OE2", 123.3}, {"ARG", "CA", "CB", "CG", 114.1},
    {"ARG", "CB", "CG", "CD", 111.3},   {"ARG", "CG", "CD", "NE", 112.0},
    {"ARG", "CD", "NE", "CZ", 124.2},   {"ARG", "NE", "CZ", "NH1", 120.0},
    {"ARG", "NE", "CZ", "NH2", 120.0},  {"ARG", "NH1", "CZ", "NH2", 119.7},
    {"PHE", "CA", "CB", "CG", 113.8},   {"PHE", "CB", "CG", "CD1", 120.7},
    {"PHE", "CB", "CG", "CD2", 120.7},  {"PHE", "CD1", "CG", "CD2", 118.6},
    {"PHE", "CG", "CD1", "CE1", 120.7}, {"PHE", "CG", "CD2", "CE2", 120.7},
    {"PHE", "CD1", "CE1", "CZ", 120.0}, {"PHE", "CD2", "CE2", "CZ", 120.0},
    {"PHE", "CE1", "CZ", "CE2", 120.0}, {"TYR", "CA", "CB", "CG", 113.9},
    {"TYR", "CB", "CG", "CD1", 120.8},  {"TYR", "CB", "CG", "CD2", 120.8},
    {"TYR", "CD1", "CG", "CD2", 118.4}, {"TYR", "CG", "CD1", "CE1", 121.2},
    {"TYR", "CG", "CD2", "CE2", 121.2}, {"TYR", "CD1", "CE1", "CZ", 119.6},
    {"TYR", "CD2", "CE2", "CZ", 119.6}, {"TYR", "CE1", "CZ", "CE2", 119.8},
    {"TYR", "CE1", "CZ", "OH", 120.1},  {"TYR", "CE2", "CZ", "OH", 120.1},
};

std::optional<double> idealLength(const SchematicAtom& x, const SchematicAtom& y) {
    for (const BondRow& row : kBonds) {
        for (const auto& [p, q] : {std::pair{&x, &y}, std::pair{&y, &x}}) {
            if (bare(p->Name) == row.a && bare(q->Name) == row.b &&
                (std::string(row.residue) == "*" || p->Residue == row.residue)) {
                return row.length;
            }
        }
    }
    return std::nullopt;
}

std::optional<double> idealAngle(const SchematicAtom& x, const SchematicAtom& centre,
                                 const SchematicAtom& y) {
    for (const AngleRow& row : kAngles) {
        if (bare(centre.Name) != row.b ||
            (std::string(row.residue) != "*" && centre.Residue != row.residue)) {
            continue;
        }
        if ((bare(x.Name) == row.a && bare(y.Name) == row.c) ||
            (bare(x.Name) == row.c && bare(y.Name) == row.a)) {
            return row.degrees;
        }
    }
    return std::nullopt;
}

// The classic outer limits of contact for two heavy atoms.
double contactLimit(char a, char b) {
    if (a == 'S' || b == 'S') {
        return 3.0;
    }
    if (a == 'C' && b == 'C') {
        return 2.9;
    }
    if (a == 'C' || b == 'C') {
        return (a == 'N' || b == 'N') ? 2.8 : 2.7;
    }
    return 2.6;
}

// Covalent neighbours from the model's solid bonds (dotted ones are contacts).
std::vector<std::vector<int>> covalentNeighbours(const SchematicModel& m) {
    std::vector<std::vector<int>> out(m.Atoms.size());
    for (const StyledBond& b : m.Bonds) {
        if (b.Style == LineStyle::Solid) {
            out[static_cast<std::size_t>(b.A)].push_back(b.B);
            out[static_cast<std::size_t>(b.B)].push_back(b.A);
        }
    }
    return out;
}

// Bonds between two atoms along the covalent graph, counted up to four.
std::vector<int> bondsAway(const std::vector<std::vector<int>>& graph, int from) {
    std::vector<int> steps(graph.size(), 4);
    steps[static_cast<std::size_t>(from)] = 0;
    std::queue<int> queue;
    queue.push(from);
    while (!queue.empty()) {
        const int u = queue.front();
        queue.pop();
        for (int v : graph[static_cast<std::size_t>(u)]) {
            if (steps[static_cast<std::size_t>(v)] > steps[static_cast<std::size_t>(u)] + 1) {
                steps[static_cast<std::size_t>(v)] = steps[static_cast<std::size_t>(u)] + 1;
                queue.push(v);
            }
        }
    }
    return steps;
}

TEST(SchematicGeometry, EveryModelIsAPossibleStructure) {
    for (const NamedModel& nm : everyModel()) {
        SCOPED_TRACE(nm.name);
        const SchematicModel m = nm.make();
        const auto graph = covalentNeighbours(m);
        int bonds = 0;
        int angles = 0;
        for (const StyledBond& b : m.Bonds) {
            if (b.Style != LineStyle::Solid || nm.trace) {
                continue;
            }
            const SchematicAtom& x = m.Atoms[static_cast<std::size_t>(b.A)];
            const SchematicAtom& y = m.Atoms[static_cast<std::size_t>(b.B)];
            SCOPED_TRACE(testing::Message()
                         << x.Residue << x.ResidueNumber << x.Name << "-" << y.Name);
            const std::optional<double> ideal = idealLength(x, y);
            ASSERT_TRUE(ideal.has_value()) << "a bond the residues do not have";
            EXPECT_NEAR(geom::distance(x.Position, y.Position), *ideal, 0.03);
            ++bonds;
        }
        if (!nm.trace) {
            for (std::size_t c = 0; c < m.Atoms.size(); ++c) {
                const auto& around = graph[c];
                for (std::size_t i = 0; i < around.size(); ++i) {
                    for (std::size_t j = i + 1; j < around.size(); ++j) {
                        const SchematicAtom& x = m.Atoms[static_cast<std::size_t>(around[i])];
                        const SchematicAtom& y = m.Atoms[static_cast<std::size_t>(around[j])];
                        SCOPED_TRACE(testing::Message()
                                     << m.Atoms[c].Residue << m.Atoms[c].ResidueNumber << x.Name
                                     << m.Atoms[c].Name << y.Name);
                        const std::optional<double> ideal = idealAngle(x, m.Atoms[c], y);
                        ASSERT_TRUE(ideal.has_value());
                        EXPECT_NEAR(geom::angleDeg(x.Position, m.Atoms[c].Position, y.Position),
                                    *ideal, 3.0);
                        ++angles;
                    }
                }
            }
            EXPECT_GT(bonds, 0);
            EXPECT_GT(angles, bonds);
        }
        // L-amino acids: seen with CA's hydrogen towards the eye, CO, R and N
        // run clockwise.
        for (const SchematicAtom& a : m.Atoms) {
            if (bare(a.Name) != "CB") {
                continue;
            }
            SCOPED_TRACE(testing::Message() << a.Residue << a.ResidueNumber);
            auto position = [&](const char* name) {
                const int k = FindModelAtom(m, a.Chain, a.ResidueNumber, name);
                EXPECT_GE(k, 0);
                return m.Atoms.at(static_cast<std::size_t>(std::max(k, 0))).Position;
            };
            const Point3 ca = position("CA");
            EXPECT_GT(
                geom::dot(position("N") - ca, geom::cross(position("C") - ca, a.Position - ca)),
                0.0);
        }
        // No two heavy atoms more than three bonds apart within their limit.
        for (std::size_t i = 0; i < m.Atoms.size(); ++i) {
            if (element(m.Atoms[i]) == 'H') {
                continue;
            }
            const std::vector<int> steps = bondsAway(graph, static_cast<int>(i));
            for (std::size_t j = i + 1; j < m.Atoms.size(); ++j) {
                if (element(m.Atoms[j]) == 'H' || steps[j] <= 3) {
                    continue;
                }
                const double d = geom::distance(m.Atoms[i].Position, m.Atoms[j].Position);
                EXPECT_GE(d, contactLimit(element(m.Atoms[i]), element(m.Atoms[j])))
                    << m.Atoms[i].Chain << m.Atoms[i].ResidueNumber << m.Atoms[i].Name << " - "
                    << m.Atoms[j].Chain << m.Atoms[j].ResidueNumber << m.Atoms[j].Name;
            }
        }
    }
}

TEST(SchematicGeometry, TracesAreTransPeptidesThatNeverMeetThemselves) {
    for (const NamedModel& nm : everyModel()) {
        if (!nm.trace) {
            continue;
        }
        SCOPED_TRACE(nm.name);
        const SchematicModel m = nm.make();
        std::map<char, std::vector<Point3>> chains;
        for (const SchematicAtom& a : m.Atoms) {
            ASSERT_EQ(a.Name, " CA ");
            chains[a.Chain].push_back(a.Position);
        }
        for (const auto& [chain, ca] : chains) {
            SCOPED_TRACE(chain);
            ASSERT_GT(ca.size(), 50u);
            for (std::size_t i = 1; i < ca.size(); ++i) {
                SCOPED_TRACE(i);
                const double d = geom::distance(ca[i - 1], ca[i]);
                EXPECT_GE(d, 3.75);
                EXPECT_LE(d, 3.85);
            }
        }
        for (std::size_t i = 0; i < m.Atoms.size(); ++i) {
            for (std::size_t j = i + 1; j < m.Atoms.size(); ++j) {
                const SchematicAtom& x = m.Atoms[i];
                const SchematicAtom& y = m.Atoms[j];
                if (x.Chain == y.Chain && std::abs(x.ResidueNumber - y.ResidueNumber) == 1) {
                    continue;
                }
                EXPECT_GE(geom::distance(x.Position, y.Position), 3.8)
                    << x.Chain << x.ResidueNumber << " - " << y.Chain << y.ResidueNumber;
            }
        }
    }
}

TEST(SchematicGeometry, SerIleStrandsPairByHydrogenBonds) {
    const SchematicModel m = SerIleModel(SchematicView::Structure);
    int bonds = 0;
    for (const SchematicAtom& h : m.Atoms) {
        if (bare(h.Name) != "H") {
            continue;
        }
        const Point3 n =
            m.Atoms[static_cast<std::size_t>(FindModelAtom(m, h.Chain, h.ResidueNumber, "N"))]
                .Position;
        for (const SchematicAtom& o : m.Atoms) {
            if (bare(o.Name) != "O" || o.Chain == h.Chain) {
                continue;
            }
            // An N-H...O=C bond: the hydrogen points at the oxygen.
            if (geom::distance(h.Position, o.Position) < 2.5) {
                SCOPED_TRACE(testing::Message() << h.Chain << h.ResidueNumber);
                const double no = geom::distance(n, o.Position);
                EXPECT_GE(no, 2.8);
                EXPECT_LE(no, 3.0);
                EXPECT_GT(geom::angleDeg(n, h.Position, o.Position), 150.0);
                ++bonds;
            }
        }
    }
    // Three pairs of residues, two bonds each.
    EXPECT_EQ(bonds, 6);
    // Ser 6 and Ile 73 face each other across the strands at contact distance.
    const Point3 og = m.Atoms[static_cast<std::size_t>(FindModelAtom(m, 'A', 6, "OG"))].Position;
    double nearest = 1e9;
    for (const char* c : {"CG1", "CG2", "CD1"}) {
        nearest = std::min(
            nearest,
            geom::distance(
                og, m.Atoms[static_cast<std::size_t>(FindModelAtom(m, 'B', 73, c))].Position));
    }
    EXPECT_GE(nearest, 3.3);
    EXPECT_LE(nearest, 4.0);
}

} // namespace
} // namespace lvx::assets
