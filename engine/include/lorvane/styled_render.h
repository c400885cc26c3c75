// A molecule drawn in a style of its own rather than the viewer's: a colour
// and a ball radius per atom, an explicit list of bonds, arrows and labels.
// Everything is drawn far to near and fades with depth towards the back
// colour; the labels go on top. The atoms are those of the loaded atom table,
// drawn at the screen points of the last projection; the arrows and labels are
// points carried through the same turns and zooms as the atoms.
#pragma once

#include "lorvane/canvas.h"
#include "lorvane/model.h"

#include <string>
#include <vector>

namespace lvx {

struct StyledAtom {
    OleColour Colour = 0;
    // 0 draws no ball.
    double BallRadiusAngstrom = 0.0;
};

// Between two atoms of the style (see StyledMolecule); each half runs from
// its atom to the middle in that atom's colour.
struct StyledBond {
    int A = 0;
    int B = 0;
    int WidthPixels = 2;
    LineStyle Style = LineStyle::Solid;
};

// From tail to head, with a solid head at the head end.
struct StyledArrow {
    Point3 Tail;
    Point3 Head;
    OleColour Colour = 0;
    int WidthPixels = 2;
};

// A short text centred on a point, such as a residue's name.
struct StyledLabel {
    Point3 At;
    std::string Text;
    OleColour Colour = 0;
};

struct StyledMolecule {
    // Atoms[k] styles atom k + 1 of the atom table; bonds name atoms by k.
    // Atoms past the table's count are not drawn, nor their bonds.
    std::vector<StyledAtom> Atoms;
    std::vector<StyledBond> Bonds;
    // Points in view coordinates: as loaded, the model coordinates.
    std::vector<StyledArrow> Arrows;
    std::vector<StyledLabel> Labels;
    // The view length of one angstrom: 1 as loaded, changed by each zoom.
    double ViewPerAngstrom = 1.0;
};

// Carries the arrows' and labels' points, and the scale, through the turn or
// zoom that TransformMatrix holds, as RotateMolecule and ZoomMolecule have
// just carried the atoms. Call it after each of them (or TurnView).
void TransformStyledPoints(MoleculeModel& m, StyledMolecule& style);

// Clears the picture to its back colour (or background picture) and draws
// the style over the current screen points.
void DrawStyledMolecule(const MoleculeModel& m, const StyledMolecule& style, Canvas& canvas);

} // namespace lvx
