#pragma once
// A size asked of an immediate-mode GUI control: a fixed width or a fixed height in pixels
// (GUILayout::Width, GUILayout::Height).

namespace Engine {

struct GUILayoutOption {
    enum class Kind { FixedWidth, FixedHeight };
    Kind kind = Kind::FixedWidth;
    float value = 0;
    bool operator==(const GUILayoutOption&) const = default;
};

}  // namespace Engine
