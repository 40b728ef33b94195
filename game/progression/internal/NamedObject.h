#pragma once
// Engine objects that a client data file names (models, pictures): the resource of that
// name and kind when there is one, else a new object of that name, so a missing picture
// shows as a blank one instead of failing the file.

#include <optional>
#include <string>
#include <type_traits>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectKind.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Texture2D.h"

namespace Game::Internal {

// None for an absent or empty name.
template <class T>
Engine::Handle<T> NamedObject(const std::optional<std::string>& name, Engine::ObjectKind kind) {
    if (!name || name->empty()) return {};
    if (auto* found = dynamic_cast<T*>(Engine::Resources::Load(*name, kind))) return Engine::Handle<T>(found);
    T* made = nullptr;
    if constexpr (std::is_same_v<T, Engine::GameObject>) {
        made = Engine::GameObject::CreateTemplate(*name);
    } else if constexpr (std::is_same_v<T, Engine::RenderTexture>) {
        made = Engine::AssetObject::Create<Engine::RenderTexture>(256, 256, 16);
    } else {
        made = Engine::AssetObject::Create<Engine::Texture2D>(1, 1);
    }
    made->SetName(*name);
    return Engine::Handle<T>(made);
}

}  // namespace Game::Internal
