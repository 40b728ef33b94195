#pragma once
// One pending delayed call per scene object, for callers that hold an object rather than an
// Invoker: the call is a routine on an InvokerComponent added to the object, waiting in
// scaled game time. A new call on the same object cancels the pending one; the call also
// ends when the object is destroyed. Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "core/util/Any.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace Framework::Game {

class InvokerComponent : public Engine::Behaviour {
public:
    using InvokerCallbackEmpty = std::function<void()>;
    // Gets the parameters given when the call was scheduled.
    using InvokerCallback = std::function<void(const std::vector<Any>& parameters)>;

    // Calls `cb` once after `delay` seconds on the object's component (added when missing)
    // and returns the component; none, with nothing scheduled, for an absent object or one
    // that is not active in the hierarchy.
    static InvokerComponent* Invoke(Engine::GameObject* obj, float delay, InvokerCallbackEmpty cb);
    // The same with parameters handed to `cb` as one list; only an absent object is refused
    // (the object's activity is not tested).
    template <class... P>
    static void Invoke(Engine::GameObject* obj, float delay, InvokerCallback cb, P&&... parameters) {
        InvokeWith(obj, delay, std::move(cb), std::vector<Any>{Any(std::forward<P>(parameters))...});
    }
    // Cancels the object's pending call, if any.
    static void CancelAll(Engine::GameObject* obj);

    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<InvokerComponent>(); }

private:
    static void InvokeWith(Engine::GameObject* obj, float delay, InvokerCallback cb, std::vector<Any> parameters);
    // The component, made ready for a new call (pending routines stopped).
    static InvokerComponent* Prepare(Engine::GameObject* obj);
};

}  // namespace Framework::Game
