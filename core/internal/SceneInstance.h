#pragma once
// The instance of a scene-component singleton form: a generation-checked handle, so that a
// freed component is never touched, and "present" meaning set and not destroyed (a
// component whose destroy is scheduled counts as missing).

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"

namespace Framework::Internal {

template <class T>
class SceneInstance {
public:
    // The component, or nullptr when missing.
    T* Present() const {
        // The handle is held as a Behaviour handle because T is still incomplete where the
        // forms declare their instance; it only ever names a T.
        T* instance = static_cast<T*>(_handle.Get());
        return instance != nullptr && !instance->IsDestroyScheduled() ? instance : nullptr;
    }
    void Set(const T* component) { _handle = Engine::Handle<Engine::Behaviour>(component); }

private:
    Engine::Handle<Engine::Behaviour> _handle;
};

}  // namespace Framework::Internal
