#include "platform/base/CultureTable.h"

#include <array>

namespace Base {

namespace {

// Ordered by name; neutral cultures are flagged. Chinese native names use the full-width
// brackets the platform writes for them.
constexpr CultureRecord kCultureRows[] = {
    {"", "Invariant Language (Invariant Country)", "Invariant Language (Invariant Country)", "iv", true},
    {"af", "Afrikaans", "Afrikaans", "af", true},
    {"af-ZA", "Afrikaans (South Africa)", "Afrikaans (Suid-Afrika)", "af"},
    {"ar", "Arabic", "العربية", "ar", true},
    {"ar-SA", "Arabic (Saudi Arabia)", "العربية (المملكة العربية السعودية)", "ar"},
    {"be", "Belarusian", "беларуская", "be", true},
    {"be-BY", "Belarusian (Belarus)", "беларуская (Беларусь)", "be"},
    {"bg", "Bulgarian", "български", "bg", true},
    {"bg-BG", "Bulgarian (Bulgaria)", "български (България)", "bg"},
    {"ca", "Catalan", "català", "ca", true},
    {"ca-ES", "Catalan (Spain)", "català (Espanya)", "ca"},
    {"cs", "Czech", "čeština", "cs", true},
    {"cs-CZ", "Czech (Czechia)", "čeština (Česko)", "cs"},
    {"da", "Danish", "dansk", "da", true},
    {"da-DK", "Danish (Denmark)", "dansk (Danmark)", "da"},
    {"de", "German", "Deutsch", "de", true},
    {"de-CH", "German (Switzerland)", "Deutsch (Schweiz)", "de"},
    {"de-DE", "German (Germany)", "Deutsch (Deutschland)", "de"},
    {"el", "Greek", "Ελληνικά", "el", true},
    {"el-GR", "Greek (Greece)", "Ελληνικά (Ελλάδα)", "el"},
    {"en", "English", "English", "en", true},
    {"en-CA", "English (Canada)", "English (Canada)", "en"},
    {"en-GB", "English (United Kingdom)", "English (United Kingdom)", "en"},
    {"en-MT", "English (Malta)", "English (Malta)", "en"},
    {"en-US", "English (United States)", "English (United States)", "en"},
    {"es", "Spanish", "español", "es", true},
    {"es-ES", "Spanish (Spain)", "español (España)", "es"},
    {"et", "Estonian", "eesti", "et", true},
    {"et-EE", "Estonian (Estonia)", "eesti (Eesti)", "et"},
    {"eu", "Basque", "euskara", "eu", true},
    {"eu-ES", "Basque (Spain)", "euskara (Espainia)", "eu"},
    {"fi", "Finnish", "suomi", "fi", true},
    {"fi-FI", "Finnish (Finland)", "suomi (Suomi)", "fi"},
    {"fo", "Faroese", "føroyskt", "fo", true},
    {"fo-FO", "Faroese (Faroe Islands)", "føroyskt (Føroyar)", "fo"},
    {"fr", "French", "français", "fr", true},
    {"fr-BE", "French (Belgium)", "français (Belgique)", "fr"},
    {"fr-CA", "French (Canada)", "français (Canada)", "fr"},
    {"fr-CH", "French (Switzerland)", "français (Suisse)", "fr"},
    {"fr-FR", "French (France)", "français (France)", "fr"},
    {"gl", "Galician", "galego", "gl", true},
    {"gl-ES", "Galician (Spain)", "galego (España)", "gl"},
    {"he", "Hebrew", "עברית", "he", true},
    {"he-IL", "Hebrew (Israel)", "עברית (ישראל)", "he"},
    {"hu", "Hungarian", "magyar", "hu", true},
    {"hu-HU", "Hungarian (Hungary)", "magyar (Magyarország)", "hu"},
    {"id", "Indonesian", "Indonesia", "id", true},
    {"id-ID", "Indonesian (Indonesia)", "Indonesia (Indonesia)", "id"},
    {"is", "Icelandic", "íslenska", "is", true},
    {"is-IS", "Icelandic (Iceland)", "íslenska (Ísland)", "is"},
    {"it", "Italian", "italiano", "it", true},
    {"it-CH", "Italian (Switzerland)", "italiano (Svizzera)", "it"},
    {"it-IT", "Italian (Italy)", "italiano (Italia)", "it"},
    {"ja", "Japanese", "日本語", "ja", true},
    {"ja-JP", "Japanese (Japan)", "日本語 (日本)", "ja"},
    {"ko", "Korean", "한국어", "ko", true},
    {"ko-KR", "Korean (South Korea)", "한국어 (대한민국)", "ko"},
    {"lt", "Lithuanian", "lietuvių", "lt", true},
    {"lt-LT", "Lithuanian (Lithuania)", "lietuvių (Lietuva)", "lt"},
    {"lv", "Latvian", "latviešu", "lv", true},
    {"lv-LV", "Latvian (Latvia)", "latviešu (Latvija)", "lv"},
    {"mt", "Maltese", "Malti", "mt", true},
    {"mt-MT", "Maltese (Malta)", "Malti (Malta)", "mt"},
    {"nb", "Norwegian Bokmål", "norsk bokmål", "nb", true},
    {"nb-NO", "Norwegian Bokmål (Norway)", "norsk bokmål (Norge)", "nb"},
    {"nl", "Dutch", "Nederlands", "nl", true},
    {"nl-BE", "Dutch (Belgium)", "Nederlands (België)", "nl"},
    {"nl-NL", "Dutch (Netherlands)", "Nederlands (Nederland)", "nl"},
    {"no", "Norwegian", "norsk", "no", true},
    {"no-NO", "Norwegian (Norway)", "norsk (Norge)", "no"},
    {"pl", "Polish", "polski", "pl", true},
    {"pl-PL", "Polish (Poland)", "polski (Polska)", "pl"},
    {"pt", "Portuguese", "português", "pt", true},
    {"pt-BR", "Portuguese (Brazil)", "português (Brasil)", "pt"},
    {"pt-PT", "Portuguese (Portugal)", "português (Portugal)", "pt"},
    {"ro", "Romanian", "română", "ro", true},
    {"ro-RO", "Romanian (Romania)", "română (România)", "ro"},
    {"ru", "Russian", "русский", "ru", true},
    {"ru-RU", "Russian (Russia)", "русский (Россия)", "ru"},
    {"sk", "Slovak", "slovenčina", "sk", true},
    {"sk-SK", "Slovak (Slovakia)", "slovenčina (Slovensko)", "sk"},
    {"sl", "Slovenian", "slovenščina", "sl", true},
    {"sl-SI", "Slovenian (Slovenia)", "slovenščina (Slovenija)", "sl"},
    {"sr", "Serbian", "srpski", "sr", true},
    {"sr-Latn-RS", "Serbian (Latin, Serbia)", "srpski (latinica, Srbija)", "sr"},
    {"sr-RS", "Serbian (Serbia)", "srpski (Srbija)", "sr"},
    {"sv", "Swedish", "svenska", "sv", true},
    {"sv-SE", "Swedish (Sweden)", "svenska (Sverige)", "sv"},
    {"th", "Thai", "ไทย", "th", true},
    {"th-TH", "Thai (Thailand)", "ไทย (ไทย)", "th"},
    {"tr", "Turkish", "Türkçe", "tr", true},
    {"tr-TR", "Turkish (Turkey)", "Türkçe (Türkiye)", "tr"},
    {"uk", "Ukrainian", "українська", "uk", true},
    {"uk-UA", "Ukrainian (Ukraine)", "українська (Україна)", "uk"},
    {"vi", "Vietnamese", "Tiếng Việt", "vi", true},
    {"vi-VN", "Vietnamese (Vietnam)", "Tiếng Việt (Việt Nam)", "vi"},
    {"zh", "Chinese", "中文", "zh", true},
    {"zh-CN", "Chinese (China)", "中文（中国）", "zh"},
    {"zh-Hans-CN", "Chinese (Simplified, China)", "中文（简体，中国）", "zh"},
    {"zh-TW", "Chinese (Taiwan)", "中文（台灣）", "zh"},
};

constexpr std::size_t SpecificCultureCount() {
    std::size_t n = 0;
    for (const CultureRecord& c : kCultureRows) n += c.neutral ? 0 : 1;
    return n;
}

const std::array<CultureRecord, SpecificCultureCount()>& SpecificCultureRows() {
    static const auto rows = [] {
        std::array<CultureRecord, SpecificCultureCount()> out{};
        std::size_t i = 0;
        for (const CultureRecord& c : kCultureRows)
            if (!c.neutral) out[i++] = c;
        return out;
    }();
    return rows;
}

Culture FrenchCulture(std::string_view name) {
    Culture::NumberFormat numbers;
    numbers.decimalSeparator = ",";
    numbers.groupSeparator = "\xE2\x80\xAF";  // U+202F, narrow no-break space
    numbers.percentSymbol = "%";
    numbers.nanSymbol = "NaN";
    numbers.positiveInfinitySymbol = "∞";
    numbers.negativeInfinitySymbol = "-∞";
    Culture::DateTimeFormat dates;
    dates.shortDatePattern = "dd/MM/yyyy";
    dates.longTimePattern = "HH:mm:ss";
    dates.amDesignator = "";
    dates.pmDesignator = "";
    dates.monthNames = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                        "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
    dates.abbreviatedMonthNames = {"janv.", "févr.", "mars", "avr.", "mai", "juin",
                                   "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
    dates.dayNames = {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};
    dates.abbreviatedDayNames = {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."};
    return Culture(std::string(name), std::move(numbers), std::move(dates));
}

}  // namespace

std::span<const CultureRecord> CultureTable::SpecificCultures() { return SpecificCultureRows(); }

std::span<const CultureRecord> CultureTable::AllCultures() { return kCultureRows; }

const CultureRecord* CultureTable::Find(std::string_view name) {
    for (const CultureRecord& c : kCultureRows)
        if (c.name == name) return &c;
    return nullptr;
}

std::optional<Culture> CultureTable::GetCulture(std::string_view name) {
    const CultureRecord* record = Find(name);
    if (record == nullptr) return std::nullopt;
    if (record->twoLetterISOLanguageName == "fr") return FrenchCulture(record->name);
    if (record->name.empty()) return Culture::Invariant();
    return Culture(std::string(record->name), Culture::Invariant().Numbers(), Culture::Invariant().Dates());
}

}  // namespace Base
