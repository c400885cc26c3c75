// The renderers: everything drawn into the molecule picture.
#pragma once

#include "lorvane/atom_name.h"
#include "lorvane/host.h"
#include "lorvane/model.h"

#include <array>
#include <string_view>

namespace lvx {

struct ElementStyleRow {
    char Letter;
    OleColour LineColour;
    OleColour BallFill;
    double RadiusPixels;
    // Hydrogen lines are black on a white back colour and LineColour otherwise.
    bool LineFollowsBackground;
};

// Colours are the viewer's own element scheme (close to the usual CPK colours);
// the radii are pixels added to BallSize, ranked like van der Waals radii.
// R is the side-chain placeholder of the generic amino acid and the dipeptide.
inline constexpr std::array<ElementStyleRow, 7> ElementStyle{{
    {'N', rgbColour(60, 60, 240), rgbColour(60, 60, 240), 1.54, false},
    {'C', rgbColour(0, 240, 80), rgbColour(0, 240, 80), 1.85, false},
    {'O', rgbColour(240, 0, 0), rgbColour(240, 0, 0), 1.4, false},
    {'S', rgbColour(218, 165, 32), rgbColour(218, 165, 32), 1.85, false},
    {'P', rgbColour(160, 32, 240), rgbColour(160, 32, 240), 1.9, false},
    {'H', rgbColour(255, 255, 255), rgbColour(255, 255, 255), 1.2, true},
    {'R', rgbColour(255, 20, 147), rgbColour(255, 20, 147), 1.85, false},
}};

// The row of an element letter, or nullptr for a letter outside the table.
const ElementStyleRow* FindElementStyle(char letter);
// The row of the element of a five-character atom name field (see
// atom_name.h), or nullptr.
const ElementStyleRow* ElementStyleOf(std::string_view nameField);

// Line colour of the atom named in Text.ColourAtomName, into Colours.LineColour.
void SetAtomColour(MoleculeModel& m, ViewHost& host);
// Fill colour of Picture1 and Display.AtomRadius for the atom named in
// Text.ColourAtomName.
void SetBallStyle(MoleculeModel& m, ViewHost& host);
// Hydrogen bond k as a dotted line, each half in its atom's colour.
void DrawHBond(MoleculeModel& m, ViewHost& host, int k);

void DrawMolecule(MoleculeModel& m, ViewHost& host);
void DrawCaTrace(MoleculeModel& m, ViewHost& host);
void DrawPeptidePlanes(MoleculeModel& m, ViewHost& host);

// The pair views hand their two pictures to the host's left and right images.
void DrawStereoPair(MoleculeModel& m, ViewHost& host);
void DrawDLPair(MoleculeModel& m, ViewHost& host);
void DrawRedGreenStereo(MoleculeModel& m, ViewHost& host);

// What R_G_Stereo.Click does to the flags, the colours and the picture; the
// D/L pair is drawn again while the D/L button shows it. keptMolColour is the
// window's field holding MolColour from switching on to switching off. The
// window closes the panels first and sets the captions and the stereo button
// from Flags.RedGreenOn afterwards.
void RedGreenStereoClick(MoleculeModel& m, ViewHost& host, OleColour& keptMolColour);

} // namespace lvx
