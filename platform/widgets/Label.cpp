/*
 * Measures and wraps a label's text by handing its settings to TextProcessor, and copies the
 * label.
 */
#include "platform/widgets/Label.h"

namespace Widgets {

Engine::Vector2 Label::printedSize() const {
    return TextProcessor::CalculatePrintedSize(_text, Metrics());
}

bool Label::Wrap(std::string& finalText) const {
    // The wrapped text goes to finalText and the label's own text stays unchanged; the overflow
    // setting plays no part here.
    return TextProcessor::WrapText(_text, Metrics(), width(), height(), _maxLineCount, finalText);
}

std::unique_ptr<Engine::Component> Label::Clone() const {
    auto copy = std::make_unique<Label>();
    CopyTo(*copy);
    // From here on the fields are Label's own. A field added to the class must be added here too,
    // or copies fall back to its default.
    copy->_text = _text;
    copy->_fontSize = _fontSize;
    copy->_fontStyle = _fontStyle;
    copy->_alignment = _alignment;
    copy->_overflow = _overflow;
    copy->_trueTypeFont = _trueTypeFont;
    copy->_bitmapFont = _bitmapFont;
    copy->_applyGradient = _applyGradient;
    copy->_gradientTop = _gradientTop;
    copy->_gradientBottom = _gradientBottom;
    copy->_effectStyle = _effectStyle;
    copy->_effectColor = _effectColor;
    copy->_effectDistance = _effectDistance;
    copy->_spacingX = _spacingX;
    copy->_spacingY = _spacingY;
    copy->_maxLineCount = _maxLineCount;
    copy->_encoding = _encoding;
    return copy;
}

}  // namespace Widgets
