#pragma once
// The bots' navigation mesh of the engine-physics match world, a scene singleton: one data
// set registered with the navigation system, built at once when the manager is enabled and
// then rebuilt endlessly, one asynchronous update at a time, from the level's navigation
// sources inside a box that follows the tracked object in steps of a tenth of its size.
// Disabling removes the registration; enabling again makes and builds a new data set.
// Selected in the level editor, it outlines the built data's source bounds in green (while
// it has a data set), the quantised box in yellow and a green box of `size` at the tracked
// position plus offset. Main thread only.

#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformHandle.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ai/NavMesh.h"
#include "platform/engine/ai/NavMeshBuilder.h"

namespace Game::PhysicsWorld {

class NavigationManager : public Framework::MonoSingleton<NavigationManager> {
public:
    // The object the box follows; the manager's own transform when none is set at enabling.
    Engine::TransformHandle tracked;
    Engine::Vector3 size{80, 20, 80};
    Engine::Vector3 offset;
    Engine::Handle<Engine::AI::NavMeshData> navMesh;
    std::shared_ptr<Engine::AI::NavMeshBuildOperation> operation;
    Engine::AI::NavMeshDataInstance instance;
    std::vector<Engine::AI::NavMeshBuildSource> sources;

    // One rebuild from the registered sources inside QuantizedBounds: started as `operation`
    // when asynchronous, else at once.
    void UpdateNavMesh(bool asyncUpdate);
    // The box of `size` around the tracked position plus offset, snapped down per axis to a
    // multiple of a tenth of the size.
    Engine::Bounds QuantizedBounds() const;
    // Per axis, floor(v / q) * q (an axis with q 0 is left as it is).
    static Engine::Vector3 Quantize(const Engine::Vector3& v, const Engine::Vector3& q);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDrawGizmosSelected() override;

private:
    Engine::Routine RebuildForever();
};

}  // namespace Game::PhysicsWorld
