/*
 * Appends each draw to a list in one shared state, built on first use. Readers get references to
 * those same lists, so later draws show up in a list already obtained and Reset empties it.
 */
#include "platform/engine/Gizmos.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"

namespace Engine {

namespace {

struct GizmoState {
    Color color = Color::white();
    std::vector<Gizmos::MeshDraw> meshDraws;
    std::vector<Gizmos::LineDraw> lineDraws;
    std::vector<Gizmos::WireCubeDraw> wireCubeDraws;
};

GizmoState& State() {
    static GizmoState state;
    return state;
}

}  // namespace

Color Gizmos::color() { return State().color; }

void Gizmos::SetColor(const Color& value) { State().color = value; }

void Gizmos::DrawMesh(const Mesh* mesh, const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // The entry holds the bare mesh pointer, which does not keep the mesh alive.
    State().meshDraws.push_back({mesh, position, rotation, scale, State().color});
}

void Gizmos::DrawLine(const Vector3& from, const Vector3& to) { State().lineDraws.push_back({from, to, State().color}); }

void Gizmos::DrawWireCube(const Vector3& center, const Vector3& size) {
    State().wireCubeDraws.push_back({center, size, State().color});
}

void Gizmos::DrawSelected(GameObject& selected) {
    Runtime::SendToBehaviours(&selected, [](Behaviour* behaviour) { behaviour->OnDrawGizmosSelected(); });
}

const std::vector<Gizmos::MeshDraw>& Gizmos::MeshDraws() { return State().meshDraws; }

const std::vector<Gizmos::LineDraw>& Gizmos::LineDraws() { return State().lineDraws; }

const std::vector<Gizmos::WireCubeDraw>& Gizmos::WireCubeDraws() { return State().wireCubeDraws; }

// Assigning a fresh state clears the lists and the colour together, so a field added to GizmoState
// is reset without a line of its own here.
void Gizmos::Reset() { State() = GizmoState{}; }

}  // namespace Engine
