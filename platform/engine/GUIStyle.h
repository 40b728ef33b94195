#pragma once
// A look of the immediate-mode GUI's controls: its font size (0: the skin's font size), the
// text colour and background of its normal state, and fixed sizes (0: sized by the layout).
// Styles are values: a copy is a new style that changes apart from the one it came from.
//
//   Engine::GUIStyle big = Engine::GUI::skin().label;
//   big.fontSize = 30;
//   Engine::GUILayout::Label("Title", big);

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"

namespace Engine {

struct GUIStyleState {
    Handle<Texture2D> background;
    Color textColor = Color(0.9f, 0.9f, 0.9f, 1);
};

struct GUIStyle {
    std::string name;
    int fontSize = 0;
    GUIStyleState normal;
    float fixedWidth = 0;
    float fixedHeight = 0;
};

// The content of a control: its text.
struct GUIContent {
    std::string text;
    GUIContent() = default;
    GUIContent(std::string text) : text(std::move(text)) {}  // NOLINT: a text is a content
    GUIContent(const char* text) : text(text) {}             // NOLINT
};

}  // namespace Engine
