#pragma once
// Culture codes of the device languages ("fr-FR": language, "-", country), the ISO code
// lists, and language and country names and look-ups over the platform's cultures
// (Base::CultureTable).
//
//   LanguageUtils::ToCountryIsoCode2Letters(SystemLanguage::French);   // "FR"
//   LanguageUtils::GetEnglishLanguageName("fr");                       // "French"
//   LanguageUtils::GetBestMatchingLanguageFromCountry("CH");           // "de"
//
// Codes compare exactly: country codes in upper case, language codes in lower case. Nothing
// here fails on an unknown code: the answer is the empty text, "en" or an empty list.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/localization/SystemLanguage.h"
#include "platform/base/Culture.h"

namespace Framework::Localization {

class LanguageUtils {
public:
    // The 184 two-letter language codes (ISO 639-1), lower case, alphabetical.
    static std::span<const std::string_view> GetAllLanguages();
    // The 249 two-letter country codes (ISO 3166-1), upper case, alphabetical.
    static std::span<const std::string_view> GetAllCountries();
    // The language codes of every platform culture with a name, each once.
    static std::vector<std::string> GetLocalLanguages();
    // For every platform culture whose name holds "-", the rest after the first "-"
    // ("zh-Hans-CN" gives "Hans-CN"), each once.
    static std::vector<std::string> GetLocalCountries();
    // The language part of each device language's culture code, in the engine's order,
    // repeats kept (43 codes).
    static std::vector<std::string> GetEngineLanguages();
    // The same with the country parts.
    static std::vector<std::string> GetEngineCountries();

    // The culture code of the device language; "en-US" for one without its own. Chinese
    // traditional shares "zh-CN" with Chinese, Basque shares "es-ES" with Spanish.
    static std::string ToCultureCode(SystemLanguage language);
    // The platform culture of the code.
    static Base::Culture ToCultureInfo(SystemLanguage language);
    // The language part of the culture code (its first two characters: "fr").
    static std::string ToLanguageIsoCode2Letters(SystemLanguage language);
    // The country part of the culture code (its characters 4 and 5: "FR" for French).
    // Throws ArgumentOutOfRangeException when the code is shorter.
    static std::string ToCountryIsoCode2Letters(SystemLanguage language);

    // The name of the language of the first specific culture of 5 characters starting with
    // the code, its parenthesised part removed ("French"); the empty text when none.
    static std::string GetEnglishLanguageName(std::string_view languageCode);
    static std::string GetNativeLanguageName(std::string_view languageCode);
    // The parenthesised part of the first specific culture of 5 characters ending with the
    // code ("France"); the empty text when none.
    static std::string GetEnglishCountryName(std::string_view countryCode);
    static std::string GetNativeCountryName(std::string_view countryCode);

    // The language of the first device language whose culture code has the country; else,
    // among the specific cultures of the country, the one whose language code is the country's
    // own in lower case, or the first; "en" when no culture has the country.
    static std::string GetBestMatchingLanguageFromCountry(std::string_view countryCode);
    // The languages of the country: those of the device languages' culture codes, then those
    // of the specific cultures, each once, in the order of first appearance.
    static std::vector<std::string> GetAssociatedLanguagesFromCountry(std::string_view countryCode);
};

}  // namespace Framework::Localization
