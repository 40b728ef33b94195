#pragma once
// LayerData: the physics layer masks the shots, area effects and the mover query with,
// found by the identifier "LayerData". An asset file names the layers of each mask
// ("hitTestMask": ["Walls", "Hitboxes"]); Loaded turns the names into bits of the layer
// table (PhysicsLayers::Find of the database). A name the table does not know is an error
// of the data: it is logged and adds no bit. A new asset has empty masks.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/Asset.h"

namespace Lockstep {
class PhysicsLayers;
}

namespace Match {

class LayerData : public Lockstep::Asset {
public:
    // Layer names, as the asset file gives them.
    std::vector<std::string> hitTestLayers;
    std::vector<std::string> hitboxesLayers;
    std::vector<std::string> obstaclesLayers;
    std::vector<std::string> obstaclesAndPropsLayers;
    std::vector<std::string> hittablesLayers;

    // The masks (bit i for layer i), built from the names.
    uint32_t hitTestMask = 0;
    uint32_t hitboxesMask = 0;
    uint32_t obstaclesMask = 0;
    uint32_t obstaclesAndPropsMask = 0;
    uint32_t hittablesMask = 0;

    void Loaded(const Lockstep::AssetDatabase& database) override;
    // Builds the masks from the names with the given table; false (and logged) when a name
    // is not in it.
    bool BuildMasks(const Lockstep::PhysicsLayers& layers);
};

}  // namespace Match
