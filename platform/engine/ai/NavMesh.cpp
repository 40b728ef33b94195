/*
 * Keeps the list of registered navigation data sets and answers floor queries against it. The list
 * holds handles, so a set may be destroyed while registered; lookups and removals prune such
 * entries before they search. Registration objects store no status of their own and ask the list
 * each time.
 */
#include "platform/engine/ai/NavMesh.h"

#include <algorithm>
#include <vector>

#include "platform/engine/physics/ColliderShape.h"

namespace Engine::AI {

namespace {

// The registered sets; entries of destroyed sets read as absent and are dropped on use.
std::vector<Handle<NavMeshData>>& NavMeshRegistered() {
    static std::vector<Handle<NavMeshData>> registered;
    return registered;
}

void NavMeshDropGone() {
    auto& list = NavMeshRegistered();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<NavMeshData>& h) { return h.Get() == nullptr; }),
               list.end());
}

}  // namespace

bool NavMeshData::Contains(const Vector3& point) const {
    // No mesh exists before a build or when the build found no floor, so no point is contained.
    if (!_mesh) return false;
    return _mesh->Contains(Internal::GroundPoint(point), 0, true);
}

// Copies of a registration agree: removing through one invalidates them all, and adding the same
// set again revives them.
bool NavMeshDataInstance::valid() const { return NavMesh::IsRegistered(_data.Get()); }

void NavMeshDataInstance::Remove() { NavMesh::RemoveNavMeshData(_data.Get()); }

NavMeshDataInstance NavMesh::AddNavMeshData(NavMeshData* data) {
    if (data == nullptr || data->IsDestroyScheduled()) return {};
    // IsRegistered also prunes, so a set is appended at most once to a list without dead entries.
    if (!IsRegistered(data)) NavMeshRegistered().emplace_back(data);
    return NavMeshDataInstance(data);
}

void NavMesh::RemoveNavMeshData(NavMeshData* data) {
    // Runs before the null test, so even a null call clears dead entries.
    NavMeshDropGone();
    if (data == nullptr) return;
    auto& list = NavMeshRegistered();
    list.erase(std::remove_if(list.begin(), list.end(), [data](const Handle<NavMeshData>& h) { return h.Get() == data; }),
               list.end());
}

bool NavMesh::IsRegistered(const NavMeshData* data) {
    NavMeshDropGone();
    if (data == nullptr) return false;
    for (const Handle<NavMeshData>& h : NavMeshRegistered())
        if (h.Get() == data) return true;
    return false;
}

bool NavMesh::OnAnyRegisteredMesh(const Vector3& point) {
    NavMeshDropGone();
    for (const Handle<NavMeshData>& h : NavMeshRegistered())
        if (const NavMeshData* data = h.Get(); data != nullptr && data->Contains(point)) return true;
    return false;
}

NavMeshBuildSettings NavMesh::GetSettingsByID(int agentTypeID) {
    (void)agentTypeID;
    // The id is ignored: asking for 3 still returns settings with agentTypeID 0.
    return NavMeshBuildSettings{};
}

}  // namespace Engine::AI
