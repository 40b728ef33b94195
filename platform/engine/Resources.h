#pragma once
// Resources by path: the template objects (usually made with GameObject::CreateTemplate)
// the program registers under a path such as "Effects/Spark", and loads by that path.
// Runtime::Reset forgets every entry.

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace Engine {

class Resources {
public:
    // Registers the object under the path, replacing an earlier entry of that path;
    // nullptr removes the entry.
    static void Register(const std::string& path, GameObject* object);
    // The live object registered under the path, or nullptr.
    static GameObject* Load(std::string_view path);
    // The first component of type T of that object, or nullptr.
    template <class T>
    static T* Load(std::string_view path) {
        GameObject* object = Load(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // Forgets the entries whose objects are gone.
    static void UnloadUnusedAssets();
};

}  // namespace Engine
