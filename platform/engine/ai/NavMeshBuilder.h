#pragma once
// Builds navigation-mesh data from build sources inside a box. The floor built is the box's
// ground rectangle (x and z of the box), walkable as a whole: the sources only give the
// data its source bounds. The update runs at once, or as an operation that reads done from
// the next frame on (the stand-in builds at once and holds the result back until then, as
// a background build would). Main thread only.

#include <memory>
#include <vector>

#include "platform/engine/Bounds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ai/NavMesh.h"

namespace Engine::AI {

enum class NavMeshBuildSourceShape { Mesh = 0, Terrain = 1, Box = 2, Sphere = 3, Capsule = 4, ModifierBox = 5 };

// One source: a shape placed in the world, with its navigation area.
struct NavMeshBuildSource {
    NavMeshBuildSourceShape shape = NavMeshBuildSourceShape::Box;
    Vector3 position;
    Quaternion rotation;
    // The box's size, or the scale of a mesh or terrain.
    Vector3 size = Vector3::one();
    int area = 0;
    // The mesh filter, terrain or collider it was made from.
    Handle<Object> sourceObject;
};

// An update under way.
class NavMeshBuildOperation {
public:
    bool isDone() const;
    float progress() const { return isDone() ? 1.0f : 0.0f; }

private:
    friend class NavMeshBuilder;
    int _doneFrame = 0;
    Handle<NavMeshData> _data;
    Bounds _sourceBounds;
    std::shared_ptr<Lockstep::NavMesh> _mesh;
    mutable bool _applied = false;
};

class NavMeshBuilder {
public:
    // Rebuilds the data: its floor becomes the box's ground rectangle, its source bounds the
    // box around the sources (the build box when there are none). False for null data or a
    // box without ground area.
    static bool UpdateNavMeshData(NavMeshData* data, const NavMeshBuildSettings& settings,
                                  const std::vector<NavMeshBuildSource>& sources, const Bounds& localBounds);
    // The same as an operation; null for null data or a box without ground area.
    static std::shared_ptr<NavMeshBuildOperation> UpdateNavMeshDataAsync(NavMeshData* data,
                                                                          const NavMeshBuildSettings& settings,
                                                                          const std::vector<NavMeshBuildSource>& sources,
                                                                          const Bounds& localBounds);

private:
    static bool Build(const std::vector<NavMeshBuildSource>& sources, const Bounds& box, Bounds& sourceBounds,
                      std::shared_ptr<Lockstep::NavMesh>& mesh, const std::shared_ptr<Lockstep::NavMesh>& current);
};

}  // namespace Engine::AI
