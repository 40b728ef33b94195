/*
 * Shortens and rewrites qualified type names in one pass over the text, without checking that the
 * name is well formed.
 */
#include "core/internal/TypeName.h"

namespace Framework::Internal {

std::string ShortTypeName(std::string_view qualified) {
    // Brackets raise the depth and only a "::" at depth 0 moves `start`, so
    // "Game::Box<Game::Item>" ends with start 6 and gives "Box<Game::Item>".
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<' || c == '(') ++depth;
        if (c == '>' || c == ')') --depth;
        if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') start = i + 2;
    }
    return std::string(qualified.substr(start));
}

std::string DottedTypeName(std::string_view qualified) {
    std::string out;
    out.reserve(qualified.size());
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            out += '.';
            // Skips the second colon, so the pair yields one dot.
            ++i;
        } else if (qualified[i] == '+') {
            out += '.';
        } else {
            out += qualified[i];
        }
    }
    return out;
}

}  // namespace Framework::Internal
