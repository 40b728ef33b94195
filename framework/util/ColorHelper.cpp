/*
 * Parses colour texts, formats channels as hexadecimal and interpolates colours. MultipleLerp gets
 * two indices and a fraction from MathHelper and blends that pair through Lerp.
 */
#include "framework/util/ColorHelper.h"

#include <string>

#include "framework/util/MathHelper.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/engine/ColorUtility.h"

namespace Framework {

Engine::Color ColorHelper::ToColor(std::string_view text) {
    if (text.empty()) return Engine::Color::clear();
    std::string html;
    html.reserve(text.size() + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For "0xff0000" the '#' replaces the '0' and the extra step skips the 'x', giving
        // "#ff0000". An upper-case "0X" is copied unchanged.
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

std::string ColorHelper::IntToHexa(int r, int g, int b) {
    // Two digits are a minimum: 5 gives "05", 256 gives "100".
    return Base::FormatWith(Base::Culture::Invariant(), "{0:x2}{1:x2}{2:x2}", {r, g, b});
}

std::string ColorHelper::IntToHexa(int r, int g, int b, int a) {
    return Base::FormatWith(Base::Culture::Invariant(), "{0:x2}{1:x2}{2:x2}{3:x2}", {r, g, b, a});
}

Engine::Color ColorHelper::Lerp(const Engine::Color& a, const Engine::Color& b, float t) {
    // The engine call extrapolates outside 0 to 1, so the clamp has to happen here.
    return Engine::Color::LerpUnclamped(a, b, MathHelper::Clamp(t, 0.0f, 1.0f));
}

Engine::Color ColorHelper::MultipleLerp(std::span<const Engine::Color> array, float time) {
    // An empty array has no element to index below.
    if (array.empty()) return Engine::Color::black();
    const MathHelper::LerpStep step = MathHelper::MultipleLerpStep(static_cast<int>(array.size()), time);
    return Lerp(array[step.from], array[step.to], step.t);
}

}  // namespace Framework
