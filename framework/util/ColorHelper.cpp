#include "framework/util/ColorHelper.h"

#include <string>

#include "platform/engine/ColorUtility.h"

namespace Framework {

Engine::Color ColorHelper::ToColor(std::string_view text) {
    if (text.empty()) return Engine::Color::clear();
    std::string html;
    html.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '0' && i + 1 < text.size() && text[i + 1] == 'x') {
            html += '#';
            ++i;
        } else {
            html += text[i];
        }
    }
    if (!html.empty() && html.front() != '#') html.insert(html.begin(), '#');
    Engine::Color color;
    return Engine::ColorUtility::TryParseHtmlString(html, color) ? color : Engine::Color::white();
}

}  // namespace Framework
