// Internal-coordinate placement of one new atom.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lvx {

// Below this a coordinate counts as zero and its arctangent is skipped.
inline constexpr double kPlaceZeroTest = 1e-10;

void RotateX(double angle, Point3& p);
void RotateY(double angle, Point3& p);
void RotateZ(double angle, Point3& p);
std::string Com2Pnt(const std::string& text);

// The position alone: moves B to the origin and turns the frame's three
// references in place, then leaves the new atom in PlacedAtom and returns it.
Point3 PlaceAtomPosition(PlaceFrame& frame, double p1, double p2, double p3);

// A coordinate rounded to single precision, at most seven significant digits,
// no trailing zeros, "." as decimal point whatever the locale.
std::string SingleText(double value);

enum class CoordAxis { X, Y, Z };
// SingleText cut (not rounded) to the width the placed record gives the axis.
std::string PlacedCoordinateText(double value, CoordAxis axis);

// The 54 columns of the record of a placed atom: serial 13, residue number 1,
// the residue name of three characters (cut or filled with blanks).
std::string PlacedAtomRecord(std::string_view name, const Point3& position,
                             std::string_view residue = "GLY");

// Closes the last record with its blank and adds the new one, keeping the
// 55-character stride.
void AppendRecord(std::string& molText, std::string_view record);

// torsion p1 and angle p2 in degrees, length p3 in angstrom, name of three
// characters ("H1 ", "CB ", "OG1"), the residue the atom belongs to.
void PlaceAtom(MoleculeModel& m, ViewHost& host, double p1, double p2, double p3,
               std::string_view name, std::string_view residue = "GLY");

} // namespace lvx
