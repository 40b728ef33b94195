/*
 * Turns a text into the runs it shows as; displayedText joins those same runs, so both follow the
 * rich-text switch.
 */
#include "platform/engine/ui/Text.h"

namespace Engine::UI {

std::vector<TextRun> Text::runs() const {
    if (_richText) return RichText::Parse(_text, _color, _fontSize);
    if (_text.empty()) return {};
    return {TextRun{_text, _color, _fontSize}};
}

std::string Text::displayedText() const {
    std::string shown;
    for (const TextRun& run : runs()) shown += run.text;
    return shown;
}

}  // namespace Engine::UI
