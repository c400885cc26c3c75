// Internal-coordinate placement of one new atom.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

#include <string>
#include <string_view>

namespace lvx {

inline constexpr double kPlaceDegToRad = 0.01745329251;

void RotateX(double angle, Point3& p);
void RotateY(double angle, Point3& p);
void RotateZ(double angle, Point3& p);
std::string Com2Pnt(const std::string& text);

// torsion p1 and angle p2 in degrees, length p3 in angstrom, name of three
// characters ("H1 ", "CB ", "OG1").
void PlaceAtom(MoleculeModel& m, ViewHost& host, double p1, double p2, double p3,
               std::string_view name);

} // namespace lvx
