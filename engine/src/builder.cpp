#include "lorvane/builder.h"

#include "lorvane/parse.h"
#include "lorvane/placement.h"

#include <optional>
#include <string>

namespace lvx {

namespace {

// Internal coordinates of the twenty L-amino acids on the built-in backbone,
// in placement order. Source: the viewer's own residue geometry; hydrogens sit
// at 1.0 angstrom. Angles outside 0 to 180 degrees and the torsions are values
// for PlaceAtom's steps, not textbook internal coordinates. Rows 13, 15, 20,
// 53, 61 and 70 place an atom two bonds away from their atom C.
constexpr std::array<ResidueBuildRow, kResidueBuildRows> kResidueBuildTable{{
    {"all but PRO", "H2 ", -179.980, 289.000, 1.000, "C", "CA", "N"},
    {"all", "H1 ", 300.000, 289.000, 1.000, "C", "CA", "N"},
    {"all", "H3 ", 60.000, 289.000, 1.000, "C", "CA", "N"},
    {"all", "H4 ", 180.000, 71.000, 1.000, "O", "C", "CA"},
    {"GLY", "H5 ", 315.000, 69.980, 1.000, "O", "C", "CA"},
    {"all but GLY", "CB ", 295.040, 69.980, 1.500, "O", "C", "CA"},
    {"ALA", "H5 ", 180.000, 109.000, 1.000, "N", "CA", "CB"},
    {"ALA", "H6 ", 60.000, 109.000, 1.000, "N", "CA", "CB"},
    {"ALA", "H7 ", 315.000, 110.020, 1.000, "N", "CA", "CB"},
    {"SER", "OG ", 53.710, 108.056, 1.422, "N", "CA", "CB"},
    {"CYS", "SG ", 55.108, 112.323, 1.847, "N", "CA", "CB"},
    {"THR", "OG1", 62.344, 115.441, 1.460, "N", "CA", "CB"},
    {"THR", "CG2", -123.375, -38.648, 2.381, "CA", "CB", "OG1"},
    {"VAL", "CG1", -176.403, 110.798, 1.552, "N", "CA", "CB"},
    {"VAL", "CG2", 128.252, -34.753, 2.512, "CA", "CB", "CG1"},
    {"LEU", "CG ", -82.085, 116.432, 1.537, "N", "CA", "CB"},
    {"LEU", "CD1", -57.045, 284.642, 1.521, "CA", "CB", "CG"},
    {"LEU", "CD2", 66.007, 290.986, 1.505, "CA", "CB", "CG"},
    {"ILE", "CG1", -52.521, 111.236, 1.552, "N", "CA", "CB"},
    // Positive: the other sign puts CG2 on the side of allo-isoleucine (3R).
    {"ILE", "CG2", 124.827, 215.139, 2.552, "CA", "CB", "CG1"},
    {"ILE", "CD1", 335.482, 71.076, 1.561, "CA", "CB", "CG1"},
    {"MET", "CG ", -84.696, 112.037, 1.497, "N", "CA", "CB"},
    // A C-S bond: 1.81, not the 1.497 of the C-C bond before it.
    {"MET", "SD ", 131.176, 287.744, 1.810, "CA", "CB", "CG"},
    {"MET", "CE ", 80.898, 281.031, 1.800, "CA", "CB", "SD"},
    {"PRO", "CG ", -13.991, 94.270, 1.500, "N", "CA", "CB"},
    {"PRO", "CD ", 11.803, 290.632, 1.559, "CA", "CB", "CG"},
    {"ASP", "CG ", -84.696, 112.037, 1.497, "N", "CA", "CB"},
    {"ASP", "OD1", -60.859, 307.066, 1.236, "CA", "CB", "CG"},
    {"ASP", "OD2", 115.216, 296.334, 1.258, "CA", "CB", "CG"},
    {"ASN", "CG ", -84.696, 112.037, 1.497, "N", "CA", "CB"},
    {"ASN", "OD1", -60.859, 307.066, 1.209, "CA", "CB", "CG"},
    {"ASN", "ND2", 115.216, 296.334, 1.305, "CA", "CB", "CG"},
    {"GLU", "CG ", -161.117, 121.525, 1.535, "N", "CA", "CB"},
    {"GLU", "CD ", -64.605, 116.308, 1.526, "CA", "CB", "CG"},
    {"GLU", "OE1", -32.503, 300.987, 1.228, "CA", "CB", "CD"},
    {"GLU", "OE2", 145.228, 294.453, 1.259, "CA", "CB", "CD"},
    {"GLN", "CG ", -161.117, 121.525, 1.535, "N", "CA", "CB"},
    {"GLN", "CD ", -64.605, 116.308, 1.526, "CA", "CB", "CG"},
    {"GLN", "OE1", -32.503, 300.987, 1.228, "CA", "CB", "CD"},
    {"GLN", "NE2", 145.228, 294.453, 1.311, "CA", "CB", "CD"},
    {"LYS", "CG ", -71.117, 112.525, 1.552, "N", "CA", "CB"},
    {"LYS", "CD ", -154.807, 287.196, 1.534, "CA", "CB", "CG"},
    {"LYS", "CE ", -132.045, 112.934, 1.513, "CA", "CB", "CD"},
    {"LYS", "NZ ", 86.984, 107.771, 1.516, "CA", "CB", "CE"},
    {"ARG", "CG ", -71.117, 112.525, 1.552, "N", "CA", "CB"},
    {"ARG", "CD ", -154.807, 287.196, 1.534, "CA", "CB", "CG"},
    {"ARG", "NE ", -154.677, 110.184, 1.473, "CA", "CB", "CD"},
    {"ARG", "CZ ", -73.756, 124.064, 1.345, "CA", "CB", "NE"},
    {"ARG", "NH1", 3.532, 300.600, 1.351, "CD", "NE", "CZ"},
    {"ARG", "NH2", -127.184, 292.231, 1.360, "CD", "NE", "CZ"},
    {"TYR, PHE", "CG ", -165.913, 112.525, 1.509, "N", "CA", "CB"},
    {"TYR, PHE", "CD1", 82.983, 117.566, 1.407, "CA", "CB", "CG"},
    {"TYR, PHE", "CD2", 179.870, 27.976, 2.448, "CB", "CG", "CD1"},
    {"TYR, PHE", "CE1", -179.585, 116.391, 1.394, "CB", "CG", "CD1"},
    {"TYR, PHE", "CZ ", 0.033, 120.656, 1.385, "CG", "CD1", "CE1"},
    {"TYR, PHE", "CE2", -1.838, 60.431, 1.388, "CD1", "CE1", "CZ"},
    {"TYR", "OH ", 178.205, 60.041, 1.378, "CD1", "CE1", "CZ"},
    {"TRP", "CG ", 172.024, 113.303, 1.494, "N", "CA", "CB"},
    {"TRP", "CD1", -104.030, 126.191, 1.372, "CA", "CB", "CG"},
    {"TRP", "NE1", 177.261, 67.334, 1.379, "CB", "CG", "CD1"},
    {"TRP", "CD2", -177.682, 141.719, 2.233, "CB", "CG", "CD1"},
    {"TRP", "CE2", 1.912, 105.699, 1.394, "CG", "CD1", "NE1"},
    {"TRP", "CZ2", 174.013, 128.260, 1.396, "CD1", "NE1", "CE2"},
    {"TRP", "CH2", 0.745, 117.291, 1.415, "NE1", "CE2", "CZ2"},
    {"TRP", "CZ3", 0.989, 120.363, 1.406, "CE2", "CZ2", "CH2"},
    {"TRP", "CE3", 0.361, 57.899, 1.393, "CZ2", "CH2", "CZ3"},
    {"HIS", "CG ", 172.024, 112.525, 1.500, "N", "CA", "CB"},
    {"HIS", "ND1", -104.030, 126.191, 1.372, "CA", "CB", "CG"},
    {"HIS", "CE1", 177.261, 67.334, 1.379, "CB", "CG", "ND1"},
    {"HIS", "CD2", -177.682, 141.719, 2.233, "CB", "CG", "ND1"},
    {"HIS", "NE2", 0.912, 105.699, 1.394, "CG", "ND1", "CE1"},
}};

struct SideChainRows {
    std::string_view Code;
    std::int16_t FirstRow;
    std::int16_t LastRow;
};

// Tested in this order, exactly and case-sensitively, after row 6.
constexpr std::array<SideChainRows, 19> kSideChainRows{{
    {"ALA", 7, 9},   {"SER", 10, 10}, {"CYS", 11, 11}, {"THR", 12, 13}, {"VAL", 14, 15},
    {"LEU", 16, 18}, {"ILE", 19, 21}, {"MET", 22, 24}, {"PRO", 25, 26}, {"ASP", 27, 29},
    {"ASN", 30, 32}, {"GLU", 33, 36}, {"GLN", 37, 40}, {"LYS", 41, 44}, {"ARG", 45, 50},
    {"TYR", 51, 57}, {"PHE", 51, 56}, {"TRP", 58, 66}, {"HIS", 67, 71},
}};

constexpr std::int16_t kRowH2 = 1;
constexpr std::int16_t kRowH5Gly = 5;
constexpr std::int16_t kRowCB = 6;

std::string_view trimmedName(std::string_view name) {
    while (!name.empty() && name.back() == ' ') {
        name.remove_suffix(1);
    }
    return name;
}

// The positions known to one build, under their atom names.
class NamedPositions {
public:
    void Set(std::string_view name, const Point3& p) {
        const std::string_view key = trimmedName(name);
        for (std::int16_t i = 0; i < count_; ++i) {
            if (entries_[i].Name == key) {
                entries_[i].Position = p;
                return;
            }
        }
        if (count_ < static_cast<std::int16_t>(entries_.size())) {
            entries_[count_] = {std::string(key), p};
            ++count_;
        }
    }

    std::optional<Point3> Get(std::string_view name) const {
        const std::string_view key = trimmedName(name);
        for (std::int16_t i = 0; i < count_; ++i) {
            if (entries_[i].Name == key) {
                return entries_[i].Position;
            }
        }
        return std::nullopt;
    }

private:
    struct Entry {
        std::string Name;
        Point3 Position;
    };
    std::array<Entry, 24> entries_{};
    std::int16_t count_ = 0;
};

bool startsWithAt(const std::string& record) {
    return record.size() >= 2 && record[0] == 'A' && record[1] == 'T';
}

// The backbone atoms (and a CB, should the text have one) by the parser's
// record walk, at the positions the atom table holds for them.
void findBackbone(MoleculeModel& m, NamedPositions& positions) {
    const std::string& text = m.Text.MolText;
    const std::size_t stride = static_cast<std::size_t>(kRecordStride);
    std::size_t p = 0;
    int k = 0;
    m.Text.CurRecord = "AT";
    while (startsWithAt(m.Text.CurRecord) && k < kMaxRecords) {
        ++k;
        if (k > 1) {
            p += stride;
        }
        m.Text.CurRecord = p < text.size() ? text.substr(p, stride) : std::string();
        if (!startsWithAt(m.Text.CurRecord)) {
            break;
        }
        m.Text.AtomCode = m.Text.CurRecord.size() > 13 ? m.Text.CurRecord.substr(13, 2) : "";
        for (std::string_view name : {"N", "CA", "C", "O", "CB"}) {
            std::string code(name);
            code.resize(2, ' ');
            if (m.Text.AtomCode == code) {
                positions.Set(name, {m.Atoms.ModelX[k], m.Atoms.ModelY[k], m.Atoms.ModelZ[k]});
            }
        }
    }
}

// Residue-name columns 18 to 20 of every record the parser reads: the
// backbone takes the name of the residue built on it.
constexpr std::size_t kResidueNameColumn = 17;
constexpr std::size_t kResidueNameWidth = 3;

void nameResidue(std::string& text, std::string_view residue) {
    const std::size_t stride = static_cast<std::size_t>(kRecordStride);
    for (std::size_t p = 0;
         p + kResidueNameColumn + kResidueNameWidth <= text.size() &&
         p / stride < static_cast<std::size_t>(kMaxRecords) && text.compare(p, 2, "AT") == 0;
         p += stride) {
        text.replace(p + kResidueNameColumn, kResidueNameWidth, residue);
    }
}

void addRow(BuildPlan& plan, std::int16_t row) {
    plan.Rows[plan.Count] = row;
    ++plan.Count;
}

} // namespace

std::span<const ResidueBuildRow> ResidueBuildTable() {
    return kResidueBuildTable;
}

BuildPlan ResidueBuildPlan(std::string_view code) {
    BuildPlan plan;
    if (code.empty()) {
        return plan;
    }
    if (code != "PRO") {
        addRow(plan, kRowH2);
    }
    addRow(plan, 2);
    addRow(plan, 3);
    addRow(plan, 4);
    if (code == "GLY") {
        addRow(plan, kRowH5Gly);
        return plan;
    }
    addRow(plan, kRowCB);
    for (const SideChainRows& side : kSideChainRows) {
        if (side.Code == code) {
            for (std::int16_t row = side.FirstRow; row <= side.LastRow; ++row) {
                addRow(plan, row);
            }
            break;
        }
    }
    return plan;
}

void BuildResidue(MoleculeModel& m, ViewHost& host, std::string_view code) {
    if (code.empty()) {
        return;
    }
    NamedPositions positions;
    findBackbone(m, positions);
    // Without the whole backbone there is no frame to place from.
    for (std::string_view name : {"N", "CA", "C", "O"}) {
        if (!positions.Get(name)) {
            return;
        }
    }
    // Every record of the finished residue names it; the first placement
    // reads the renamed backbone back into the atom table.
    std::string residue(code.substr(0, kResidueNameWidth));
    residue.resize(kResidueNameWidth, ' ');
    nameResidue(m.Text.MolText, residue);
    const BuildPlan plan = ResidueBuildPlan(code);
    for (std::int16_t i = 0; i < plan.Count; ++i) {
        const ResidueBuildRow& row = kResidueBuildTable[plan.Rows[i] - 1];
        const std::optional<Point3> a = positions.Get(row.RefA);
        const std::optional<Point3> b = positions.Get(row.RefB);
        const std::optional<Point3> c = positions.Get(row.RefC);
        if (!a || !b || !c) {
            return;
        }
        m.Place.RefAtomA = *a;
        m.Place.RefAtomB = *b;
        m.Place.RefAtomC = *c;
        PlaceAtom(m, host, row.TorsionDegrees, row.AngleDegrees, row.LengthAngstrom, row.Atom,
                  residue);
        positions.Set(row.Atom, m.Place.PlacedAtom);
    }
}

} // namespace lvx
