#include "store_parts.h"

namespace lvx::assets {

// The schematic models are made here; until a model exists its store has no
// frame sets, so its pictures are null.
std::vector<FrameSet> SchematicStoreParts(StoreId) {
    return {};
}

} // namespace lvx::assets
