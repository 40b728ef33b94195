/*
 * Hands new asset objects to the runtime and frees one only while its id still resolves to it.
 */
#include "platform/engine/AssetObject.h"

#include "platform/engine/Runtime.h"

namespace Engine {

void AssetObject::DestroyImmediate(AssetObject* object) {
    if (object != nullptr && ResolveObject(object->Id()) == object) Runtime::FreeAsset(object);
}

void AssetObject::Adopt(std::unique_ptr<AssetObject> object) { Runtime::AddAsset(std::move(object)); }

}  // namespace Engine
