/*
 * Relays the announcement of actor views to the live managers and feeds the simulation runner. A
 * static handler list links the two sides, so a view needs no reference to a manager; each manager
 * keeps the local view's handle and reads its position every frame.
 */
#include "game/flow/hud/PredictionCullingManager.h"

#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/sim/FPVector3.h"
#include "platform/sim/Runner.h"
#include "platform/sim_engine/FloatToFP.h"

namespace Game {

Framework::HandlerList<bool, Engine::GameObject&>& PredictionCullingManager::SpawnedList() {
    // Built at the first call, so it exists whichever of the views or managers comes first.
    static Framework::HandlerList<bool, Engine::GameObject&> list;
    return list;
}

void PredictionCullingManager::ActorViewSpawned(bool isLocal, Engine::GameObject& view) {
    SpawnedList().Raise(isLocal, view);
}

void PredictionCullingManager::Awake() {
    const Engine::Handle<PredictionCullingManager> self(this);
    // The handler holds a handle instead of the raw pointer, and does nothing once the manager is
    // gone.
    _onSpawned = SpawnedList().Add([self](bool isLocal, Engine::GameObject& view) {
        if (PredictionCullingManager* manager = self.Get()) manager->OnActorViewSpawned(isLocal, view);
    });
}

void PredictionCullingManager::OnDestroy() { SpawnedList().Remove(_onSpawned); }

void PredictionCullingManager::OnActorViewSpawned(bool isLocal, Engine::GameObject& view) {
    if (isLocal) localActor = Engine::Handle<Engine::GameObject>(&view);
}

void PredictionCullingManager::Update() {
    Engine::GameObject* actor = localActor.Get();
    if (actor == nullptr) return;
    Lockstep::Runner* runner = Lockstep::Runner::Default();
    if (runner == nullptr) return;
    const Engine::Vector3 position = actor->transform()->position();
    runner->SetPredictionArea(
        {Lockstep::FloatToFP(position.x), Lockstep::FloatToFP(position.y), Lockstep::FloatToFP(position.z)},
        cullingRadius);
}

}  // namespace Game
