#pragma once
// The languages of the text tables, by their numbers in the language table. The GD
// language (-1, the designers' texts) is the fallback of every lookup; see
// LocalizationManager::Language_GD.

#include <string>

namespace Framework::Localization {

enum class Language : int {
    ENGLISH = 0,
    FRENCH = 1,
    GERMAN = 2,
    ESPAGNOL = 3,
    ITALIAN = 4,
    BRAZIL = 5,
    RUSSIAN = 6,
    CHINESE = 7,
    KOREAN = 8,
    JAPANESE = 9,
    INDONESIAN = 10,
    THAI = 11,
    VIETNAMESE = 12,
    CHINESE_TRADITIONAL = 13,
    ARAB = 14,
    NETHERLANDS = 15,
    TURK = 16,
};

// The name of the value ("FRENCH"); its number for a value without a name.
std::string LanguageName(Language language);

}  // namespace Framework::Localization
