#pragma once
// PredictionCullingManager: a scene component of the match that tells the default simulation
// runner, every frame, where the local player is, so that the runner limits its predicted
// (not yet confirmed) simulation to a circle of cullingRadius around that point. The centre
// is the local actor view's position, learnt when the views announce themselves: each actor
// view, as it starts, calls ActorViewSpawned, and every live manager hears it (a manager
// listens from its creation to its destruction). Remote views are ignored.
//
// Every frame: without a local view (none announced yet, or it was destroyed since) or
// without a running runner nothing is sent; otherwise the view's world position, converted
// to fixed point, and cullingRadius become the runner's prediction area. Main thread only.

#include "core/HandlerList.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/sim/FP.h"

namespace Game {

class PredictionCullingManager final : public Engine::Behaviour {
public:
    // 25 simulation units.
    static constexpr Lockstep::FP DefaultCullingRadius = Lockstep::FP::FromRaw(1638400);

    Lockstep::FP cullingRadius = DefaultCullingRadius;
    // The local actor view's object (its transform is the centre), or none.
    Engine::Handle<Engine::GameObject> localActor;

    // The views' announcement of an actor view that started: whether it is the local
    // player's, and its object.
    static void ActorViewSpawned(bool isLocal, Engine::GameObject& view);

    void OnActorViewSpawned(bool isLocal, Engine::GameObject& view);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static Framework::HandlerList<bool, Engine::GameObject&>& SpawnedList();

    Framework::Handler<bool, Engine::GameObject&> _onSpawned;
};

}  // namespace Game
