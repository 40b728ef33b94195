#include "framework/app/sound/HandleBlocks.h"

namespace Framework {

HandleBlocks& HandleBlocks::Instance() {
    // Never destroyed: a handle may be dropped by a static destroyed after this one would be.
    static HandleBlocks* const blocks = new HandleBlocks();
    return *blocks;
}

}  // namespace Framework
