#pragma once
// The resource folder packed with the program, by path without extension ("UI/Icons/a").
// The program fills it: template objects (usually made with GameObject::CreateTemplate)
// and asset objects registered under a path, and texts that become text resources when
// loaded. One entry per path. Runtime::Reset forgets every entry.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/LoadRequest.h"
#include "platform/engine/ObjectKind.h"

namespace Engine {

class Font;

class Resources {
public:
    // Registers the object under the path, replacing an earlier entry of that path;
    // nullptr removes the entry.
    static void Register(const std::string& path, Object* object);
    // Registers a text under the path (replacing an earlier entry): loading it as a text
    // resource (or as any object) makes a TextAsset named after the path's last name,
    // given again while it is alive and made anew after UnloadAsset.
    static void RegisterText(const std::string& path, std::string text);

    // The live scene object template registered under the path, or nullptr.
    static GameObject* Load(std::string_view path);
    // The first component of type T of that object, or nullptr.
    template <class T>
    static T* Load(std::string_view path) {
        GameObject* object = Load(path);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    // The object under the path when it is of the kind, or nullptr.
    static Object* Load(std::string_view path, ObjectKind kind);
    // How many loads (of either form, found or not) this runtime was asked for.
    static std::uint64_t loadCount();
    // The same as a request for routines.
    static std::shared_ptr<LoadRequest> LoadAsync(std::string_view path, ObjectKind kind);

    // The engine's built-in font of that file name ("Arial.ttf" is the only one), made at
    // its first request in a runtime and given again while it is alive; nullptr for any
    // other name. It is no entry of the resource folder.
    static Font* GetBuiltinFont(std::string_view name);

    // Frees an asset object's data at once (the object is destroyed; a text entry makes a
    // new one on its next load). Scene objects and templates are left alone.
    static void UnloadAsset(Object* object);
    // Forgets the entries whose objects are gone (text entries stay).
    static void UnloadUnusedAssets();
};

}  // namespace Engine
