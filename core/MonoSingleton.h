#pragma once
// The singleton form of a scene component that is looked for in the loaded scenes: while
// no instance is present, every read of Instance searches for the first active, live
// component of type T (so callers on hot paths test Exists first or keep the result). A
// destroyed component counts as missing, and the next read searches again.
//
//   class GameManager : public Framework::MonoSingleton<GameManager> { ... };
//   GameObject::Create("Game")->AddComponent<GameManager>();
//   GameManager::Instance();   // found by the search
//
// The form makes an instance itself only when canBeInstantiated is set: a new scene object
// named after T with the suffix " (Singleton)", carrying a T. Main thread only.

#include <string>

#include "core/internal/SceneInstance.h"
#include "core/internal/TypeName.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"

namespace Framework {

template <class T>
class MonoSingleton : public Engine::Behaviour {
public:
    static T* Instance() {
        if (T* present = Present()) return present;
        _instance.Set(Engine::FindObjectOfType<T>());
        if (Present() == nullptr && canBeInstantiated) {
            Engine::GameObject* host = Engine::GameObject::Create(Internal::TypeShortName<T>() + " (Singleton)");
            _instance.Set(host->AddComponent<T>());
        }
        return Present();
    }
    // Set and not destroyed; never searches.
    static bool Exists() { return Present() != nullptr; }

protected:
    MonoSingleton() = default;

    static inline bool canBeInstantiated = false;
    static inline Internal::SceneInstance<T> _instance;

private:
    static T* Present() { return _instance.Present(); }
};

}  // namespace Framework
