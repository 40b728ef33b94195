// The device language, language ids and country codes.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "framework/localization/LanguageUtils.h"
#include "framework/localization/LocalizationManager.h"

namespace {

using namespace Framework::Localization;

// Checks how a device language, a language value and a language id are turned into one another,
// into country codes and into rows of the language table. The device language and the manager's
// current language are shared by the whole process, so TearDown sets both back to English after
// each test, whatever the test left. Lookups by id are exact, but their failure differs: one falls
// back to GD, another returns null.
class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        DeviceLanguage::systemLanguage = SystemLanguage::English;
        LocalizationManager::Instance()->SetLanguage(Language::ENGLISH);
    }
};

// Several device languages can share one supported language: plain and simplified Chinese both
// give CHINESE, and Portuguese gives BRAZIL. Basque and Catalan have no language of their own and
// fall to English, as Unknown does.
TEST_F(LanguageTest, TheDeviceLanguageGivesItsSupportedLanguageAndEnglishOtherwise) {
    const std::pair<SystemLanguage, Language> cases[] = {
        {SystemLanguage::French, Language::FRENCH},
        {SystemLanguage::Chinese, Language::CHINESE},
        {SystemLanguage::ChineseSimplified, Language::CHINESE},
        {SystemLanguage::ChineseTraditional, Language::CHINESE_TRADITIONAL},
        {SystemLanguage::Portuguese, Language::BRAZIL},
        {SystemLanguage::Turkish, Language::TURK},
        {SystemLanguage::Basque, Language::ENGLISH},
        {SystemLanguage::Catalan, Language::ENGLISH},
        {SystemLanguage::Dutch, Language::NETHERLANDS},
        {SystemLanguage::Arabic, Language::ARAB},
        {SystemLanguage::Unknown, Language::ENGLISH},
    };
    for (const auto& [device, expected] : cases) {
        DeviceLanguage::systemLanguage = device;
        EXPECT_EQ(LocalizationManager::GetSystemLanguage(), expected) << static_cast<int>(device);
    }
}

// GetLanguageKey works in both directions: a language gives an optional id, and an id gives a
// language. The invalid language has no id, but an unknown id still gives a language, GD, and "fr"
// is unknown because case counts.
TEST_F(LanguageTest, LanguageIdsAreExactAndAnUnknownIdIsTheFallbackLanguage) {
    EXPECT_EQ(LocalizationManager::GetLanguageKey(Language::FRENCH), std::optional<std::string>("FR"));
    EXPECT_EQ(LocalizationManager::GetLanguageKey(Language::CHINESE_TRADITIONAL), std::optional<std::string>("TW"));
    EXPECT_EQ(LocalizationManager::GetLanguageKey(LocalizationManager::Language_GD), std::optional<std::string>("GD"));
    EXPECT_EQ(LocalizationManager::GetLanguageKey(LocalizationManager::Language_Invalid), std::nullopt);
    EXPECT_EQ(LocalizationManager::GetLanguageKey("TR"), Language::TURK);
    EXPECT_EQ(LocalizationManager::GetLanguageKey("fr"), LocalizationManager::Language_GD);

    LocalizationManager* l10n = LocalizationManager::Instance();
    l10n->SetLanguage("JP");
    EXPECT_EQ(l10n->currentLanguage(), Language::JAPANESE);
    // The unknown id does not leave Japanese in place; the current language moves to GD.
    l10n->SetLanguage("nope");
    EXPECT_EQ(l10n->currentLanguage(), LocalizationManager::Language_GD);
}

// The country follows the device language's culture code and not the supported language:
// Portuguese is "PT" here although its supported language is BRAZIL, and Basque gives Spain.
TEST_F(LanguageTest, TheCountryIsTheCultureCodesCountryPart) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::French, "FR"},      {SystemLanguage::Portuguese, "PT"}, {SystemLanguage::ChineseTraditional, "CN"},
        {SystemLanguage::Basque, "ES"},      {SystemLanguage::English, "US"},    {SystemLanguage::Unknown, "US"},
        {SystemLanguage::SerboCroatian, "RS"},
    };
    for (const auto& [device, country] : cases)
        EXPECT_EQ(LanguageUtils::ToCountryIsoCode2Letters(device), country) << static_cast<int>(device);
}

}  // namespace

namespace {

// The row order is part of what is checked, so inserting a row changes the count and shifts the
// indexes used here. GD comes first, with the flag "gb".
TEST_F(LanguageTest, TheLanguageTableAnswersByLanguageAndByIdInItsOrder) {
    const auto& rows = LocalizationManager::languageInfos();
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows.front().id, "GD");
    EXPECT_EQ(rows.front().flagSprite, "gb");
    EXPECT_EQ(rows[6].id, "BR");
    EXPECT_EQ(rows.back().id, "TR");

    const LanguageInfo* brazil = LocalizationManager::GetLanguageInfo(Language::BRAZIL);
    ASSERT_NE(brazil, nullptr);
    EXPECT_EQ(brazil->flagSprite, "br");
    EXPECT_EQ(brazil->nativeName, "Português");
    // Pointers are compared, so both lookups must return the same row of the table and not equal
    // copies. A wrong-case id gives null here, without the GD fallback of GetLanguageKey.
    EXPECT_EQ(LocalizationManager::GetLanguageInfo("TW"), LocalizationManager::GetLanguageInfo(Language::CHINESE_TRADITIONAL));
    EXPECT_EQ(LocalizationManager::GetLanguageInfo("tw"), nullptr);
    EXPECT_EQ(LocalizationManager::GetLanguageInfo(LocalizationManager::Language_Invalid), nullptr);

    // These codes are separate from the ids: Brazil has the id "BR" but the code "pt", and
    // traditional Chinese has "TW" but "zh-TW". Values without a row give no code.
    const std::pair<Language, std::optional<std::string>> codes[] = {
        {Language::CHINESE_TRADITIONAL, "zh-TW"},
        {Language::BRAZIL, "pt"},
        {Language::ENGLISH, "en"},
        {LocalizationManager::Language_GD, "GD"},
        {LocalizationManager::Language_Invalid, std::nullopt},
        {static_cast<Language>(17), std::nullopt},
    };
    for (const auto& [language, code] : codes)
        EXPECT_EQ(LocalizationManager::GetGoogleAPICode(language), code) << static_cast<int>(language);
}

// The table's 18 rows less GD make 17. The names are those of the language values, such as "TURK",
// and not ids such as "TR". The size is asserted first, because the test then indexes entry 13.
TEST_F(LanguageTest, TheAvailableLanguagesAreTheSeventeenNamesWithoutGD) {
    const std::vector<std::string> names = LocalizationManager::Instance()->RetrieveAvailableLanguages();
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names.front(), "ENGLISH");
    EXPECT_EQ(names[13], "CHINESE_TRADITIONAL");
    EXPECT_EQ(names.back(), "TURK");
    EXPECT_EQ(std::count(names.begin(), names.end(), "GD"), 0);
}

}  // namespace
