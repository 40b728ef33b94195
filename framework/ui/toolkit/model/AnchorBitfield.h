#pragma once
// Which edges of its parent an element is pinned to. Both bits of an axis stretch the
// element along that axis.

#include <cstdint>

#include "framework/ui/toolkit/model/QRWLayoutEnums.h"

namespace Framework::QuorWin {

enum class AnchorBitfield : std::int32_t { None = 0, Right = 1, Left = 2, Top = 4, Bottom = 8 };

constexpr AnchorBitfield operator|(AnchorBitfield a, AnchorBitfield b) {
    return static_cast<AnchorBitfield>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AnchorBitfield operator&(AnchorBitfield a, AnchorBitfield b) {
    return static_cast<AnchorBitfield>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(AnchorBitfield value, AnchorBitfield flag) { return (value & flag) == flag; }
// Every bit of test is set in anchor.
constexpr bool IsAnchored(AnchorBitfield anchor, AnchorBitfield test) { return HasFlag(anchor, test); }

// The edges a nine-point anchor lies on (the centre lies on none).
constexpr bool IsAnchoredLeft(QRWAnchorPoint point) {
    return point == QRWAnchorPoint::TopLeft || point == QRWAnchorPoint::Left || point == QRWAnchorPoint::BottomLeft;
}
constexpr bool IsAnchoredRight(QRWAnchorPoint point) {
    return point == QRWAnchorPoint::TopRight || point == QRWAnchorPoint::Right || point == QRWAnchorPoint::BottomRight;
}
constexpr bool IsAnchoredTop(QRWAnchorPoint point) {
    return point == QRWAnchorPoint::TopLeft || point == QRWAnchorPoint::Top || point == QRWAnchorPoint::TopRight;
}
constexpr bool IsAnchoredBottom(QRWAnchorPoint point) {
    return point == QRWAnchorPoint::BottomLeft || point == QRWAnchorPoint::Bottom || point == QRWAnchorPoint::BottomRight;
}

}  // namespace Framework::QuorWin
