#pragma once
// Type tests of components that do not run dynamic_cast on every call. A component attached
// to a scene object carries the number of its class (Internal::ComponentClasses); whether
// that class is a T is worked out once, by dynamic_cast of the first such component asked
// about, and kept in a table per T. A component not attached yet, and a T the component does
// not reach by one plain (non-virtual, unambiguous) derivation from Component, such as an
// interface the component also derives from, take dynamic_cast every time. Main thread only.
//
//   if (auto* collider = ComponentCast<Collider>(component)) ...

#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/internal/ComponentClasses.h"

namespace Engine {

namespace Internal {

// Per class number: 0 not known yet, 1 not a T, 2 a T.
template <class T>
std::vector<std::uint8_t>& ComponentCastAnswers() {
    static std::vector<std::uint8_t> answers;
    return answers;
}

}  // namespace Internal

// The component as a T, or nullptr when it is not one (or is nullptr).
template <class T>
T* ComponentCast(Component* component) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, Component>) {
        return component;
    } else if constexpr (requires(Component* c) { static_cast<T*>(c); }) {
        if (component == nullptr) return nullptr;
        const std::uint32_t number = Internal::ComponentClasses::Of(*component);
        if (number == 0) return dynamic_cast<T*>(component);
        std::vector<std::uint8_t>& answers = Internal::ComponentCastAnswers<Plain>();
        // Grows only when a class appears that the table has not seen.
        if (number >= answers.size()) answers.resize(Internal::ComponentClasses::Count() + 1, 0);
        std::uint8_t& answer = answers[number];
        if (answer == 0) answer = dynamic_cast<T*>(component) != nullptr ? 2 : 1;
        return answer == 2 ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<const T>(const_cast<Component*>(component));
}

}  // namespace Engine
