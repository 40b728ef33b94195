/*
 * Keeps one table of 32 names, indexed by layer number and filled with the defaults on first use.
 * Lookups scan or index it, SetLayerName changes it, and the internal reset replaces it whole.
 */
#include "platform/engine/LayerMask.h"

#include <array>
#include <utility>

#include "platform/base/Exception.h"
#include "platform/engine/internal/State.h"

namespace Engine {

namespace {

std::array<std::string, 32> Defaults() {
    std::array<std::string, 32> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[LayerMask::RenderingLayer3D] = "Rendering3D";
    return names;
}

std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = Defaults();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so without this test an empty name would match the
    // first of them, layer 3 by default.
    if (name.empty()) return -1;
    const auto& names = Names();
    // When two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[layer];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) throw Base::ArgumentOutOfRangeException("layer", "A layer is a number from 0 to 31.");
    Names()[layer] = std::move(name);
}

namespace Internal {
void ResetLayerNames() { Names() = Defaults(); }
}  // namespace Internal

}  // namespace Engine
