// The record parser and the reset that runs before every parse.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

#include <string_view>

namespace lvx {

inline constexpr int kRecordStride = 55;
// The most records a text can hold: the parse position is a 16-bit count.
inline constexpr int kMaxRecords = 595;

// Reads a coordinate field with "." as decimal point whatever the locale;
// a field with no number, or one of magnitude 1e8 or more, reads 0.
double ReadCoordinate(std::string_view field);
// The whole number a residue-number field holds, blanks ignored; 0 if none.
std::int16_t ReadResidueNumber(std::string_view field);

// Parse MolText into the atom table, then perceive bonds, fit, project, draw.
void LoadMolecule(MoleculeModel& m, ViewHost& host);

// Clears the bond entries of the molecule being replaced, stops rotation and
// sets MolReady to 0 (window steps through the host).
void PrepareNewMolecule(MoleculeModel& m, ViewHost& host);

} // namespace lvx
