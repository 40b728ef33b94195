#pragma once
// A size asked of a layout control: a fixed width or height in pixels, or to take the width
// left in its group. Passed as a span of options in the order written.

#include <span>

namespace Engine {

struct GUILayoutOption {
    enum class Kind { FixedWidth, FixedHeight, ExpandWidth };
    Kind kind = Kind::FixedWidth;
    float value = 0;  // pixels; 1 or 0 for ExpandWidth
    friend bool operator==(const GUILayoutOption&, const GUILayoutOption&) = default;
};

using GUILayoutOptions = std::span<const GUILayoutOption>;

}  // namespace Engine
