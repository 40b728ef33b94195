#pragma once
// The styles of the immediate-mode GUI: one per kind of control, the vertical scroll bar and
// its thumb (fixed widths, which scroll views drawn later use), and further styles found by
// name ("minibutton"). GUI::skin() is the current skin; Runtime::Reset makes it the default
// one again.

#include <string>
#include <vector>

#include "platform/engine/GUIStyle.h"

namespace Engine {

class GUISkin {
public:
    static constexpr float DefaultScrollbarWidth = 15;

    GUISkin();

    GUIStyle label;
    GUIStyle button;
    GUIStyle textArea;
    GUIStyle box;
    GUIStyle horizontalScrollbar;
    GUIStyle verticalScrollbar;
    GUIStyle verticalScrollbarThumb;
    std::vector<GUIStyle> customStyles;

    // The style of that name among the kinds and the custom styles; an unknown name gives
    // an empty style of that name (logged as a warning).
    GUIStyle GetStyle(const std::string& styleName) const;
};

class GUI {
public:
    static GUISkin& skin();
};

}  // namespace Engine
