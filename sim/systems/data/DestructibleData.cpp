/*
 * Finds the map's record of a destructible prop by its number, with one lookup for static props
 * and one for movable ones.
 */
#include "sim/systems/data/DestructibleData.h"

#include <string>
#include <vector>

#include "platform/sim/Log.h"
#include "sim/state/Frame.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace Match {

namespace {

// The number is compared with each record's own index, not its place in the list; with duplicates
// the first wins. The pointer refers into the map's vector, so it must not outlive that list.
const DestructibleData* FindByIndex(const std::vector<DestructibleData>& props, int32_t index) {
    for (const DestructibleData& data : props) {
        if (data.index == index) {
            return &data;
        }
    }
    return nullptr;
}

}  // namespace

const DestructibleData* DestructibleData::GetStaticDestructibleData(const Frame& f, int32_t index) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    const DestructibleData* data = map != nullptr ? FindByIndex(map->staticDestructiblesData, index) : nullptr;
    // A missing map ends up here too and logs the same line.
    if (data == nullptr) {
        Lockstep::Log::Info("static destructible dont exist, Index: " + std::to_string(index));
    }
    return data;
}

const DestructibleData* DestructibleData::GetDynamicDestructibleData(const Frame& f, int32_t index) {
    const ZudiduMapData* map = ZudiduUtils::GetMap(f);
    return map != nullptr ? FindByIndex(map->dynamicDestructiblesData, index) : nullptr;
}

}  // namespace Match
