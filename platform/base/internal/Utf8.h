#pragma once
// UTF-8 decoding and encoding of single code points, shared by the text helpers of this
// library. Malformed input decodes to U+FFFD and consumes one byte, so every byte of a text
// is accounted for exactly once.

#include <cstddef>
#include <string>
#include <string_view>

namespace Base::Utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at byte `i` of `s` (i < s.size()) into `cp`; returns
// the number of bytes it takes (1 to 4). Overlong forms, surrogates and values past
// U+10FFFF are malformed.
std::size_t Decode(std::string_view s, std::size_t i, char32_t& cp);

// Calls `visit(cp, bytes, malformed)` for each code point of `text` in order: `bytes` are
// the code point's own bytes; a malformed byte comes alone, as U+FFFD with `malformed` set.
template <class Visit>
void ForEach(std::string_view text, Visit&& visit) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t cp;
        const std::size_t n = Decode(text, i, cp);
        visit(cp, text.substr(i, n), cp == kReplacement && n == 1);
        i += n;
    }
}

// Appends the UTF-8 form of `cp` (surrogates and values past U+10FFFF become U+FFFD).
void Append(std::string& out, char32_t cp);

}  // namespace Base::Utf8
