#include "platform/engine/ui/ContentSizeFitter.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/Utf16.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/ui/Text.h"

namespace Engine::UI {

namespace {

// The displayed lines' widths in code units, the longest, and the count of lines (0 for an
// empty text).
struct FitterLines {
    std::size_t longest = 0;
    std::size_t count = 0;
};

FitterLines FitterMeasure(const Text& text) {
    const std::string shown = text.displayedText();
    FitterLines lines;
    if (shown.empty()) return lines;
    std::string_view rest = shown;
    while (true) {
        const std::size_t end = rest.find('\n');
        lines.longest = std::max(lines.longest, Base::Utf16::Length(rest.substr(0, end)));
        ++lines.count;
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

float ContentSizeFitter::PreferredWidth(const Text& text) {
    return static_cast<float>(FitterMeasure(text).longest) * CharacterWidth * static_cast<float>(text.fontSize());
}

float ContentSizeFitter::PreferredHeight(const Text& text) {
    return static_cast<float>(FitterMeasure(text).count) * LineHeight * static_cast<float>(text.fontSize());
}

void ContentSizeFitter::SetLayoutHorizontal() {
    const Text* text = gameObject()->GetComponent<Text>();
    RectLayout* layout = gameObject()->GetComponent<RectLayout>();
    if (text == nullptr || layout == nullptr) return;
    layout->SetSizeDelta({PreferredWidth(*text), layout->sizeDelta().y});
}

void ContentSizeFitter::SetLayoutVertical() {
    const Text* text = gameObject()->GetComponent<Text>();
    RectLayout* layout = gameObject()->GetComponent<RectLayout>();
    if (text == nullptr || layout == nullptr) return;
    layout->SetSizeDelta({layout->sizeDelta().x, PreferredHeight(*text)});
}

}  // namespace Engine::UI
