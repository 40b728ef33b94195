#pragma once
// A navigation-mesh agent: a behaviour that moves its object on the registered navigation
// meshes (NavMesh). Nothing gives it a destination here: it moves by its velocity. Each
// frame, while it runs, is on a mesh and is not stopped, its next position moves on by
// velocity × the frame time (the ground part; the height is kept) as long as the new place
// is still on a mesh, else the velocity drops to zero; with updatePosition the object's
// position follows. An agent off every mesh does not move; Stop and isStopped hold it. Its
// path (the corners of the way to a goal) is empty until one is given: nothing plans one here.

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Vector3.h"

namespace Engine::AI {

// A way over the meshes: its corners, from the start to the goal.
struct NavMeshPath {
    std::vector<Vector3> corners;
};

class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;
    bool updatePosition = true;
    bool isStopped = false;
    // Meant for the bots: the agent type's id, and how far ahead it slows (not used here).
    int agentTypeID = 0;
    float stoppingDistance = 0;

    // Whether the agent's position lies on a registered mesh.
    bool isOnNavMesh() const;
    const Vector3& velocity() const { return _velocity; }
    void SetVelocity(const Vector3& value) { _velocity = value; }
    // Where the agent stands for the navigation: the object's position unless it was set.
    Vector3 nextPosition() const;
    void SetNextPosition(const Vector3& value);
    // Moves the agent and its object to the position at once.
    bool Warp(const Vector3& position);
    const NavMeshPath& path() const { return _path; }
    void SetPath(NavMeshPath path) { _path = std::move(path); }
    void ResetPath() { _path.corners.clear(); }

    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;

private:
    Vector3 _velocity;
    bool _hasNextPosition = false;
    Vector3 _nextPosition;
    NavMeshPath _path;
};

}  // namespace Engine::AI
