/*
 * Maps each C++ type to a function that makes it; registration fills the map and Make looks the
 * type up.
 */
#include "platform/engine/ComponentTypes.h"

#include <typeindex>
#include <unordered_map>

#include "platform/engine/Component.h"

namespace Engine {

namespace {
std::unordered_map<std::type_index, ComponentTypes::Maker>& Makers() {
    // Built on first use, so registering during static initialisation works too.
    static std::unordered_map<std::type_index, ComponentTypes::Maker> makers;
    return makers;
}
}  // namespace

// try_emplace leaves an existing entry alone: the first maker stays.
void ComponentTypes::Register(const std::type_info& type, Maker maker) { Makers().try_emplace(type, maker); }

bool ComponentTypes::IsRegistered(const std::type_info& type) { return Makers().contains(type); }

std::unique_ptr<Component> ComponentTypes::Make(const std::type_info& type) {
    auto it = Makers().find(type);
    return it == Makers().end() ? nullptr : it->second();
}

}  // namespace Engine
