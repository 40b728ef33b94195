/*
 * Gives a language's name by using its number as an index, so the names must keep the order of the
 * enum; a number outside the table, such as -1, comes back as digits.
 */
#include "framework/localization/Language.h"

#include <array>
#include <string_view>

namespace Framework::Localization {

std::string LanguageName(Language language) {
    static constexpr std::array<std::string_view, 17> names = {
        "ENGLISH", "FRENCH",  "GERMAN",     "ESPAGNOL",   "ITALIAN",    "BRAZIL",
        "RUSSIAN", "CHINESE", "KOREAN",     "JAPANESE",   "INDONESIAN", "THAI",
        "VIETNAMESE", "CHINESE_TRADITIONAL", "ARAB", "NETHERLANDS", "TURK"};
    const int n = static_cast<int>(language);
    if (n >= 0 && n < static_cast<int>(names.size())) return std::string(names[static_cast<std::size_t>(n)]);
    return std::to_string(n);
}

}  // namespace Framework::Localization
