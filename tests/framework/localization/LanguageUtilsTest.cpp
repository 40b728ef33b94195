// ISO code lists, the culture-code walks, and names and languages of countries over the
// platform's cultures.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/localization/LanguageUtils.h"
#include "platform/base/CultureTable.h"
#include "platform/base/Format.h"

namespace {

using namespace Framework::Localization;
using Texts = std::vector<std::string>;

// Checks the fixed ISO code lists, then the codes, names and best languages that LanguageUtils
// derives by walking the device languages and the platform's culture table. The engine walks keep
// repeats, so the tests count occurrences as well as looking at positions. Many results are the
// first match in the culture table, so they depend on its order, which the last test checks.
long CountOfText(const Texts& list, const std::string& value) { return std::count(list.begin(), list.end(), value); }

// Both lists are sorted, so the first and last codes also bound them; a new code has to go in at
// its place, and the count here has to change with it.
TEST(LanguageUtils, TheCodeListsAreTheIsoTables) {
    const auto languages = LanguageUtils::GetAllLanguages();
    const auto countries = LanguageUtils::GetAllCountries();
    ASSERT_EQ(languages.size(), 184u);
    ASSERT_EQ(countries.size(), 249u);
    EXPECT_EQ(languages.front(), "aa");
    EXPECT_EQ(languages.back(), "zu");
    EXPECT_EQ(countries.front(), "AD");
    EXPECT_EQ(countries.back(), "ZW");
    EXPECT_TRUE(std::is_sorted(languages.begin(), languages.end()));
    EXPECT_TRUE(std::is_sorted(countries.begin(), countries.end()));
    EXPECT_EQ(LanguageUtils::GetAllLanguages().data(), languages.data());  // the table itself, not a copy
}

// The walks give one entry for each device language, 43 in all, with Unknown last as "en" and
// "US". Basque stands at index 2 and carries Spain's codes, which is why "es" appears twice.
TEST(LanguageUtils, TheEngineWalksKeepTheirRepeatsInTheEnginesOrder) {
    const Texts languages = LanguageUtils::GetEngineLanguages();
    const Texts countries = LanguageUtils::GetEngineCountries();
    ASSERT_EQ(languages.size(), 43u);
    ASSERT_EQ(countries.size(), 43u);
    EXPECT_EQ(CountOfText(languages, "zh"), 3);
    EXPECT_EQ(CountOfText(languages, "es"), 2);  // Basque and Spanish
    EXPECT_EQ(CountOfText(languages, "en"), 2);  // English and unknown
    EXPECT_EQ(languages[2], "es");
    EXPECT_EQ(countries[2], "ES");
    EXPECT_EQ(countries.back(), "US");
    EXPECT_EQ(LanguageUtils::ToLanguageIsoCode2Letters(SystemLanguage::ChineseTraditional), "zh");
    // A value outside the enumeration gets the same culture as an unknown language, not an error.
    EXPECT_EQ(LanguageUtils::ToCultureCode(static_cast<SystemLanguage>(99)), "en-US");
}

// The country is all that follows the first hyphen of the culture name, script included, so a name
// such as sr-Latn-RS gives "Latn-RS" and not "RS".
TEST(LanguageUtils, TheLocalWalksGiveEachCodeOnce) {
    const Texts languages = LanguageUtils::GetLocalLanguages();
    const Texts countries = LanguageUtils::GetLocalCountries();
    EXPECT_EQ(CountOfText(languages, "fr"), 1);
    EXPECT_EQ(CountOfText(languages, "iv"), 0);  // the invariant culture has no name
    EXPECT_EQ(CountOfText(countries, "FR"), 1);
    EXPECT_EQ(CountOfText(countries, "CH"), 1);  // de-CH, fr-CH and it-CH
    EXPECT_EQ(CountOfText(countries, "Hans-CN"), 1);
    EXPECT_EQ(CountOfText(countries, "Latn-RS"), 1);
}

// A language name is the culture's display name without its part in brackets, and a country name
// is that part itself. Cultures with a script in their name are longer than five letters and are
// passed over. A code that no culture has gives empty texts.
TEST(LanguageUtils, NamesComeFromTheFirstFiveLetterCulture) {
    struct Case {
        const char* code;
        const char* english;
        const char* native;
    };
    const Case languages[] = {
        {"fr", "French", "français"},
        {"de", "German", "Deutsch"},  // de-CH comes first: the part in brackets goes whatever it is
        {"zh", "Chinese", "中文（中国）"},  // full-width brackets are no parenthesised part
        {"sr", "Serbian", "srpski"},    // sr-Latn-RS comes first but is longer
        {"xx", "", ""},
    };
    for (const Case& c : languages) {
        EXPECT_EQ(LanguageUtils::GetEnglishLanguageName(c.code), c.english) << c.code;
        EXPECT_EQ(LanguageUtils::GetNativeLanguageName(c.code), c.native) << c.code;
    }
    // Switzerland's native name is "Schweiz" because de-CH comes before fr-CH and it-CH. China has
    // an English name but an empty native one, since its native culture name has full-width
    // brackets and so no part to take.
    const Case countries[] = {
        {"FR", "France", "France"},
        {"CH", "Switzerland", "Schweiz"},
        {"US", "United States", "United States"},
        {"CN", "China", ""},
        {"XX", "", ""},
    };
    for (const Case& c : countries) {
        EXPECT_EQ(LanguageUtils::GetEnglishCountryName(c.code), c.english) << c.code;
        EXPECT_EQ(LanguageUtils::GetNativeCountryName(c.code), c.native) << c.code;
    }
}

// The single best language always has a value, English at the end, while the list of associated
// languages stays empty for a country nobody knows. For Malta the two differ in order: the list
// starts with "en", yet "mt" wins because it matches the country's code.
TEST(LanguageUtils, TheBestLanguageOfACountryTriesTheTableThenTheCulturesThenEnglish) {
    struct Case {
        const char* country;
        const char* language;
        Texts associated;
    };
    const Case cases[] = {
        {"US", "en", {"en"}},
        {"ES", "es", {"es", "ca", "eu", "gl"}},  // Basque's code first, then the platform's order
        {"CN", "zh", {"zh"}},
        {"CH", "de", {"de", "fr", "it"}},        // no device language, the first culture
        {"MT", "mt", {"en", "mt"}},              // the culture whose language is the country's code
        {"BE", "fr", {"fr", "nl"}},
        {"BR", "pt", {"pt"}},
        {"ZZ", "en", {}},
        {"us", "en", {}},                        // codes compare exactly
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LanguageUtils::GetBestMatchingLanguageFromCountry(c.country), c.language) << c.country;
        EXPECT_EQ(LanguageUtils::GetAssociatedLanguagesFromCountry(c.country), c.associated) << c.country;
    }
}

// The decimal sign comes from the culture itself: 1.5 is "1,5" in fr-FR but stays "1.5" in no-NO,
// so a comma must not be assumed for Norwegian.
TEST(LanguageUtils, TheCultureOfADeviceLanguageWritesNumbersItsWay) {
    const Base::Culture french = LanguageUtils::ToCultureInfo(SystemLanguage::French);
    EXPECT_EQ(french.Name(), "fr-FR");
    EXPECT_EQ(Base::FormatWith(french, "{0}", {1.5}), "1,5");
    const Base::Culture norwegian = LanguageUtils::ToCultureInfo(SystemLanguage::Norwegian);
    EXPECT_EQ(norwegian.Name(), "no-NO");
    EXPECT_EQ(Base::FormatWith(norwegian, "{0}", {1.5}), "1.5");
}

TEST(LanguageUtils, EveryDeviceLanguagesCultureIsInThePlatformsTableInNameOrder) {
    // Relies on the device languages being numbered from 0 without gaps up to Unknown, which is
    // included. A value added after Unknown would not be reached.
    for (int n = 0; n <= static_cast<int>(SystemLanguage::Unknown); ++n) {
        const std::string code = LanguageUtils::ToCultureCode(static_cast<SystemLanguage>(n));
        const Base::CultureRecord* culture = Base::CultureTable::Find(code);
        // Asserted and not just expected, because the next lines read through the pointer.
        ASSERT_NE(culture, nullptr) << code;
        EXPECT_FALSE(culture->neutral) << code;
        EXPECT_EQ(culture->twoLetterISOLanguageName, code.substr(0, 2)) << code;
    }
    const auto all = Base::CultureTable::AllCultures();
    // The lookups that take the first fitting culture, such as de-CH for German, rest on this
    // order; sorting the table otherwise would change their answers.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.name < b.name; }));
}

}  // namespace
