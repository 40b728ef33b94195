#pragma once
// A set of layers, and the names of the 32 layers. The engine's own are "Default" (0), "TransparentFX" (1),
// "Ignore Raycast" (2), "Water" (4) and "UI" (5); the project's table also names
// "Rendering3D" (30), the layer of the objects that windows show in their object views. A
// project names others with SetLayerName. Runtime::Reset puts back these names alone. Main
// thread only.

#include <string>
#include <string_view>

namespace Engine {

class LayerMask {
public:
    static constexpr int RenderingLayer3D = 30;

    // The layers the mask holds, one bit per layer (none by default).
    int value = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    // The layer of that name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // The layer's name; empty for an unnamed layer or one outside 0-31.
    static std::string LayerToName(int layer);
    // Names a layer (an empty name clears it); a layer outside 0-31 is refused with an
    // out-of-range error.
    static void SetLayerName(int layer, std::string name);
};

}  // namespace Engine
