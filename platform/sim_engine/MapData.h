#pragma once
// MapData: the scene's map-data object, the component a level scene carries to say which
// map asset of the simulation's database it is (by the asset's id). Find answers the first
// live one of the loaded scenes. Main thread only.

#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace Lockstep {

class MapData final : public Engine::Behaviour {
public:
    // The map asset's id in the simulation's database (0: none).
    std::int32_t mapAssetId = 0;

    // The first active map-data object of the loaded scenes, or null.
    static MapData* Find();
    // The GUID of the map asset in the started database; empty without a database or asset.
    std::string MapGuid() const;
};

}  // namespace Lockstep
