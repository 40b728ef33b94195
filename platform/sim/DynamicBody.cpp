/*
 * Translates between the layer index a body stores and the layer's name, using the table the
 * caller passes; an unknown name leaves Layer as it was.
 */
#include "platform/sim/DynamicBody.h"

#include "platform/sim/PhysicsLayers.h"

namespace Lockstep {

bool DynamicBody::SetLayer(std::string_view name, const PhysicsLayers& layers) {
    const std::optional<int32_t> layer = layers.NameToLayer(name);
    if (!layer) {
        return false;
    }
    Layer = *layer;
    return true;
}

std::string_view DynamicBody::LayerName(const PhysicsLayers& layers) const {
    return layers.LayerToName(Layer);
}

}  // namespace Lockstep
