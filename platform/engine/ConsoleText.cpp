#include "platform/engine/ConsoleText.h"

#include <cmath>

#include "platform/engine/ui/RichText.h"

namespace Engine {
namespace {

// The colour characters start in: no tag can give it (tags give channels from 0 to 1).
constexpr Color kConsoleNoColour{-1, -1, -1, -1};

bool ConsoleKeepsWholeText(LogType level, bool verbose) {
    return verbose || level == LogType::Error || level == LogType::Assert || level == LogType::Exception;
}

int ConsoleCubeStep(float channel) {
    const float clamped = channel < 0 ? 0 : channel > 1 ? 1 : channel;
    return static_cast<int>(std::lround(clamped * 5));
}

// The escape of the colour of the terminal's 6x6x6 colour cube nearest to it; "" for the
// terminal's own colour.
std::string ConsoleColourEscape(const Color& c) {
    if (c == kConsoleNoColour || c.a <= 0 || (c.r >= 1 && c.g >= 1 && c.b >= 1)) return {};
    const int index = 16 + 36 * ConsoleCubeStep(c.r) + 6 * ConsoleCubeStep(c.g) + ConsoleCubeStep(c.b);
    return "\x1b[38;5;" + std::to_string(index) + "m";
}

}  // namespace

std::string ConsoleText::Shown(LogType level, std::string_view text, bool verbose) {
    if (!ConsoleKeepsWholeText(level, verbose)) return OneLine(text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return std::string(text);
}

std::string ConsoleText::OneLine(std::string_view text) {
    while (!text.empty() && (text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
    if (const std::size_t blank = text.find("\n\n"); blank != std::string_view::npos) text = text.substr(0, blank);
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        if (c == '\n' || c == '\r') {
            if (!line.empty() && line.back() != ' ') line += ' ';
        } else {
            line += c;
        }
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string ConsoleText::WithColours(std::string_view text, bool terminal) {
    if (text.find('<') == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (const UI::TextRun& run : UI::RichText::Parse(text, kConsoleNoColour, 0)) {
        const std::string escape = terminal ? ConsoleColourEscape(run.color) : std::string();
        if (escape.empty()) {
            out += run.text;
        } else {
            out += escape;
            out += run.text;
            out += "\x1b[39m";
        }
    }
    return out;
}

}  // namespace Engine
