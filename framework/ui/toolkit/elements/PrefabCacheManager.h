#pragma once
// Finds the object template of an element's scene object: the element's style (a template
// name from its layout) or else the default template name of its class, loaded from the
// packaged resources under the template directory and then under "GUI/Prefabs". Every
// answer, found or not, is kept for the rest of the run: a template missing once stays
// missing, and a later change of the directory does not reach names already looked up. A
// template found and later destroyed (the engine was reset) is looked up again.
// Main thread only.
//
//   PrefabCacheManager::Initialize("UI/Prefabs");
//   Engine::GameObject* t = PrefabCacheManager::GetPrefab(style, typeid(QRWElement));

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "platform/engine/GameObject.h"

namespace Framework::QuorWin {

class PrefabCacheManager {
public:
    // The template of classes without a name of their own.
    static constexpr std::string_view DefaultPrefab = "QuorWin_Area";
    // Where templates are looked for when the template directory lacks them.
    static constexpr std::string_view FallbackDirectory = "GUI/Prefabs";

    // Sets the template directory.
    static void Initialize(std::string prefabPath);
    static const std::string& PrefabPath();

    // The template named prefabFile (the class's default name when it is empty), or nullptr.
    static Engine::GameObject* GetPrefab(std::string_view prefabFile, const std::type_info& elementClass);
    // The name registered for exactly that class, or DefaultPrefab.
    static std::string GetDefaultPrefab(const std::type_info& elementClass);
    // Registers or replaces the default template name of a class.
    static void SetDefaultPrefab(const std::type_info& elementClass, std::string name);
};

}  // namespace Framework::QuorWin
