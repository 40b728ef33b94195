#pragma once
// One engine resource loaded on first use and kept while it lives (a handle: once the
// object is gone, as after a reset of the runtime, the next use loads again). A failed load
// caches nothing, so the next use tries again. Main thread only.
//
//   static CachedResource<CharacterData> cached;
//   return cached.Get("CharacterData", "CharacterData");

#include <string>

#include "core/Log.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/Resources.h"

namespace Game {

template <class T>
class CachedResource {
public:
    // The cached object; when none is, the resource at the path when it is a T (then cached);
    // null otherwise, logged as an error under the category.
    T* Get(const std::string& path, const char* logCategory) {
        if (T* cached = _cached.Get()) return cached;
        auto* loaded = dynamic_cast<T*>(Engine::Resources::Load(path, Engine::ObjectKind::Object));
        if (loaded == nullptr) {
            Framework::Log::ErrorCategory(logCategory, "No resource {0}", path);
            return nullptr;
        }
        _cached = Engine::Handle<T>(loaded);
        return loaded;
    }

private:
    Engine::Handle<T> _cached;
};

}  // namespace Game
