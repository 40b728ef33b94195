#include "apps/script/ScriptArgument.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace ScriptApp {

Framework::Any ScriptArgument(const std::string& word) {
    if (word == "true") return Framework::Any(true);
    if (word == "false") return Framework::Any(false);
    const char* begin = word.data();
    const char* end = begin + word.size();
    std::int32_t whole = 0;
    auto [wholeEnd, wholeError] = std::from_chars(begin, end, whole);
    if (!word.empty() && wholeError == std::errc() && wholeEnd == end) return Framework::Any(whole);
    const bool numeric = std::any_of(word.begin(), word.end(), [](unsigned char c) { return std::isdigit(c); }) &&
                         word.find_first_not_of("0123456789+-.eE") == std::string::npos;
    if (!numeric) return Framework::Any(word);
    float decimal = 0;
    auto [decimalEnd, decimalError] = std::from_chars(begin, end, decimal, std::chars_format::general);
    if (decimalError == std::errc() && decimalEnd == end) return Framework::Any(decimal);
    return Framework::Any(word);
}

}  // namespace ScriptApp
