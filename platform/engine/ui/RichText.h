#pragma once
// The markup of the UI's rich texts. A text shows as runs of characters, each in one colour
// and size. The tags:
//   <color=V> ... </color>   V is an HTML colour ("#RRGGBB", "#RRGGBBAA", the short forms) or
//                            one of the names red, green, blue, white, black, yellow, cyan,
//                            magenta, grey, gray, orange, clear;
//   <size=N> ... </size>     N is a size in points (digits only, above 0);
//   <noparse> ... </noparse> everything between shows as it is written.
// Opening tags nest; a closing tag ends the innermost tag of its kind. Anything that is not one
// of these tags (an unknown name, a bad value, a closing tag with nothing open) shows as it is
// written, and a tag left open runs to the end of the text.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace Engine::UI {

struct TextRun {
    std::string text;
    Color color;
    int size = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

class RichText {
public:
    // The runs the text shows as, starting in the base colour and size; neighbouring characters
    // of the same colour and size share a run, and no run is empty.
    static std::vector<TextRun> Parse(std::string_view text, const Color& baseColor, int baseSize);
    // A text that shows exactly as `plain` reads, whatever tags it holds (for names and other
    // texts typed by players); a text without '<' comes back as it is.
    static std::string Escape(std::string_view plain);
};

}  // namespace Engine::UI
