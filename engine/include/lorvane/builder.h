// Completes an amino acid from the backbone, one placed atom at a time.
#pragma once

#include "lorvane/host.h"
#include "lorvane/model.h"

#include <string_view>

namespace lvx {

void BuildResidue(MoleculeModel& m, ViewHost& host, std::string_view code);

} // namespace lvx
