#pragma once
// RotateTowardActor: keeps its object facing the way the character of the actor view it sits
// in faces (the forward axis of the view's character container). It finds the view on its own
// object or the nearest parent when it starts (in its first update); outside any actor view it
// never moves.

#include "game/views/ActorView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Game {

class RotateTowardActor final : public Engine::Behaviour {
public:
    Engine::Handle<ActorView> actor;

protected:
    void Update() override {
        if (!_started) {
            _started = true;
            for (Engine::GameObject* o = gameObject(); o != nullptr && actor.IsNone(); o = o->parent())
                actor = Engine::Handle<ActorView>(o->GetComponent<ActorView>());
        }
        const ActorView* view = actor.Get();
        const Engine::GameObject* container = view != nullptr ? view->characterContainer.Get() : nullptr;
        if (container != nullptr) transform()->SetForward(container->transform()->forward());
    }

private:
    bool _started = false;
};

}  // namespace Game
