/*
 * Translates a wildcard rule into regular expression text in one left-to-right pass; no anchors
 * are added, so matching a whole path depends on how the caller applies the result.
 */
#include "framework/util/internal/WildcardPattern.h"

namespace Framework::Internal {

std::string WildcardToRegex(std::string_view rule) {
    static constexpr std::string_view special = "\\^$.|?*+()[]{}";
    std::string pattern;
    pattern.reserve(rule.size() * 2);
    for (std::size_t i = 0; i < rule.size(); ++i) {
        const char c = rule[i];
        if (c == '*') {
            if (i + 1 < rule.size() && rule[i + 1] == '*') {
                pattern += ".*";
                ++i;
            } else {
                pattern += "[^/]*";
            }
        } else {
            if (special.find(c) != std::string_view::npos) pattern.push_back('\\');
            pattern.push_back(c);
        }
    }
    return pattern;
}

}  // namespace Framework::Internal
