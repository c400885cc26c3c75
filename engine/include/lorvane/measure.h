// Distances, bond angles and torsions of the work points, with their readouts.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

namespace lvx {

inline constexpr double kDegPerRad = 57.29588295131;

void MeasureDistance(MoleculeModel& m, ViewHost& host);
void MeasureAngle(MoleculeModel& m, ViewHost& host);
void MeasureTorsion(MoleculeModel& m, ViewHost& host);
// kind 0 for phi, 1 for psi; changes LastTorsion in place.
void FixPhiPsiSign(MoleculeModel& m, std::int16_t kind);

} // namespace lvx
