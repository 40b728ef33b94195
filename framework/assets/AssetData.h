#pragma once
// How loaded objects are held: any value in an Any; engine objects as a Handle<Object> in
// the Any, so that an object destroyed since reads as none instead of a dangling pointer.

#include <type_traits>

#include "core/util/Any.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace Framework::AssetManagement {

class AssetData {
public:
    // nullptr gives none.
    static Any FromEngineObject(const Engine::Object* object);
    // Whether the value holds an engine object (alive or not).
    static bool IsEngineObject(const Any& data);
    // The engine object held, or nullptr (none, another value, or destroyed since).
    static Engine::Object* EngineObject(const Any& data);
    // Holds a value that is not a destroyed engine object.
    static bool IsAlive(const Any& data) { return data.HasValue() && (!IsEngineObject(data) || EngineObject(data)); }

    // The value as a T: an engine object type through the handle, any other through the
    // Any; nullptr for none and for a value of another type.
    template <class T>
    static T* As(const Any& data) {
        if constexpr (std::is_base_of_v<Engine::Object, T>) {
            return dynamic_cast<T*>(EngineObject(data));
        } else {
            return data.HasValue() ? data.TryGet<T>() : nullptr;
        }
    }
};

}  // namespace Framework::AssetManagement
