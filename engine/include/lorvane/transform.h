// Fit, orthographic projection, rotation and zoom of the view coordinates.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

namespace lvx {

void FitMolecule(MoleculeModel& m);
void ProjectAndDraw(MoleculeModel& m, ViewHost& host);
void SetRotationMatrix(MoleculeModel& m);
void TransformPoint(MoleculeModel& m);
void SetScaleMatrix(MoleculeModel& m);
void RotateMolecule(MoleculeModel& m, ViewHost& host);
void ResetView(MoleculeModel& m, ViewHost& host);

} // namespace lvx
