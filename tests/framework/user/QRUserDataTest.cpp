// The user record: launches, identity, logs, names, country, language, install questions,
// the advertising id and the record's file form.

#include "framework/user/QRUserData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "framework/online/IdentityService.h"
#include "framework/online/OnlineCore.h"
#include "framework/save/SaveDataJson.h"
#include "framework/util/JsonUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "tests/framework/user/UserRecordInstall.h"
#include "tests/framework/user/UserRecordFixture.h"

namespace {

using namespace Framework;
using namespace Framework::User;
using Localization::Language;
using Localization::LocalizationManager;

class QRUserDataTest : public UserTests::UserRecordTest {
protected:
    // The record as the next start reads it from its file.
    static std::shared_ptr<QRUserData> Reloaded(const std::shared_ptr<QRUserData>& record) {
        auto again = Save::SaveDataJson::Deserialize<QRUserData>(Save::SaveDataJson::Serialize(Any(record)));
        again->SetFromSave(true);
        return again;
    }
    static Json FileForm(const std::shared_ptr<QRUserData>& record) {
        return Save::SaveDataJson::Parse(Save::SaveDataJson::Serialize(Any(record)));
    }
};

TEST_F(QRUserDataTest, AFirstStartCountsOneLaunchAndASecondStartKeepsTheFirstDateAndPlayId) {
    QRUserData::GooglePlayAutoLoginAtFirstLaunch = true;
    auto first = std::make_shared<QRUserData>();
    first->Initialize();
    QRUserData::GooglePlayAutoLoginAtFirstLaunch = false;

    EXPECT_EQ(first->LaunchCount(), 1);
    EXPECT_TRUE(first->IsFirstLaunch());
    EXPECT_EQ(first->FirstLaunchDate(), NowUtc());
    EXPECT_EQ(first->LastLaunchDate(), first->FirstLaunchDate());
    EXPECT_TRUE(std::regex_match(first->PlayId(), std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << first->PlayId();
    EXPECT_EQ(first->Language(), "FR");
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage(), Language::FRENCH);
    EXPECT_TRUE(first->GooglePlayAutoLogin());
    ASSERT_TRUE(first->identityLogs());
    EXPECT_EQ(first->identityLogs()->Count(), 0);

    nowMs += 3600 * 1000;
    LocalizationManager::Instance()->SetLanguage(Language::ENGLISH);
    auto second = Reloaded(first);
    // Reading the file applied the saved language already.
    EXPECT_EQ(LocalizationManager::Instance()->CurrentLanguage(), Language::FRENCH);
    second->Initialize();
    EXPECT_EQ(second->LaunchCount(), 2);
    EXPECT_FALSE(second->IsFirstLaunch());
    EXPECT_EQ(second->FirstLaunchDate(), first->FirstLaunchDate());
    EXPECT_EQ(second->LastLaunchDate(), NowUtc());
    EXPECT_EQ(second->PlayId(), first->PlayId());
    EXPECT_TRUE(second->GooglePlayAutoLogin());
}

TEST_F(QRUserDataTest, TheSavedLoginBundleIsReadOnlyWhenTheIdentityIsIncompleteAndTheServiceExists) {
    Engine::Preferences::SetString(Online::IdentityService::ActiveProfileKey,
                                   R"({"profileId":"bundle-p","accountToken":"bundle-t"})");
    struct Case {
        std::string profile, token;
        bool service;
        std::string expectedProfile, expectedToken;
    };
    for (const Case& c : {Case{"p1", "t1", true, "p1", "t1"}, Case{"p1", "", true, "bundle-p", "bundle-t"},
                          Case{"", "", true, "bundle-p", "bundle-t"}, Case{"", "", false, "", ""}}) {
        SCOPED_TRACE(c.profile + "/" + c.token + (c.service ? " with service" : " without service"));
        Engine::GameObject* online = nullptr;
        if (c.service) {
            online = Engine::GameObject::Create("Online");
            online->AddComponent<Online::OnlineCore>();
            online->AddComponent<Online::IdentityService>();
        }
        auto record = std::make_shared<QRUserData>();
        if (!c.profile.empty()) record->SetProfileId(c.profile);
        if (!c.token.empty()) record->SetOnlineToken(c.token);
        record->SetFromSave(true);
        record->Initialize();
        EXPECT_EQ(record->ProfileId(), c.expectedProfile);
        EXPECT_EQ(record->OnlineProfileId(), c.expectedProfile);
        EXPECT_EQ(record->OnlineToken(), c.expectedToken);
        if (online) {
            Engine::Object::Destroy(online);
            Frame();
        }
    }
    Engine::Preferences::DeleteKey(Online::IdentityService::ActiveProfileKey);
}

TEST_F(QRUserDataTest, IdentityLogsKeepOneEntryPerProfileMostRecentFirst) {
    auto record = std::make_shared<QRUserData>();
    record->Initialize();
    record->RegisterIdentityLog("facebook", "", 1.0f);
    EXPECT_FALSE(record->identityLogs()->ContainsKey("facebook"));

    record->RegisterIdentityLog("facebook", "p1", 0.25f);
    nowMs += 1000;
    record->RegisterIdentityLog("facebook", "p2", 0.5f);
    nowMs += 1000;
    record->RegisterIdentityLog("facebook", "p1", 0.75f);
    record->RegisterIdentityLog("device", "p2", 0.1f);

    std::shared_ptr<QRUserData::ActivityList> facebook;
    ASSERT_TRUE(record->identityLogs()->TryGetValue("facebook", facebook));
    ASSERT_EQ(facebook->size(), 2u);
    EXPECT_EQ((*facebook)[0].profileId, "p1");
    EXPECT_FLOAT_EQ((*facebook)[0].progress, 0.75f);
    EXPECT_EQ((*facebook)[0].lastConnectionDate, NowUtc());
    EXPECT_EQ((*facebook)[1].profileId, "p2");
    EXPECT_EQ(record->identityLogs()->Count(), 2);

    // The logs survive the file.
    auto again = Reloaded(record);
    std::shared_ptr<QRUserData::ActivityList> read;
    ASSERT_TRUE(again->identityLogs()->TryGetValue("facebook", read));
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].profileId, "p1");
    EXPECT_EQ((*read)[0].lastConnectionDate, NowUtc());
}

TEST_F(QRUserDataTest, TheAdvertisingIdAnswerStoresRealIdsAndAnAllZeroIdOnlyWhenNoneIsStored) {
    auto record = std::make_shared<QRUserData>();
    Engine::Application::SetAdvertisingIdentifierAnswer(QRUserData::ZeroAdvertisingId, false, "");
    record->Initialize();
    EXPECT_EQ(record->AdvertisingId(), "");
    Frame();  // the platform answers in a later frame
    EXPECT_EQ(record->AdvertisingId(), QRUserData::ZeroAdvertisingId);
    EXPECT_EQ(LoggedWith("AdvertisingId enabled(False) - 00000000-0000-0000-0000-000000000000"), 1);

    record->OnAdvertisingIdentifierCallback("ad-1", true, "");
    EXPECT_EQ(record->AdvertisingId(), "ad-1");
    record->OnAdvertisingIdentifierCallback(QRUserData::ZeroAdvertisingId, false, "");
    EXPECT_EQ(record->AdvertisingId(), "ad-1");
    record->OnAdvertisingIdentifierCallback("", true, "");
    EXPECT_EQ(record->AdvertisingId(), "ad-1");

    record->OnAdvertisingIdentifierCallback("ad-2", true, "no play services");
    EXPECT_EQ(record->AdvertisingId(), "ad-1");
    EXPECT_EQ(LoggedWith("AdvertisingId error enabled(True), error: no play services"), 1);
    const auto events = CrashlyticsHelper::RecordedEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "OnAdvertisingIdCallback");
    EXPECT_EQ(events[0].Parameters, (std::map<std::string, std::string>{{"trackingEnabled", "True"},
                                                                         {"error", "no play services"}}));
}

TEST_F(QRUserDataTest, NamesAndCountryCodesFollowTheirOrderOfPreference) {
    struct NameCase {
        std::string facebook, shortName;
    };
    for (const NameCase& c : {NameCase{"", ""}, NameCase{"Ann", "Ann"}, NameCase{"Ann Lee", "Ann L."},
                              NameCase{"Ann  Lee", "Ann"}, NameCase{"Ann Lee Smith", "Ann L."},
                              NameCase{"Zoé Émile", "Zoé É."}}) {
        QRUserData record;
        record.SetFacebookName(c.facebook);
        EXPECT_EQ(record.FacebookShortName(), c.shortName) << c.facebook;
    }

    QRUserData record;
    EXPECT_EQ(record.GetPlayerName(), "");
    record.SetRandomName("Random");
    record.SetGooglePlayName("Play");
    EXPECT_EQ(record.GetPlayerName(), "Play");
    record.SetFacebookName("Ann Lee");
    EXPECT_EQ(record.GetPlayerName(), "Ann L.");
    record.SetCustomName("Boss");
    EXPECT_EQ(record.GetPlayerName(), "Boss");

    // The system language's country, then the geolocated code, then the custom one.
    EXPECT_EQ(record.GetCountryCode(), "fr");
    record.SetgeolocalizedCountryCode("DE");
    EXPECT_EQ(record.GetCountryCode(), "de");
    record.SetCustomCountryCode("IT");
    EXPECT_EQ(record.GetCountryCode(), "IT");
}

TEST_F(QRUserDataTest, SetLanguageSwitchesTheLanguageAndLogsTheChange) {
    auto record = std::make_shared<QRUserData>();
    record->Initialize();
    LocalizationManager::Instance()->SetTable(Language::GERMAN, {{"Hello", "Hallo"}});
    record->SetLanguage(Language::GERMAN);
    EXPECT_EQ(record->Language(), "DE");
    EXPECT_EQ(record->GetLanguage(), Language::GERMAN);
    const auto& events = TrackingManager::Instance()->Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].Name, "Language Change");
    EXPECT_EQ(events[0].Properties, (std::map<std::string, std::string>{{"old", "FR"}, {"new", "DE"}}));
}

TEST_F(QRUserDataTest, InstallQuestionsReadTheAttributionRecord) {
    QRUserData record;
    EXPECT_FALSE(record.IsOrganic());
    EXPECT_FALSE(record.SourceNetworkContains("ads"));
    Engine::Application::SetIsEditor(true);
    EXPECT_TRUE(record.SourceCampaignContains("ads"));
    Engine::Application::SetIsEditor(false);

    auto install = std::make_shared<InstallData>();
    record.SetInstall(install);
    EXPECT_TRUE(record.IsOrganic());  // no network
    struct Case {
        std::string network;
        bool organic, containsAds;
    };
    for (const Case& c : {Case{"Organic", true, false}, Case{"Google Ads", false, true}, Case{"", false, false}}) {
        install->SetNetwork(c.network);
        EXPECT_EQ(record.IsOrganic(), c.organic) << c.network;
        EXPECT_EQ(record.SourceNetworkContains("ADS"), c.containsAds) << c.network;
    }
    install->SetCampaign("Spring_Sale");
    EXPECT_TRUE(record.SourceCampaignContains("sale"));
    EXPECT_FALSE(record.SourceCampaignContains("winter"));
}

TEST_F(QRUserDataTest, TheFileCarriesTheProfileIdTwiceAndLeavesOutDefaultsMemoryOnlyAndComputedValues) {
    auto record = std::make_shared<QRUserData>();
    record->SetProfileId("p9");
    record->SetgeolocalizedCountryCode("de");
    record->SetFacebookName("Ann Lee");
    auto install = std::make_shared<InstallData>();
    install->SetNetwork("Organic");
    record->SetInstall(install);
    const Json file = FileForm(record);
    EXPECT_EQ(file.at("ProfileId"), "p9");
    EXPECT_EQ(file.at("OnlineProfileId"), "p9");
    EXPECT_EQ(file.at("Install").at("Network"), "Organic");
    for (const char* absent : {"LaunchCount", "CustomName", "geolocalizedCountryCode", "GeolocalizedCountryCode",
                               "FacebookShortName", "IsFirstLaunch", "GeolocalizedCountry", "Storage", "FromSave"})
        EXPECT_FALSE(file.contains(absent)) << absent;
    std::vector<std::string> members;
    for (const auto& [name, value] : file.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"ProfileId", "OnlineProfileId", "FacebookName", "Install"}));
    auto again = Reloaded(record);
    EXPECT_EQ(again->geolocalizedCountryCode(), "");
    EXPECT_EQ(again->ProfileId(), "p9");
}

TEST_F(QRUserDataTest, TheRegistryBindsTheRecordToItsStorageAndTheTrustedClockKeepsItsCorrectionThere) {
    EXPECT_FALSE(QRUserData::Instance());
    UserTests::InstallUserRecord();
    std::shared_ptr<QRUserData> record = QRUserData::Instance();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Storage(), std::optional<std::string>("QRUser"));
    EXPECT_EQ(record->LaunchCount(), 1);

    TrustedClock::Instance()->localTimeOffset = 5;
    TrustedClock::Instance()->onlineTimeOffset = 65;
    TrustedClock::Instance()->UpdateLocalOffsetFix();
    EXPECT_EQ(record->SteadyclockLocalOffset(), 60);
    TrustedClock::Instance()->onlineTimeOffset.reset();
    TrustedClock::Instance()->localTimeOffset = 0;
}

}  // namespace
