/*
 * Turns the layer names of each mask into bits. Once the asset is loaded, BuildMasks sends the
 * five name lists through MaskOf, which clears its mask and sets one bit per known name. Until
 * then the masks are 0 and match no layer.
 */
#include "sim/systems/data/LayerData.h"

#include <optional>

#include "platform/sim/Log.h"
#include "platform/sim/PhysicsLayers.h"

namespace Match {
namespace {

bool MaskOf(const std::vector<std::string>& names, const Lockstep::PhysicsLayers& layers, const std::string& owner,
            const char* field, uint32_t& mask) {
    bool ok = true;
    mask = 0;
    for (const std::string& name : names) {
        const std::optional<int32_t> layer = layers.NameToLayer(name);
        if (!layer) {
            Lockstep::Log::Error(owner + ": " + field + " names the layer '" + name + "', which is not in the layer table");
            ok = false;
            // The remaining names still count, so a bad name costs only its own bit.
            continue;
        }
        mask |= uint32_t{1} << *layer;
    }
    return ok;
}

}  // namespace

void LayerData::Loaded(const Lockstep::AssetDatabase& database) { BuildMasks(Lockstep::PhysicsLayers::Find(database)); }

bool LayerData::BuildMasks(const Lockstep::PhysicsLayers& layers) {
    const std::string owner = "LayerData '" + Path() + "'";
    bool ok = MaskOf(hitTestLayers, layers, owner, "hitTestMask", hitTestMask);
    // The call stands left of && so that it runs, and logs, even after an earlier mask failed.
    ok = MaskOf(hitboxesLayers, layers, owner, "hitboxesMask", hitboxesMask) && ok;
    ok = MaskOf(obstaclesLayers, layers, owner, "obstaclesMask", obstaclesMask) && ok;
    ok = MaskOf(obstaclesAndPropsLayers, layers, owner, "obstaclesAndPropsMask", obstaclesAndPropsMask) && ok;
    ok = MaskOf(hittablesLayers, layers, owner, "hittablesMask", hittablesMask) && ok;
    return ok;
}

}  // namespace Match
