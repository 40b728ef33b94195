/*
 * Builds a skin whose styles start out differing by name alone, apart from the width given to the
 * vertical scroll bar and its thumb, and finds styles by name. A lookup gives back a copy, so
 * changing the result leaves the skin as it was.
 */
#include "platform/engine/GUISkin.h"

#include "platform/engine/Debug.h"
#include "platform/engine/internal/GuiState.h"

namespace Engine {

namespace {

GUIStyle Named(std::string name, float fixedWidth = 0) {
    GUIStyle style;
    style.name = std::move(name);
    style.fixedWidth = fixedWidth;
    return style;
}

}  // namespace

GUISkin::GUISkin()
    : label(Named("label")),
      button(Named("button")),
      textArea(Named("textarea")),
      box(Named("box")),
      horizontalScrollbar(Named("horizontalscrollbar")),
      verticalScrollbar(Named("verticalscrollbar", DefaultScrollbarWidth)),
      verticalScrollbarThumb(Named("verticalscrollbarthumb", DefaultScrollbarWidth)),
      customStyles{Named("minibutton")} {}

GUIStyle GUISkin::GetStyle(const std::string& styleName) const {
    // The kinds are searched before the custom styles, so a custom style named "button" is not
    // found while the built-in one keeps that name.
    for (const GUIStyle* style : {&label, &button, &textArea, &box, &horizontalScrollbar, &verticalScrollbar,
                                  &verticalScrollbarThumb})
        if (style->name == styleName) return *style;
    for (const GUIStyle& style : customStyles)
        if (style.name == styleName) return style;
    Debug::LogWarning("Unable to find style '" + styleName + "' in skin");
    return Named(styleName);
}

GUISkin& GUI::skin() { return Internal::Gui().skin; }

}  // namespace Engine
