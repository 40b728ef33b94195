#pragma once
// The kinds of chest the menus sell and the trophy road grants.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace Game {

enum class ChestType : std::int32_t {
    REGULAR = 0,
    BIG = 1,
    LEGENDARY = 2,
};

// The kinds by name, as the chest data files write them.
inline constexpr std::array<std::pair<std::string_view, ChestType>, 3> ChestTypeNames{{
    {"REGULAR", ChestType::REGULAR},
    {"BIG", ChestType::BIG},
    {"LEGENDARY", ChestType::LEGENDARY},
}};

}  // namespace Game
