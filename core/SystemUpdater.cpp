#include "core/SystemUpdater.h"

#include "platform/base/Exception.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace Framework {

namespace {
Engine::Handle<SystemUpdaterComponent> updater;
}

SystemUpdaterComponent* SystemUpdater::Initialize(Engine::GameObject* go) {
    (void)go;
    Engine::GameObject* host = Engine::GameObject::Create(gameObjectName);
    Engine::Object::DontDestroyOnLoad(host);
    SystemUpdaterComponent* component = host->AddComponent<SystemUpdaterComponent>();
    updater = Engine::Handle<SystemUpdaterComponent>(component);
    return component;
}

SystemUpdaterComponent* SystemUpdater::Updater() { return updater.Get(); }

SystemUpdaterComponent* SystemUpdater::Require() {
    SystemUpdaterComponent* component = updater.Get();
    if (component == nullptr)
        throw Base::InvalidOperationException("The update loop does not exist: call SystemUpdater::Initialize first.");
    return component;
}

}  // namespace Framework
