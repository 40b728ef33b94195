/*
 * Schedules a delayed callback as a coroutine on a component attached to a scene object. Both
 * scheduling paths go through `Prepare`, which stops the component's earlier routines before the
 * new one starts, so the latest call replaces the pending one. Cancelling looks the component up
 * without adding one.
 */
#include "framework/util/InvokerComponent.h"

#include "framework/script/ScriptUtils.h"
#include "platform/engine/Waits.h"

namespace Framework::Game {

namespace {

// The callback is a by-value parameter, so the coroutine frame owns it across the wait; a
// reference could dangle once the scheduling function returns.
Engine::Routine WaitThenCall(float delay, InvokerComponent::InvokerCallbackEmpty cb) {
    Engine::WaitForSeconds wait(delay);
    co_await wait;
    if (cb) cb();
}

Engine::Routine WaitThenCallWith(float delay, InvokerComponent::InvokerCallback cb, std::vector<Any> parameters) {
    Engine::WaitForSeconds wait(delay);
    co_await wait;
    if (cb) cb(parameters);
}

}  // namespace

InvokerComponent* InvokerComponent::Prepare(Engine::GameObject* obj) {
    InvokerComponent* component = QuorScript::ScriptUtils::GetOrAddComponent<InvokerComponent>(obj);
    component->StopAllCoroutines();
    return component;
}

InvokerComponent* InvokerComponent::Invoke(Engine::GameObject* obj, float delay, InvokerCallbackEmpty cb) {
    if (obj == nullptr || !obj->activeInHierarchy()) return nullptr;
    InvokerComponent* component = Prepare(obj);
    component->StartCoroutine(WaitThenCall(delay, std::move(cb)));
    return component;
}

void InvokerComponent::InvokeWith(Engine::GameObject* obj, float delay, InvokerCallback cb,
                                  std::vector<Any> parameters) {
    if (obj == nullptr) return;
    Prepare(obj)->StartCoroutine(WaitThenCallWith(delay, std::move(cb), std::move(parameters)));
}

void InvokerComponent::CancelAll(Engine::GameObject* obj) {
    if (obj == nullptr) return;
    if (auto* component = obj->GetComponent<InvokerComponent>()) component->StopAllCoroutines();
}

}  // namespace Framework::Game
