#pragma once
// Arrows as editor debug drawings. The arrow mesh is made nowhere, so it stays empty and is
// drawn as it is: a mesh centred on its origin whose forward axis runs along the arrow.

#include "platform/engine/Color.h"
#include "platform/engine/Vector3.h"

namespace Engine {
class Mesh;
}

namespace Framework::Diagnostics {

class ExtensionsGizmos {
public:
    ExtensionsGizmos() = delete;

    // Sets the gizmo colour, then draws an arrow from pos along direction.
    static void GizmosArrow(const Engine::Vector3& pos, const Engine::Vector3& direction, const Engine::Color& color,
                            float size);

private:
    // The arrow mesh at the arrow's middle, turned onto direction (world up as up), scaled
    // (0.1, 0.5, 0.065 × |direction|) × size across, up and along.
    static void DrawFatArrow(const Engine::Vector3& origin, const Engine::Vector3& direction, float size);
    static const Engine::Mesh* arrowMesh() { return _arrowMesh; }

    static inline const Engine::Mesh* _arrowMesh = nullptr;
};

}  // namespace Framework::Diagnostics
