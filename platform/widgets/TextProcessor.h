#pragma once
// The kit's text layout with fixed metrics of our own, so that sizes are exact in tests:
//   - every character (one UTF-8 code point) advances by half the font size plus the
//     character spacing; the last character of a line adds no spacing after it;
//   - a line is the font size high, and lines are the line spacing apart;
//   - with markup on, a colour mark "[RRGGBB]" (six hexadecimal digits) and the end mark
//     "[-]" take no width and stay in the text as they are.
// Lines break at "\n"; wrapping breaks at the last space that fits (the space is dropped),
// or inside a word that alone is wider than the width.

#include <string>
#include <string_view>

#include "platform/engine/Vector2.h"

namespace Widgets {

struct TextMetrics {
    int fontSize = 16;
    int spacingX = 0;
    int spacingY = 0;
    bool encoding = true;  // markup takes no width
};

class TextProcessor {
public:
    // The width and height the text takes on its lines as they are (no wrapping); (0, 0)
    // for an empty text.
    static Engine::Vector2 CalculatePrintedSize(std::string_view text, const TextMetrics& metrics);
    // Wraps the text into `width` x `height` with at most maxLines lines (0: no limit).
    // `finalText` gets the lines that fit, joined by "\n"; the answer is false when some of
    // the text did not fit. A width or height of 0 or less fits nothing but an empty text.
    static bool WrapText(std::string_view text, const TextMetrics& metrics, int width, int height, int maxLines,
                         std::string& finalText);
    // The length of the mark at the start of `text` (8 for a colour mark, 3 for the end
    // mark), 0 when it starts with none.
    static std::size_t MarkupLength(std::string_view text);
};

}  // namespace Widgets
