// EngineHelper: layer and navigation-area masks.

#include <cstdint>

#include "core/Log.h"
#include "framework/util/EngineHelper.h"
#include "platform/engine/LayerMask.h"

namespace Framework {

namespace {

// Masking with 31 keeps the shift within the width of the type: layer 32 wraps to bit 0 and -1 to
// bit 31. The shift is done unsigned because layer 31 lands in the sign bit, so its mask comes out
// as a negative int.
int Bit(int layer) { return static_cast<int>(std::uint32_t{1} << (static_cast<std::uint32_t>(layer) & 31u)); }

// The bits of the named layers; a name that is no layer is logged and adds nothing.
int NamedBits(std::span<const std::string> layerNames, std::string_view caller) {
    int bits = 0;
    for (const std::string& name : layerNames) {
        const int layer = Engine::LayerMask::NameToLayer(name);
        if (layer < 0) {
            Log::WarningCategory("EngineHelper", "{0}: no layer is named \"{1}\"; it is left out of the mask", caller,
                                 name);
            continue;
        }
        bits |= Bit(layer);
    }
    return bits;
}

}  // namespace

// Compared with != 0 rather than > 0, since the bit of layer 31 is negative as an int.
bool EngineHelper::Includes(int mask, int layer) { return (mask & Bit(layer)) != 0; }

int EngineHelper::FromLayersToMask(int layer1, int layer2) { return Bit(layer1) | Bit(layer2); }

int EngineHelper::FromLayersToMask(int layer1, int layer2, int layer3) {
    return FromLayersToMask(layer1, layer2) | Bit(layer3);
}

int EngineHelper::FromLayersToMask(int layer1, int layer2, int layer3, int layer4) {
    return FromLayersToMask(layer1, layer2, layer3) | Bit(layer4);
}

int EngineHelper::CombineMultipleLayerMasks(std::span<const int> masks) {
    int bits = 0;
    for (int mask : masks) bits |= Bit(mask);
    return ~bits;
}

int EngineHelper::GetLayersMask(std::span<const std::string> layerNames) {
    // No names means no restriction: -1 has all 32 bits set. A list that holds nothing but unknown
    // names gives 0 instead, a mask without layers.
    if (layerNames.empty()) return -1;
    return NamedBits(layerNames, "GetLayersMask");
}

int EngineHelper::GetLayersExclusionMask(std::span<const std::string> layerNames) {
    if (layerNames.empty()) return 0;
    // An unknown name excludes nothing, because its bit is missing before the inversion.
    return ~NamedBits(layerNames, "GetLayersExclusionMask");
}

}  // namespace Framework
