// Distances, bond angles and torsions of the work points, with their readouts.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

#include <string>
#include <string_view>

namespace lvx {

void MeasureDistance(MoleculeModel& m, ViewHost& host);
void MeasureAngle(MoleculeModel& m, ViewHost& host);
void MeasureTorsion(MoleculeModel& m, ViewHost& host);
// kind 0 for phi, 1 for psi; changes LastTorsion in place.
void FixPhiPsiSign(MoleculeModel& m, std::int16_t kind);

// Turn torsion work point TorsionPtSel about x by TorsionAngX; about y by
// TorsionAngY (selector 1 is point 1, 2 is point 3); point 3 about z.
void RotateTorsionPointX(MeasureState& s);
void RotateTorsionPointY(MeasureState& s);
void RotateTorsionPointZ(MeasureState& s);

// "PHI > ", "PSI > " or "Tor > " for the four picked atoms.
std::string TorsionLabel(const MoleculeModel& m);

// The readout number: rounded to single precision, then "00.00" with the
// given decimal separator, which may be more than one byte of UTF-8 (1.458
// gives 01.46, -57 gives -57.00).
std::string FormatReadoutNumber(double value, std::string_view separator = ".");

// The measurement buttons "Distance", "Angle" and "Torsion".
void Bt3_Dts_Click(MoleculeModel& m, ViewHost& host);
void Bt3_Ang_Click(MoleculeModel& m, ViewHost& host);
void Bt3_Trg_Click(MoleculeModel& m, ViewHost& host);

} // namespace lvx
