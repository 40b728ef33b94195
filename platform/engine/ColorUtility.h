#pragma once
// Colour texts: the HTML hexadecimal forms "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA"
// (digits in either case; a short form doubles each digit, "#F80" is "#FF8800"; alpha is
// opaque when not given).

#include <string>
#include <string_view>

#include "platform/engine/Color.h"

namespace Engine {

class ColorUtility {
public:
    // True and the colour for a text of one of the forms above; false (and `color` left as
    // it was) for any other text.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Six upper-case hexadecimal digits for red, green and blue (each channel as Color32
    // rounds it), without "#"; alpha is dropped: (1, 0.5, 0) is "FF8000".
    static std::string ToHtmlStringRGB(const Color& color);
};

}  // namespace Engine
