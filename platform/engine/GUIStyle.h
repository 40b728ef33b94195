#pragma once
// The look of an immediate-mode GUI control: the skin's style name ("button", "label") and
// its font size (0: the skin's default). Nothing is drawn headless; the style is kept so that
// callers and tests can read it.

#include <string>

namespace Engine {

struct GUIStyle {
    std::string name;
    int fontSize = 0;
    bool operator==(const GUIStyle&) const = default;
};

}  // namespace Engine
