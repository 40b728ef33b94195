/*
 * Answers questions about language and country codes from fixed tables and from the platform's
 * culture table. A device language is an index into the culture codes, and its language and
 * country are cut out of that code by position. Display names come from the first five-character
 * culture that fits, whose name is then split at its brackets. The searches from a country to its
 * languages try the device languages' codes first and the platform's cultures second. Nothing is
 * kept between calls.
 */
#include "framework/localization/LanguageUtils.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/base/CultureTable.h"
#include "platform/base/Exception.h"

namespace Framework::Localization {

namespace {

// One code per device language, in the engine's order (Unknown last).
constexpr std::array<std::string_view, 43> kCultureCodes = {
    "af-ZA", "ar-SA", "es-ES", "be-BY", "bg-BG", "ca-ES", "zh-CN", "cs-CZ", "da-DK", "nl-NL", "en-US",
    "et-EE", "fo-FO", "fi-FI", "fr-FR", "de-DE", "el-GR", "he-IL", "hu-HU", "is-IS", "id-ID", "it-IT",
    "ja-JP", "ko-KR", "lv-LV", "lt-LT", "no-NO", "pl-PL", "pt-PT", "ro-RO", "ru-RU", "sr-RS", "sk-SK",
    "sl-SI", "es-ES", "sv-SE", "th-TH", "tr-TR", "uk-UA", "vi-VN", "zh-CN", "zh-CN", "en-US",
};
// Ties the table to the enum: a device language added without a code stops the build. Only the
// number of entries is checked, not their order.
static_assert(kCultureCodes.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// The size is written out, so change it together with the list: too many codes fail to compile,
// but too few leave empty entries at the end.
constexpr std::array<std::string_view, 184> kLanguagesISOCodes = {
    "aa", "ab", "ae", "af", "ak", "am", "an", "ar", "as", "av", "ay", "az", "ba", "be", "bg", "bh", "bi",
    "bm", "bn", "bo", "br", "bs", "ca", "ce", "ch", "co", "cr", "cs", "cu", "cv", "cy", "da", "de", "dv",
    "dz", "ee", "el", "en", "eo", "es", "et", "eu", "fa", "ff", "fi", "fj", "fo", "fr", "fy", "ga", "gd",
    "gl", "gn", "gu", "gv", "ha", "he", "hi", "ho", "hr", "ht", "hu", "hy", "hz", "ia", "id", "ie", "ig",
    "ii", "ik", "io", "is", "it", "iu", "ja", "jv", "ka", "kg", "ki", "kj", "kk", "kl", "km", "kn", "ko",
    "kr", "ks", "ku", "kv", "kw", "ky", "la", "lb", "lg", "li", "ln", "lo", "lt", "lu", "lv", "mg", "mh",
    "mi", "mk", "ml", "mn", "mr", "ms", "mt", "my", "na", "nb", "nd", "ne", "ng", "nl", "nn", "no", "nr",
    "nv", "ny", "oc", "oj", "om", "or", "os", "pa", "pi", "pl", "ps", "pt", "qu", "rm", "rn", "ro", "ru",
    "rw", "sa", "sc", "sd", "se", "sg", "si", "sk", "sl", "sm", "sn", "so", "sq", "sr", "ss", "st", "su",
    "sv", "sw", "ta", "te", "tg", "th", "ti", "tk", "tl", "tn", "to", "tr", "ts", "tt", "tw", "ty", "ug",
    "uk", "ur", "uz", "ve", "vi", "vo", "wa", "wo", "xh", "yi", "yo", "za", "zh", "zu",
};

constexpr std::array<std::string_view, 249> kCountryISOCodes = {
    "AD", "AE", "AF", "AG", "AI", "AL", "AM", "AO", "AQ", "AR", "AS", "AT", "AU", "AW", "AX", "AZ", "BA",
    "BB", "BD", "BE", "BF", "BG", "BH", "BI", "BJ", "BL", "BM", "BN", "BO", "BQ", "BR", "BS", "BT", "BV",
    "BW", "BY", "BZ", "CA", "CC", "CD", "CF", "CG", "CH", "CI", "CK", "CL", "CM", "CN", "CO", "CR", "CU",
    "CV", "CW", "CX", "CY", "CZ", "DE", "DJ", "DK", "DM", "DO", "DZ", "EC", "EE", "EG", "EH", "ER", "ES",
    "ET", "FI", "FJ", "FK", "FM", "FO", "FR", "GA", "GB", "GD", "GE", "GF", "GG", "GH", "GI", "GL", "GM",
    "GN", "GP", "GQ", "GR", "GS", "GT", "GU", "GW", "GY", "HK", "HM", "HN", "HR", "HT", "HU", "ID", "IE",
    "IL", "IM", "IN", "IO", "IQ", "IR", "IS", "IT", "JE", "JM", "JO", "JP", "KE", "KG", "KH", "KI", "KM",
    "KN", "KP", "KR", "KW", "KY", "KZ", "LA", "LB", "LC", "LI", "LK", "LR", "LS", "LT", "LU", "LV", "LY",
    "MA", "MC", "MD", "ME", "MF", "MG", "MH", "MK", "ML", "MM", "MN", "MO", "MP", "MQ", "MR", "MS", "MT",
    "MU", "MV", "MW", "MX", "MY", "MZ", "NA", "NC", "NE", "NF", "NG", "NI", "NL", "NO", "NP", "NR", "NU",
    "NZ", "OM", "PA", "PE", "PF", "PG", "PH", "PK", "PL", "PM", "PN", "PR", "PS", "PT", "PW", "PY", "QA",
    "RE", "RO", "RS", "RU", "RW", "SA", "SB", "SC", "SD", "SE", "SG", "SH", "SI", "SJ", "SK", "SL", "SM",
    "SN", "SO", "SR", "SS", "ST", "SV", "SX", "SY", "SZ", "TC", "TD", "TF", "TG", "TH", "TJ", "TK", "TL",
    "TM", "TN", "TO", "TR", "TT", "TV", "TW", "TZ", "UA", "UG", "UM", "US", "UY", "UZ", "VA", "VC", "VE",
    "VG", "VI", "VN", "VU", "WF", "WS", "YE", "YT", "ZA", "ZM", "ZW",
};

// Keeps the order of first appearance, which a set would lose; the search is linear.
void AddOnceTo(std::vector<std::string>& list, std::string_view value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.emplace_back(value);
}

// The country part of a culture code (characters 4 and 5), or empty when it is shorter.
std::string_view CultureCodeCountry(std::string_view code) { return code.size() >= 5 ? code.substr(3, 2) : std::string_view(); }

// The language codes of the specific cultures of 5 characters with a "-" whose country part is
// the country, in the platform's order.
std::vector<std::string> CountryCultureLanguages(std::string_view country) {
    // A language is listed once per matching culture, so it can repeat; callers that need each one
    // once must drop the duplicates.
    std::vector<std::string> found;
    for (const Base::CultureRecord& c : Base::CultureTable::SpecificCultures())
        if (c.name.size() == 5 && c.name.find('-') != std::string_view::npos && c.name.substr(3, 2) == country)
            found.emplace_back(c.twoLetterISOLanguageName);
    return found;
}

// Cuts the first bracketed part out of a culture's name and trims the blanks: "French (France)"
// becomes "French " and then "French". A name without brackets is only trimmed.
std::string TrimmedLanguageName(std::string_view name) {
    std::string text(name);
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        const std::string part = text.substr(open, close - open + 1);
        // The part holds at least its two brackets, so each erase shortens the text and the loop
        // ends. The search goes on from the place of the last cut.
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    }
    const std::size_t first = text.find_first_not_of(' ');
    // A text of blanks alone has to leave here, since substr throws on a start of npos.
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The counterpart of TrimmedLanguageName: "French (France)" has its brackets at 7 and 14, so the 6
// characters from 8 on, "France", are returned. Missing or reversed brackets give the empty text.
std::string CountryPart(std::string_view name) {
    const std::size_t open = name.find('(');
    const std::size_t close = name.find(')');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    return std::string(name.substr(open + 1, close - open - 1));
}

// Takes the first match in the platform's order. The length test passes over names with a script
// part, such as "zh-Hans-CN". The comparison is case-sensitive, so the code must be in small
// letters.
const Base::CultureRecord* LanguageCulture(std::string_view languageCode) {
    for (const Base::CultureRecord& c : Base::CultureTable::SpecificCultures())
        if (c.name.size() == 5 && c.name.starts_with(languageCode)) return &c;
    return nullptr;
}

// For a country with several languages the platform's order decides which culture is found, and
// with it the language of the native country name.
const Base::CultureRecord* CountryCulture(std::string_view countryCode) {
    for (const Base::CultureRecord& c : Base::CultureTable::SpecificCultures())
        if (c.name.size() == 5 && c.name.ends_with(countryCode)) return &c;
    return nullptr;
}

}  // namespace

std::span<const std::string_view> LanguageUtils::GetAllLanguages() { return kLanguagesISOCodes; }

std::span<const std::string_view> LanguageUtils::GetAllCountries() { return kCountryISOCodes; }

std::vector<std::string> LanguageUtils::GetLocalLanguages() {
    std::vector<std::string> codes;
    // Cultures without a name are left out, and cultures that share a language add its code once.
    for (const Base::CultureRecord& c : Base::CultureTable::AllCultures())
        if (!c.name.empty()) AddOnceTo(codes, c.twoLetterISOLanguageName);
    return codes;
}

std::vector<std::string> LanguageUtils::GetLocalCountries() {
    std::vector<std::string> countries;
    for (const Base::CultureRecord& c : Base::CultureTable::AllCultures()) {
        // Names without a dash carry a language alone and are passed over; otherwise everything
        // after the first dash is taken, whatever its length.
        const std::size_t dash = c.name.find('-');
        if (dash != std::string_view::npos) AddOnceTo(countries, c.name.substr(dash + 1));
    }
    return countries;
}

// One entry per device language in the order of the enum, so an entry's position is the language's
// number. Repeats are kept for that reason: "es" and "en" occur twice, "zh" three times.
std::vector<std::string> LanguageUtils::GetEngineLanguages() {
    std::vector<std::string> codes;
    for (std::string_view code : kCultureCodes) codes.emplace_back(code.substr(0, 2));
    return codes;
}

std::vector<std::string> LanguageUtils::GetEngineCountries() {
    std::vector<std::string> codes;
    for (std::string_view code : kCultureCodes) codes.emplace_back(CultureCodeCountry(code));
    return codes;
}

std::string LanguageUtils::ToCultureCode(SystemLanguage language) {
    // A negative number turns into a huge unsigned one, so the single comparison below catches
    // both ends. Such values get the last code, "en-US", the same as Unknown.
    const auto index = static_cast<std::size_t>(language);
    return std::string(index < kCultureCodes.size() ? kCultureCodes[index] : kCultureCodes.back());
}

Base::Culture LanguageUtils::ToCultureInfo(SystemLanguage language) {
    const std::string code = ToCultureCode(language);
    if (std::optional<Base::Culture> culture = Base::CultureTable::GetCulture(code)) return *culture;
    // A code the platform does not know still gives a usable culture, which keeps the code as its
    // name and takes the invariant number and date formats.
    return Base::Culture(code, Base::Culture::Invariant().Numbers(), Base::Culture::Invariant().Dates());
}

std::string LanguageUtils::ToLanguageIsoCode2Letters(SystemLanguage language) { return ToCultureCode(language).substr(0, 2); }

std::string LanguageUtils::ToCountryIsoCode2Letters(SystemLanguage language) {
    const std::string code = ToCultureCode(language);
    // The codes in the table all have five characters, so this only comes into play when a shorter
    // one is added. CultureCodeCountry answers the same case with an empty text instead.
    if (code.size() < 5) throw Base::ArgumentOutOfRangeException("language", "The culture code '" + code + "' has no country part.");
    return code.substr(3, 2);
}

std::string LanguageUtils::GetEnglishLanguageName(std::string_view languageCode) {
    const Base::CultureRecord* c = LanguageCulture(languageCode);
    return c ? TrimmedLanguageName(c->englishName) : std::string();
}

std::string LanguageUtils::GetNativeLanguageName(std::string_view languageCode) {
    const Base::CultureRecord* c = LanguageCulture(languageCode);
    return c ? TrimmedLanguageName(c->nativeName) : std::string();
}

std::string LanguageUtils::GetEnglishCountryName(std::string_view countryCode) {
    const Base::CultureRecord* c = CountryCulture(countryCode);
    return c ? CountryPart(c->englishName) : std::string();
}

std::string LanguageUtils::GetNativeCountryName(std::string_view countryCode) {
    const Base::CultureRecord* c = CountryCulture(countryCode);
    return c ? CountryPart(c->nativeName) : std::string();
}

// The first device language of the country wins: "ES" meets "es-ES" before "ca-ES" and gives "es".
// Country codes are compared in capitals, so "es" finds nothing in either source and ends at "en".
std::string LanguageUtils::GetBestMatchingLanguageFromCountry(std::string_view countryCode) {
    for (std::string_view code : kCultureCodes)
        if (CultureCodeCountry(code) == countryCode) return std::string(code.substr(0, 2));
    const std::vector<std::string> found = CountryCultureLanguages(countryCode);
    if (found.empty()) return "en";
    // Among several platform languages, one whose code equals the country's is preferred, as "hr"
    // is for "HR"; without one, the platform's first is taken.
    for (const std::string& language : found)
        if (Base::Culture::Invariant().ToUpper(language) == countryCode) return language;
    return found.front();
}

// Device languages come first, then what the platform adds, each language once: "ES" starts with
// "es" and "ca", and the second "es-ES" is dropped. An unknown country gives an empty list, not
// the "en" of the best match.
std::vector<std::string> LanguageUtils::GetAssociatedLanguagesFromCountry(std::string_view countryCode) {
    std::vector<std::string> languages;
    for (std::string_view code : kCultureCodes)
        if (CultureCodeCountry(code) == countryCode) AddOnceTo(languages, code.substr(0, 2));
    for (const std::string& language : CountryCultureLanguages(countryCode)) AddOnceTo(languages, language);
    return languages;
}

}  // namespace Framework::Localization
