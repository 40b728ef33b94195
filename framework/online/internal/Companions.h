#pragma once
// What the typed storages find on their online object: a sibling component (looked for
// again while none is held, so the order in which the components were added does not
// matter) and the logged-in profile id.

#include <string>

#include "framework/online/OnlineCore.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace Framework::Online::Internal {

template <class T>
T* FindSibling(const Engine::Component& self, Engine::Handle<T>& held) {
    if (!held) held = Engine::Handle<T>(self.gameObject()->template GetComponent<T>());
    return held.Get();
}

// Empty without a core or before the first login.
inline std::string ProfileIdOf(const OnlineCore* core) { return core != nullptr ? core->ProfileId : std::string(); }

}  // namespace Framework::Online::Internal
