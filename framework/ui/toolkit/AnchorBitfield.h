#pragma once
// Which edges of its parent an element is pinned to. Both bits of an axis stretch the
// element along that axis.

#include <cstdint>

namespace Framework::QuorWin {

enum class AnchorBitfield : std::int32_t { None = 0, Right = 1, Left = 2, Top = 4, Bottom = 8 };

constexpr AnchorBitfield operator|(AnchorBitfield a, AnchorBitfield b) {
    return static_cast<AnchorBitfield>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AnchorBitfield operator&(AnchorBitfield a, AnchorBitfield b) {
    return static_cast<AnchorBitfield>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(AnchorBitfield value, AnchorBitfield flag) { return (value & flag) == flag; }

}  // namespace Framework::QuorWin
