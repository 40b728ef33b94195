// The device language, language ids and country codes.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "framework/localization/LanguageUtils.h"
#include "framework/localization/LocalizationManager.h"

namespace {

using namespace Framework::Localization;

class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        DeviceLanguage::systemLanguage = SystemLanguage::English;
        LocalizationManager::Instance()->SetLanguage(Language::ENGLISH);
    }
};

TEST_F(LanguageTest, TheDeviceLanguageGivesItsSupportedLanguageAndEnglishOtherwise) {
    const std::pair<SystemLanguage, Language> cases[] = {
        {SystemLanguage::French, Language::FRENCH},
        {SystemLanguage::Chinese, Language::CHINESE},
        {SystemLanguage::ChineseSimplified, Language::CHINESE},
        {SystemLanguage::ChineseTraditional, Language::CHINESE_TRADITIONAL},
        {SystemLanguage::Portuguese, Language::BRAZIL},
        {SystemLanguage::Turkish, Language::TURK},
        {SystemLanguage::Basque, Language::ENGLISH},
        {SystemLanguage::Unknown, Language::ENGLISH},
    };
    for (const auto& [device, expected] : cases) {
        DeviceLanguage::systemLanguage = device;
        EXPECT_EQ(LocalizationManager::GetSystemLanguage(), expected) << static_cast<int>(device);
    }
}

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
    l10n->SetLanguage("nope");
    EXPECT_EQ(l10n->currentLanguage(), LocalizationManager::Language_GD);
}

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
