/*
 * Changes letter case byte by byte with plain range tests, so the result does not depend on the C
 * locale; the string functions work on a copy and keep its length.
 */
#include "sim/systems/bots/InvariantCase.h"

#include <algorithm>

namespace Match::InvariantCase {

char ToLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char ToUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string Lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), ToLower);
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), ToUpper);
    return result;
}

std::string Title(std::string_view text) {
    std::string result(text);
    bool wordStart = true;
    for (char& c : result) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Bytes of UTF-8 sequences count as separators too, so an ASCII letter right after one
        // starts a new word.
        if (!letterOrDigit) {
            wordStart = true;
            continue;
        }
        // A digit also uses up the word start: "3d-PRINT" becomes "3d-Print", with the d left
        // small.
        c = wordStart ? ToUpper(c) : ToLower(c);
        wordStart = false;
    }
    return result;
}

std::string Camel(std::string_view text) {
    std::string result(text);
    if (result.size() >= 2) result[0] = ToLower(result[0]);
    return result;
}

}  // namespace Match::InvariantCase
