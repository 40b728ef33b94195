/*
 * Keeps a handle to the update-loop component in one function-local slot: Initialize fills it,
 * Updater reads it, and Require turns a null result into an exception for the forwarding calls.
 */
#include "core/SystemUpdater.h"

#include "platform/base/Exception.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace Framework {

namespace {

// The component Initialize made (a singleton slot, made on first use).
Engine::Handle<SystemUpdaterComponent>& UpdaterSlot() {
    static Engine::Handle<SystemUpdaterComponent> updater;
    return updater;
}

}  // namespace

SystemUpdaterComponent* SystemUpdater::Initialize(Engine::GameObject* go) {
    (void)go;
    Engine::GameObject* host = Engine::GameObject::Create(gameObjectName);
    // Without this, loading another scene would destroy the host, and Require would throw from
    // then on.
    Engine::Object::DontDestroyOnLoad(host);
    SystemUpdaterComponent* component = host->AddComponent<SystemUpdaterComponent>();
    UpdaterSlot() = Engine::Handle<SystemUpdaterComponent>(component);
    return component;
}

SystemUpdaterComponent* SystemUpdater::Updater() { return UpdaterSlot().Get(); }

SystemUpdaterComponent* SystemUpdater::Require() {
    SystemUpdaterComponent* component = Updater();
    // Also true after the component has been destroyed, since the handle then yields nullptr.
    if (component == nullptr)
        throw Base::InvalidOperationException("The update loop does not exist: call SystemUpdater::Initialize first.");
    return component;
}

}  // namespace Framework
