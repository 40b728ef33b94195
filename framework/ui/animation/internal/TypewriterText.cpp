/*
 * String helpers for UTF-16 text with tags in square brackets: one removes blanks beside certain
 * tags, one cuts text into words, one strips the tags. They are independent of each other and keep
 * no state.
 */
#include "framework/ui/animation/internal/TypewriterText.h"

#include <algorithm>

namespace Framework::UI::Internal {

namespace {

// Blank, line breaks and the kit's punctuation separators, Western and East Asian.
bool IsSeparator(char16_t c) {
    static constexpr char16_t separators[] = {u' ',      u'\n',     u'\r', u',', u'\uFF0C', u';', u'\uFF1B',
                                              u':',      u'!',      u'\uFF01', u'?', u'\uFF1F', u'.', u'\u2026',
                                              u'\u3002'};
    return std::find(std::begin(separators), std::end(separators), c) != std::end(separators);
}

}  // namespace

std::u16string TidyTagSpaces(std::u16string text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find(u'[', pos);
        const std::size_t close = text.find(u']', pos);
        if (open == std::u16string::npos || close == std::u16string::npos) break;
        std::size_t end = close;
        if (close > open) {
            const std::size_t inner = close - open - 1;
            // For "a [-]b" the blank at 1 goes, giving "a[-]b"; `end` moves from 4 to 3 to stay on
            // the bracket.
            if (inner == 1 && text[open + 1] == u'-') {
                std::size_t first = open;
                while (first > 0 && text[first - 1] == u' ') --first;
                text.erase(first, open - first);
                end = close - (open - first);
            } else if (inner == 6) {
                // Only the length of six is tested, not the characters: "[abcdef]  x" becomes
                // "[abcdef]x".
                std::size_t last = close + 1;
                while (last < text.size() && text[last] == u' ') ++last;
                text.erase(close + 1, last - close - 1);
            }
        }
        pos = end + 1;
    }
    return text;
}

std::vector<std::u16string> SplitWords(std::u16string_view text) {
    std::vector<std::u16string> words;
    std::size_t start = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const bool last = i + 1 == text.size();
        // Cuts after the last separator of a run, so "Hi, you" gives "Hi, " and "you", and the
        // pieces joined restore the text. Testing `last` first keeps text[i + 1] in range.
        if (last || (IsSeparator(text[i]) && !IsSeparator(text[i + 1]))) {
            words.emplace_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size()) words.emplace_back(text.substr(start));  // a one-character text
    return words;
}

std::u16string WithoutTags(std::u16string text) {
    for (;;) {
        const std::size_t open = text.find(u'[');
        if (open == std::u16string::npos) break;
        // Searching from `open` leaves an earlier stray bracket alone: "a]b[c]d" becomes "a]bd".
        // An unclosed tag stays.
        const std::size_t close = text.find(u']', open);
        if (close == std::u16string::npos) break;
        text.erase(open, close - open + 1);
    }
    return text;
}

}  // namespace Framework::UI::Internal
