/*
 * Draws an arrow by placing one shared mesh: the public call sets the gizmo colour, then the
 * helper derives position, rotation and scale from the start point and direction.
 */
#include "framework/diagnostics/debug/attributes/ExtensionsGizmos.h"

#include "platform/engine/Gizmos.h"
#include "platform/engine/Quaternion.h"

namespace Framework::Diagnostics {

void ExtensionsGizmos::GizmosArrow(const Engine::Vector3& pos, const Engine::Vector3& direction,
                                   const Engine::Color& color, float size) {
    Engine::Gizmos::SetColor(color);
    DrawFatArrow(pos, direction, size);
}

void ExtensionsGizmos::DrawFatArrow(const Engine::Vector3& origin, const Engine::Vector3& direction, float size) {
    const Engine::Vector3 middle = origin + 0.5f * direction;
    const Engine::Quaternion rotation = Engine::Quaternion::LookRotation(direction, {0, 1, 0});
    // Only the forward scale follows the direction's length: a length of 10 at size 2 gives (0.2,
    // 1, 1.3).
    const Engine::Vector3 scale(0.1f * size, 0.5f * size, 0.065f * direction.magnitude() * size);
    Engine::Gizmos::DrawMesh(arrowMesh(), middle, rotation, scale);
}

}  // namespace Framework::Diagnostics
