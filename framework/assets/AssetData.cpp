/*
 * Puts engine objects into an Any as a handle to the base Object type and takes them out again.
 */
#include "framework/assets/AssetData.h"

namespace Framework::AssetManagement {

Any AssetData::FromEngineObject(const Engine::Object* object) {
    if (object == nullptr) return Any();
    return Any(Engine::Handle<Engine::Object>(object));
}

bool AssetData::IsEngineObject(const Any& data) {
    // The type has to match exactly; a handle to a derived type does not count.
    return data.HasValue() && data.Type() == TypeOf<Engine::Handle<Engine::Object>>();
}

Engine::Object* AssetData::EngineObject(const Any& data) {
    if (!IsEngineObject(data)) return nullptr;
    return data.TryGet<Engine::Handle<Engine::Object>>()->Get();
}

}  // namespace Framework::AssetManagement
