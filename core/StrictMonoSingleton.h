#pragma once
// The singleton form of a scene component that keeps the first instance created: the
// component registers itself when it is created (Awake), and a later duplicate logs
// "Destroying duplicate instance of <first one's object name>" and destroys its own scene
// object. Instance never searches.
//
// A subclass that needs its own Awake must call StrictMonoSingleton<T>::Awake() in it.
// Main thread only.

#include <string>

#include "core/Log.h"
#include "core/internal/SceneInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace Framework {

template <class T>
class StrictMonoSingleton : public Engine::Behaviour {
public:
    // The registered instance; nullptr when missing (never registered, or destroyed).
    static T* Instance() { return Present(); }
    static bool Exists() { return Present() != nullptr; }

protected:
    StrictMonoSingleton() = default;

    void Awake() override {
        T* self = static_cast<T*>(this);
        T* registered = Present();
        if (registered == nullptr) {
            _instance.Set(self);
        } else if (registered != self) {
            Framework::Log::Error("Destroying duplicate instance of " + registered->gameObject()->name());
            Engine::Object::Destroy(gameObject());
        }
    }

    static inline Internal::SceneInstance<T> _instance;

private:
    static T* Present() { return _instance.Present(); }
};

}  // namespace Framework
