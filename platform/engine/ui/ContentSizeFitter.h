#pragma once
// A fitter of a text box: laid out horizontally or vertically (SetLayoutHorizontal,
// SetLayoutVertical), it sets that size of its object's rect layout to the preferred size of
// the object's text. Nothing is measured from glyphs: a character is half the font size
// wide (UTF-16 code units of the longest line), a line 1.2 times the font size high, and an
// empty text is 0 by 0. Without a text or a rect layout it does nothing.

#include <memory>

#include "platform/engine/Component.h"

namespace Engine::UI {

class Text;

class ContentSizeFitter final : public Component {
public:
    static constexpr float CharacterWidth = 0.5f;
    static constexpr float LineHeight = 1.2f;

    void SetLayoutHorizontal();
    void SetLayoutVertical();

    static float PreferredWidth(const Text& text);
    static float PreferredHeight(const Text& text);

    std::unique_ptr<Component> Clone() const override { return std::make_unique<ContentSizeFitter>(); }
};

}  // namespace Engine::UI
