// The recipes of the picture stores, shared by the two files that write them.
#pragma once

#include "assets/picture_stores.h"

#include <vector>

namespace lvx::assets {

// The frame sets of a schematic store (hemoglobin, the tertiary example, the
// disulfide bond, the side-chain pairs and the helix dipoles); written in
// schematic_stores.cpp. A store whose model is not there gives no sets.
std::vector<FrameSet> SchematicStoreParts(StoreId id);

} // namespace lvx::assets
