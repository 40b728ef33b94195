#pragma once
// The weighted choice of ContainerHelper::PickRandom for an already drawn r: the entries
// are walked in order, r is compared with each weight and lowered by it; the default key
// when r falls beyond the weights.

#include <iterator>
#include <type_traits>

namespace Framework::Internal {

template <class Map>
auto PickByWeight(const Map& weightDictionary, int r) {
    using K = std::remove_cvref_t<decltype(std::begin(weightDictionary)->first)>;
    for (const auto& [key, weight] : weightDictionary) {
        if (r < weight) return K(key);
        r -= weight;
    }
    return K{};
}

}  // namespace Framework::Internal
