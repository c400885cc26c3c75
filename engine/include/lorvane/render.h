// The renderers: everything drawn into the molecule picture.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

namespace lvx {

void DrawMolecule(MoleculeModel& m, ViewHost& host);
void DrawCaTrace(MoleculeModel& m, ViewHost& host);
void DrawPeptidePlanes(MoleculeModel& m, ViewHost& host);
void DrawRedGreenStereo(MoleculeModel& m, ViewHost& host);

} // namespace lvx
