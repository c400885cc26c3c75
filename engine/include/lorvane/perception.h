// Bond and hydrogen-bond perception by distance.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

namespace lvx {

void FindBonds(MoleculeModel& m, ViewHost& host);
void FindHBonds(MoleculeModel& m, ViewHost& host);
void AddBond(MoleculeModel& m);
void AddHBond(MoleculeModel& m);

} // namespace lvx
