#include "platform/engine/Gizmos.h"

namespace Engine {

namespace {

struct GizmoState {
    Color color = Color::white();
    std::vector<Gizmos::MeshDraw> meshDraws;
};

GizmoState& State() {
    static GizmoState state;
    return state;
}

}  // namespace

Color Gizmos::color() { return State().color; }

void Gizmos::SetColor(const Color& value) { State().color = value; }

void Gizmos::DrawMesh(const Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    State().meshDraws.push_back({mesh, position, rotation, scale, State().color});
}

const std::vector<Gizmos::MeshDraw>& Gizmos::MeshDraws() { return State().meshDraws; }

void Gizmos::Reset() { State() = GizmoState{}; }

}  // namespace Engine
