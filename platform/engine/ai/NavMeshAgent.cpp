/*
 * Moves an agent over the ground by its velocity, one frame step at a time, and refuses a step
 * that would end off the registered meshes. The agent's position is kept apart from the
 * transform's: until one is set the transform's is read, and from then on the stored one wins, so
 * moving the object directly does not move the agent, while Warp sets both.
 */
#include "platform/engine/ai/NavMeshAgent.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ai/NavMesh.h"

namespace Engine::AI {

bool NavMeshAgent::isOnNavMesh() const { return NavMesh::OnAnyRegisteredMesh(nextPosition()); }

Vector3 NavMeshAgent::nextPosition() const { return _hasNextPosition ? _nextPosition : transform()->position(); }

void NavMeshAgent::SetNextPosition(const Vector3& value) {
    _nextPosition = value;
    _hasNextPosition = true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
    SetNextPosition(position);
    transform()->SetPosition(position);
    return isOnNavMesh();
}

void NavMeshAgent::Update() {
    if (isStopped || !isOnNavMesh()) return;
    const Vector3 from = nextPosition();
    const Vector3 to = from + Vector3(_velocity.x, 0, _velocity.z) * Time::deltaTime();
    if (!NavMesh::OnAnyRegisteredMesh(to)) {
        _velocity = Vector3::zero();
        return;
    }
    SetNextPosition(to);
    if (updatePosition) transform()->SetPosition(to);
}

std::unique_ptr<Component> NavMeshAgent::Clone() const {
    // The stored position and the path are not carried over, so the copy reads its own transform
    // until its position is first set.
    auto copy = std::make_unique<NavMeshAgent>();
    copy->speed = speed;
    copy->updatePosition = updatePosition;
    copy->isStopped = isStopped;
    copy->agentTypeID = agentTypeID;
    copy->stoppingDistance = stoppingDistance;
    copy->_velocity = _velocity;
    return copy;
}

}  // namespace Engine::AI
