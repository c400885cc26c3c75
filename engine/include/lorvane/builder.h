// Completes an amino acid from the backbone, one placed atom at a time.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lvx {

// One internal-coordinate placement: the new atom is bonded to (or, for a few
// rows, two bonds from) RefC, at an angle measured from RefB and a torsion
// measured from RefA, in PlaceAtom's conventions.
struct ResidueBuildRow {
    std::string_view Residues;
    std::string_view Atom;
    double TorsionDegrees;
    double AngleDegrees;
    double LengthAngstrom;
    std::string_view RefA;
    std::string_view RefB;
    std::string_view RefC;
};

inline constexpr int kResidueBuildRows = 71;

// The 71 rows, index 0 holding row 1.
std::span<const ResidueBuildRow> ResidueBuildTable();

// The rows a code places, by row number 1 to 71, in placement order.
struct BuildPlan {
    std::array<std::int16_t, 16> Rows{};
    std::int16_t Count = 0;
};
BuildPlan ResidueBuildPlan(std::string_view code);

void BuildResidue(MoleculeModel& m, ViewHost& host, std::string_view code);

} // namespace lvx
