/*
 * Keeps one navigation data set current around a moving point. OnEnable creates and registers the
 * set and fills it with a blocking build, so a build has been made before Start launches the
 * endless rebuild loop. Both go through UpdateNavMesh, which gathers the sources and works out the
 * box anew on each call. The asynchronous path leaves its handle in operation, and the loop waits
 * on that before it starts another build.
 */
#include "game/physics_world/NavigationManager.h"

#include <cmath>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/Waits.h"
#include "platform/engine/ai/NavMeshSourceTag.h"

namespace Game::PhysicsWorld {

namespace {

// floor rounds towards negative infinity, so steps stay even across the origin: with q 8, 13
// becomes 8 and -3 becomes -8. The zero test keeps a flat axis from dividing by zero.
float QuantizeAxis(float v, float q) { return q == 0 ? v : std::floor(v / q) * q; }

}  // namespace

Engine::Vector3 NavigationManager::Quantize(const Engine::Vector3& v, const Engine::Vector3& q) {
    return {QuantizeAxis(v.x, q.x), QuantizeAxis(v.y, q.y), QuantizeAxis(v.z, q.z)};
}

Engine::Bounds NavigationManager::QuantizedBounds() const {
    const Engine::Transform* follow = tracked.Get();
    const Engine::Vector3 at = (follow != nullptr ? follow : transform())->position() + offset;
    // With the default size and no offset the steps are 8, 2 and 8, so moving from x 17 to x 23
    // leaves the box centred at 16.
    return Engine::Bounds(Quantize(at, size * 0.1f), size);
}

void NavigationManager::UpdateNavMesh(bool asyncUpdate) {
    Engine::AI::NavMeshSourceTag::Collect(sources);
    const Engine::AI::NavMeshBuildSettings settings = Engine::AI::NavMesh::GetSettingsByID(0);
    const Engine::Bounds box = QuantizedBounds();
    if (asyncUpdate)
        operation = Engine::AI::NavMeshBuilder::UpdateNavMeshDataAsync(navMesh.Get(), settings, sources, box);
    else
        Engine::AI::NavMeshBuilder::UpdateNavMeshData(navMesh.Get(), settings, sources, box);
}

void NavigationManager::OnEnable() {
    navMesh = Engine::Handle<Engine::AI::NavMeshData>(Engine::AssetObject::Create<Engine::AI::NavMeshData>());
    instance = Engine::AI::NavMesh::AddNavMeshData(navMesh.Get());
    if (tracked.Get() == nullptr) tracked = Engine::TransformHandle(transform());
    UpdateNavMesh(false);
}

void NavigationManager::OnDisable() { instance.Remove(); }

void NavigationManager::Start() { StartCoroutine(RebuildForever()); }

void NavigationManager::OnDrawGizmosSelected() {
    if (const Engine::AI::NavMeshData* data = navMesh.Get()) {
        Engine::Gizmos::SetColor(Engine::Color::green());
        Engine::Gizmos::DrawWireCube(data->sourceBounds().center, data->sourceBounds().size());
    }
    Engine::Gizmos::SetColor(Engine::Color::yellow());
    const Engine::Bounds box = QuantizedBounds();
    Engine::Gizmos::DrawWireCube(box.center, box.size());
    Engine::Gizmos::SetColor(Engine::Color::green());
    const Engine::Transform* follow = tracked.Get();
    Engine::Gizmos::DrawWireCube((follow != nullptr ? follow : transform())->position() + offset, size);
}

Engine::Routine NavigationManager::RebuildForever() {
    co_await Engine::NextFrame{};
    while (true) {
        UpdateNavMesh(true);
        // An update refused (no ground area) leaves no operation to wait for.
        co_await Engine::WaitUntil([this] { return operation == nullptr || operation->isDone(); });
        // Gives up at least one frame per pass, even when the wait above has nothing to wait for.
        co_await Engine::NextFrame{};
    }
}

}  // namespace Game::PhysicsWorld
