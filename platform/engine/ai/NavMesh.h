#pragma once
// The navigation system: navigation-mesh data sets registered for the agents, and the build
// settings of the agent types. A data set holds the walkable floor its last build gave, as a
// fixed-point navigation mesh of the simulation package (NavMeshBuilder); an empty set has
// none. Agents stand on the registered sets (NavMeshAgent). Main thread only.

#include <array>
#include <memory>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/sim/NavMesh.h"

namespace Engine::AI {

class NavMeshBuildOperation;

// A data set: made empty (AssetObject::Create<NavMeshData>()), filled by NavMeshBuilder.
class NavMeshData final : public AssetObject {
public:
    // The box of the sources of the last build; zero before any.
    const Bounds& sourceBounds() const { return _sourceBounds; }
    // The walkable floor of the last build; null before any, or when it found no floor.
    const Lockstep::NavMesh* mesh() const { return _mesh.get(); }
    // Whether the point's ground position (x, z) lies on the floor, its border included.
    bool Contains(const Vector3& point) const;

private:
    friend class NavMeshBuilder;
    friend class NavMeshBuildOperation;
    Bounds _sourceBounds;
    std::shared_ptr<Lockstep::NavMesh> _mesh;
    // The asynchronous updates' operations, handed out again once nobody else holds them.
    std::array<std::shared_ptr<NavMeshBuildOperation>, 2> _operations;
};

// The registration of a data set with the navigation system.
class NavMeshDataInstance {
public:
    NavMeshDataInstance() = default;
    // Registered and its data still there.
    bool valid() const;
    // Ends the registration; nothing when it is not valid.
    void Remove();

private:
    friend class NavMesh;
    explicit NavMeshDataInstance(NavMeshData* data) : _data(data) {}
    Handle<NavMeshData> _data;
};

// The build settings of an agent type (lengths in units, the slope in degrees).
struct NavMeshBuildSettings {
    int agentTypeID = 0;
    float agentRadius = 0.5f;
    float agentHeight = 2;
    float agentSlope = 45;
    float agentClimb = 0.75f;
};

class NavMesh {
public:
    // Registers the data set (once: a second call gives the same registration); an
    // invalid registration for null.
    static NavMeshDataInstance AddNavMeshData(NavMeshData* data);
    // The registration of the set ends; nothing for one that is not registered.
    static void RemoveNavMeshData(NavMeshData* data);
    // Whether some registered set holds the point on its floor.
    static bool OnAnyRegisteredMesh(const Vector3& point);
    // The one agent type there is (0): its settings for any id.
    static NavMeshBuildSettings GetSettingsByID(int agentTypeID);
    static NavMeshBuildSettings GetSettingsByIndex(int index) { return GetSettingsByID(index); }
    static bool IsRegistered(const NavMeshData* data);
};

}  // namespace Engine::AI
