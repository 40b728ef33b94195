#pragma once
// A text of the rectangle-based UI, shown over its object's rect layout: its string, font
// size, colour and outline colour, and whether the string is read as rich text (RichText.h).
// No glyphs are made here; what would show is readable back as runs.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/ui/RichText.h"

namespace Engine::UI {

class Text final : public Behaviour {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }

    int fontSize() const { return _fontSize; }
    void SetFontSize(int value) { _fontSize = value; }
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    const Color& outlineColor() const { return _outlineColor; }
    void SetOutlineColor(const Color& value) { _outlineColor = value; }
    bool supportRichText() const { return _richText; }
    void SetSupportRichText(bool value) { _richText = value; }

    // The runs the text shows as: the rich-text runs of the string in the text's colour and
    // size, or, with rich text off, the whole string as one run (none for an empty string).
    std::vector<TextRun> runs() const;
    // The characters that show, without the markup.
    std::string displayedText() const;

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Text>();
        copy->_text = _text;
        copy->_fontSize = _fontSize;
        copy->_color = _color;
        copy->_outlineColor = _outlineColor;
        copy->_richText = _richText;
        return copy;
    }

private:
    std::string _text;
    int _fontSize = 14;
    Color _color = Color::black();
    Color _outlineColor = Color::black();
    bool _richText = true;
};

}  // namespace Engine::UI
