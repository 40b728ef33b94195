/*
 * Gives component classes their numbers from one map keyed by type, whose size also serves as the
 * count.
 */
#include "platform/engine/internal/ComponentClasses.h"

#include <typeindex>
#include <unordered_map>

namespace Engine::Internal {

namespace {

std::unordered_map<std::type_index, std::uint32_t>& ComponentClassNumbers() {
    static std::unordered_map<std::type_index, std::uint32_t> numbers;
    return numbers;
}

}  // namespace

std::uint32_t ComponentClasses::NumberOf(const std::type_info& type) {
    auto& numbers = ComponentClassNumbers();
    // A known type keeps its entry; a new one gets the size before insertion plus one, so the
    // third class gets 3.
    const auto [at, added] = numbers.try_emplace(type, static_cast<std::uint32_t>(numbers.size() + 1));
    return at->second;
}

std::uint32_t ComponentClasses::Count() { return static_cast<std::uint32_t>(ComponentClassNumbers().size()); }

}  // namespace Engine::Internal
