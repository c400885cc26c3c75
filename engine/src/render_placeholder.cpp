// Placeholder renderers so the engine links before the real renderers land.
// They draw nothing; render.cpp replaces this file, which is then deleted.
#include "lorvane/render.h"

namespace lvx {

void DrawMolecule(MoleculeModel& /*m*/, ViewHost& /*host*/) {}
void DrawCaTrace(MoleculeModel& /*m*/, ViewHost& /*host*/) {}
void DrawPeptidePlanes(MoleculeModel& /*m*/, ViewHost& /*host*/) {}
void DrawRedGreenStereo(MoleculeModel& /*m*/, ViewHost& /*host*/) {}

} // namespace lvx
