// Fit, orthographic projection, rotation and zoom of the view coordinates.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

namespace lvx {

void FitMolecule(MoleculeModel& m);
void ProjectAndDraw(MoleculeModel& m, ViewHost& host);
// ProjectAndDraw's projection alone: the screen points of the view
// coordinates, for a renderer of its own.
void ProjectView(MoleculeModel& m);
// The screen point of one view point as ProjectView places the atoms; Z keeps
// the view depth, which grows away from the viewer.
Point3 ProjectPoint(const MoleculeModel& m, Point3 view);
void SetRotationMatrix(MoleculeModel& m);
void TransformPoint(MoleculeModel& m);
void SetScaleMatrix(MoleculeModel& m);
void RotateMolecule(MoleculeModel& m, ViewHost& host);
// RotateMolecule's turn of the view coordinates alone, without projecting or
// drawing; the turn stays in TransformMatrix.
void TurnView(MoleculeModel& m);
void ResetView(MoleculeModel& m, ViewHost& host);

} // namespace lvx
