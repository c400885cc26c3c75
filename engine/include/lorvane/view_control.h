// The view control of the molecule picture: picking at a press, the
// auto-rotation step, zoom, pan and the one redraw of the current style. The
// window's handlers read their bars and call these.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

namespace lvx {

// DrawMolecule or DrawCaTrace by CaTraceOn, then the peptide planes when on:
// the redraw without projection that every view command ends with.
void DrawCurrentStyle(MoleculeModel& m, ViewHost& host);

// Every atom's view point through TransformMatrix about the view centre, one
// at a time through WorkPt1: the step a turn and a zoom share.
void TransformViewPoints(MoleculeModel& m);

// A press on Picture1 at (x, y) pixels: keeps the press point and the chosen
// axis, then labels every atom whose screen point, rounded down, lies within
// 3 pixels and makes it the next of the four picks, in atom order.
void PickAtomsAt(MoleculeModel& m, ViewHost& host, float x, float y);

// One 10-degree turn in the direction RotDirection gives (read against the
// previous direction). At -360 the direction bar is sent back to 1 through the
// host first, which runs one nested step.
void AutoRotateStep(MoleculeModel& m, ViewHost& host);

// How far from the middle of the picture zooming may take the farthest atom,
// in pixels: in keeps every screen point finite and within 16-bit drawing
// range, out keeps the shape from collapsing into the centre.
inline constexpr double kZoomLimitPixels = 32767.0;
inline constexpr double kZoomFloorPixels = 0.01;

// One zoom step by SizeValue against SizePrev: 1.1 in, 0.9 out, 1.0 on the
// middle; scales the view coordinates about ViewCentre and projects. A step
// that would pass a zoom limit beeps and leaves the view as it is.
void ZoomMolecule(MoleculeModel& m, ViewHost& host);

// One pan step by the pan bar's new value: shifts the shift total, which
// saturates at the 16-bit range, and the screen points by as much as the total
// moved, then redraws without projection.
void TranslateX(MoleculeModel& m, ViewHost& host, int barValue);
void TranslateY(MoleculeModel& m, ViewHost& host, int barValue);

} // namespace lvx
