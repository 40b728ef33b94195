#pragma once
// A label widget: a text drawn in its rectangle with the widget's colour, from a true-type
// font (an engine font asset) or a bitmap font (a component of an object template; it wins
// when both are set). The text may carry colour markup, "[RRGGBB]" to start a colour and
// "[-]" to end it, when the widget's encoding is on (the default). Nothing is drawn: the
// settings are kept for their callers to be checked, and the printed size and the wrapped
// text come from the kit's text processor with its fixed metrics (TextProcessor.h).
//
// A copy (made when a template is instantiated) keeps every setting and the same fonts.

#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Font.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector2.h"
#include "platform/widgets/BitmapFont.h"
#include "platform/widgets/KitSettings.h"
#include "platform/widgets/TextProcessor.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class Label final : public Widget {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }

    // Never below 1.
    int fontSize() const { return _fontSize; }
    void SetFontSize(int value) { _fontSize = value < 1 ? 1 : value; }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle value) { _fontStyle = value; }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment value) { _alignment = value; }
    LabelOverflow overflowMethod() const { return _overflow; }
    void SetOverflowMethod(LabelOverflow value) { _overflow = value; }

    // Fonts: nullptr for none (also once the font is destroyed).
    Engine::Font* trueTypeFont() const { return _trueTypeFont.Get(); }
    void SetTrueTypeFont(Engine::Font* value) { _trueTypeFont = Engine::MakeHandle(value); }
    BitmapFont* bitmapFont() const { return _bitmapFont.Get(); }
    void SetBitmapFont(BitmapFont* value) { _bitmapFont = Engine::MakeHandle(value); }

    bool applyGradient() const { return _applyGradient; }
    void SetApplyGradient(bool value) { _applyGradient = value; }
    const Engine::Color& gradientTop() const { return _gradientTop; }
    void SetGradientTop(const Engine::Color& value) { _gradientTop = value; }
    const Engine::Color& gradientBottom() const { return _gradientBottom; }
    void SetGradientBottom(const Engine::Color& value) { _gradientBottom = value; }

    // The effect drawn under the text, its colour and its offset in pixels.
    LabelEffect effectStyle() const { return _effectStyle; }
    void SetEffectStyle(LabelEffect value) { _effectStyle = value; }
    const Engine::Color& effectColor() const { return _effectColor; }
    void SetEffectColor(const Engine::Color& value) { _effectColor = value; }
    const Engine::Vector2& effectDistance() const { return _effectDistance; }
    void SetEffectDistance(const Engine::Vector2& value) { _effectDistance = value; }

    int spacingX() const { return _spacingX; }
    void SetSpacingX(int value) { _spacingX = value; }
    int spacingY() const { return _spacingY; }
    void SetSpacingY(int value) { _spacingY = value; }
    // 0: no limit.
    int maxLineCount() const { return _maxLineCount; }
    void SetMaxLineCount(int value) { _maxLineCount = value < 0 ? 0 : value; }
    // A label that is not multi-line keeps to one line (as a maximum of one).
    bool multiLine() const { return _maxLineCount != 1; }
    void SetMultiLine(bool value) { _maxLineCount = value ? 0 : 1; }
    bool supportEncoding() const { return _encoding; }
    void SetSupportEncoding(bool value) { _encoding = value; }

    // The size of the text on its own lines (no wrapping), and the text wrapped into the
    // rectangle within the line limit, with whether it all fits.
    Engine::Vector2 printedSize() const;
    bool Wrap(std::string& finalText) const;

    std::unique_ptr<Engine::Component> Clone() const override;

private:
    TextMetrics Metrics() const { return {_fontSize, _spacingX, _spacingY, _encoding}; }

    std::string _text;
    int _fontSize = 16;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAlignment _alignment = TextAlignment::Automatic;
    LabelOverflow _overflow = LabelOverflow::ShrinkContent;
    Engine::Handle<Engine::Font> _trueTypeFont;
    Engine::Handle<BitmapFont> _bitmapFont;
    bool _applyGradient = false;
    Engine::Color _gradientTop = Engine::Color::white();
    Engine::Color _gradientBottom = {0.7f, 0.7f, 0.7f, 1};
    LabelEffect _effectStyle = LabelEffect::None;
    Engine::Color _effectColor = Engine::Color::black();
    Engine::Vector2 _effectDistance = {1, 1};
    int _spacingX = 0;
    int _spacingY = 0;
    int _maxLineCount = 0;
    bool _encoding = true;
};

}  // namespace Widgets
