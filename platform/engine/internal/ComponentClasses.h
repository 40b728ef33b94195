#pragma once
// The numbers of the component classes: each class gets the next number (from 1) the first
// time a component of it is attached, and keeps it for the whole run (also across
// Runtime::Reset). 0 is a component not attached yet. Main thread only.

#include <cstdint>
#include <typeinfo>

#include "platform/engine/Component.h"

namespace Engine::Internal {

class ComponentClasses {
public:
    // The class's number, given now when it has none.
    static std::uint32_t NumberOf(const std::type_info& type);
    // How many classes have a number.
    static std::uint32_t Count();
    static std::uint32_t Of(const Component& component) { return component._classNumber; }
    // Numbers the component after its dynamic class (on attach).
    static void Number(Component& component) { component._classNumber = NumberOf(typeid(component)); }
};

}  // namespace Engine::Internal
