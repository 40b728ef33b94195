// Attribution through the analytics manager over the SDK stand-ins: the start once the social
// layer is ready, answers stored as the install attribution, the device id as the
// product-analytics user id, deferred deep links as launch events, and the second
// attribution service's answers.

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "framework/app/AppLaunch.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/StartupHooks.h"
#include "framework/app/tracking/AnalyticsManager.h"
#include "framework/user/QRUser.h"
#include "framework/util/EngineHelper.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/social/SocialSdk.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UpdateLoopFixture.h"
#include "tests/framework/user/UserRecordInstall.h"

namespace {

using namespace Framework;
using User::QRUser;

class AttributionTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        previousFolder = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(folder.Path());
        Sdk::AnalyticsSdk::Reset();
        Sdk::AttributionSdk::Reset();
        Social::SocialSdk::Reset();
        SystemCore::config().adjustId = "abcdefghijkl";
        SystemCore::config().adjustRevenueEventId = "rev123";
        // The core is marked initialised by hand, without running the real start-up.
        SystemCore::Instantiate()->isInitialized = true;
        // Without this, coroutines that the manager starts by itself would not run in the
        // fixture's frames.
        SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
        AppLaunch::Reset();
        AppLaunch::onOpenEvent().Add(listener);
        manager = AnalyticsManager::Instance();
        Sdk::AnalyticsSdk::Reset();  // the manager's start undone: no analytics instance yet
    }
    // The listener captures this fixture, so it is removed before the fixture is destroyed. The
    // updater handle is cleared before the base tears down the object behind it.
    void TearDown() override {
        QRUser::Release();
        AppLaunch::onOpenEvent().Remove(listener);
        AppLaunch::Reset();
        SystemCore::Updater = {};
        SystemCore::Release();
        SystemCore::config() = SystemConfiguration();
        manager->AdjustRevenueEventID.clear();
        GameLogicProvider::Reset();
        Engine::Application::SetPersistentDataPath(previousFolder);
        UpdateLoopTest::TearDown();
    }
    // The social layer ready: the interface, its SDK initialised, the initial login done.
    void SocialReady() {
        // The start waits for the initial login as well as for the SDK, so setting only one of the
        // two would leave it waiting.
        QRUser::Instantiate()->isInitialLoggingDone = true;
        Social::SocialSdk::Instance().Init([] {});
    }
    // The user record, without install attribution (records of earlier tests stay in memory).
    static std::shared_ptr<User::QRUserData> FreshUserRecord() {
        auto user = UserTests::InstallUserRecord();
        user->SetInstall(nullptr);
        return user;
    }
    static bool Started() { return Sdk::AttributionSdk::Instance().Started(); }
    // Lists the ids in the order they were set, repeats included, so a test can tell a second call
    // from none.
    static std::vector<std::string> UserIds() {
        std::vector<std::string> ids;
        for (const auto& c : Sdk::AnalyticsSdk::Instance().Calls().Of("SetUserId")) ids.push_back(c.args[0]);
        return ids;
    }

    CoreTests::TempFolder folder;
    std::string previousFolder;
    AnalyticsManager* manager = nullptr;
    // Launch events are kept as text, in the order the listener heard them.
    std::vector<std::string> heard;
    Handler<const AppLaunch::EventPtr&> listener{[this](const AppLaunch::EventPtr& e) { heard.push_back(e->ToString()); }};
};

TEST_F(AttributionTest, AnswersKeepTheFirstAttributionForTheRecordsLife) {
    struct Case {
        const char* what;
        Sdk::Attribution answer;
        std::string first, again;  // network/campaign/adgroup/creative after the answer
        bool logged;
    };
    // The first attribution is written once and stays N/C. An equal answer leaves the
    // reattribution empty, a different one fills it, and the next different one overwrites it,
    // N2/C2/G/K becoming N3/C3. An expired answer is logged but stores nothing; an empty one is
    // not even logged. Each row starts from the record the previous one left.
    const Case cases[] = {
        {"a first answer", {"N", "C", "", ""}, "N/C//", "///", true},
        {"an equal answer", {"N", "C", "", ""}, "N/C//", "///", true},
        {"a different one", {"N2", "C2", "G", "K"}, "N/C//", "N2/C2/G/K", true},
        {"a third one", {"N3", "C3", "", ""}, "N/C//", "N3/C3//", true},
        {"an expired one", {"X", AnalyticsManager::ExpiredAttributions, "", ""}, "N/C//", "N3/C3//", true},
        {"an empty one", {"", "", "", ""}, "N/C//", "N3/C3//", false},
    };
    // Started before the record exists: it waits for it.
    updater->StartCoroutine(AnalyticsManager::SaveAttribution(cases[0].answer));
    // With no record yet, the coroutine must outlast these frames; the single frame after the
    // record is created is enough for it to finish.
    Frames(2);
    auto user = FreshUserRecord();
    Frame();
    for (const Case& c : cases) {
        // The first row's answer is already under way from before the loop. Rows are told apart by
        // address, which works because the loop variable is a reference into the array.
        if (&c != &cases[0]) {
            updater->StartCoroutine(AnalyticsManager::SaveAttribution(c.answer));
            Frame();
        }
        auto install = user->Install();
        ASSERT_NE(install, nullptr);
        EXPECT_EQ(install->Network() + "/" + install->Campaign() + "/" + install->AdGroup() + "/" + install->Creative(), c.first) << c.what;
        EXPECT_EQ(install->ReattributionNetwork() + "/" + install->ReattributionCampaign() + "/" +
                      install->ReattributionAdGroup() + "/" + install->ReattributionCreative(),
                  c.again)
            << c.what;
        // The closing line prints the first attribution, so its text is the same for every logged
        // row, even when only the reattribution changed.
        EXPECT_EQ(LoggedWith("SaveAttribution END:\nAdGroup: \nCampaign: C\nCreative: \nNetwork: N\n\n"), c.logged ? 1 : 0) << c.what;
        // A handled answer logs two lines with this word, one at the start and one at the end.
        EXPECT_EQ(LoggedWith("SaveAttribution"), c.logged ? 2 : 0) << c.what;
        // Entries are emptied after each row so that the counts are per row. The logger's lock is
        // held while its list is changed.
        std::lock_guard guard(logger->_lock);
        logger->entries.clear();
    }
}

TEST_F(AttributionTest, AnExpiredAnswerOnAFreshRecordStoresNothing) {
    auto user = FreshUserRecord();
    updater->StartCoroutine(AnalyticsManager::SaveAttribution({"X", AnalyticsManager::ExpiredAttributions, "", ""}));
    Frame();
    // The install record is created even though the expired answer puts nothing in it, so the
    // check is for empty fields and not for a null record.
    ASSERT_NE(user->Install(), nullptr);
    EXPECT_EQ(user->Install()->Network() + user->Install()->Campaign(), "");
    EXPECT_EQ(LoggedWith("SaveAttribution END"), 1);
}

TEST_F(AttributionTest, TheSecondServicesAnswerStoresTheNetworkAndCampaignItGives) {
    // Started before the record exists: it waits for it.
    updater->StartCoroutine(AnalyticsManager::SaveTenjinAttribution({{"ad_network", "TN"}, {"campaign_id", "TC"}, {"site", "S"}}));
    Frames(2);
    // Only the starting line is there so far; the closing one comes after the record has been
    // found.
    EXPECT_EQ(LoggedWith("SaveAttribution"), 1);
    auto user = FreshUserRecord();
    Frame();
    ASSERT_NE(user->Install(), nullptr);
    // Fetches the install record afresh on each call, so later answers are seen. The part after
    // the space is the reattribution, which this service leaves empty.
    const auto stored = [&] {
        auto install = user->Install();
        return install->Network() + "/" + install->Campaign() + "/" + install->AdGroup() + "/" + install->Creative() + " " +
               install->ReattributionNetwork() + "/" + install->ReattributionCampaign();
    };
    EXPECT_EQ(stored(), "TN/TC// /");
    EXPECT_EQ(LoggedWith("SaveAttribution END:\nAdGroup: \nCampaign: TC\nCreative: \nNetwork: TN\n\n"), 1);
    // A later answer writes the first attribution again, only the keys it has.
    updater->StartCoroutine(AnalyticsManager::SaveTenjinAttribution({{"campaign_id", "TC2"}}));
    Frame();
    // The new campaign replaces TC in the first attribution itself, where the other service's
    // answer would have gone to the reattribution. The network stays, as the answer had no key for
    // it.
    EXPECT_EQ(stored(), "TN/TC2// /");
    updater->StartCoroutine(AnalyticsManager::SaveTenjinAttribution({}));
    Frame();
    EXPECT_EQ(stored(), "TN/TC2// /");
    // Three answers give three closing lines: the empty one changed nothing but still ran to its
    // end.
    EXPECT_EQ(LoggedWith("SaveAttribution END"), 3);
}

TEST_F(AttributionTest, TheSdkStartsOnceTheSocialLayerIsReadyAndItsAnswersReachTheRecord) {
    auto user = FreshUserRecord();
    Engine::GameObject* root = Engine::GameObject::Create("Main");
    // The component is put on the root at once, while the SDK's start waits for the social layer.
    manager->InitAdjust(root);
    EXPECT_EQ(manager->AdjustRevenueEventID, "rev123");
    auto* component = root->GetComponent<Sdk::AttributionComponent>();
    ASSERT_NE(component, nullptr);
    Frames(3);
    EXPECT_FALSE(Started());  // no social interface yet
    QRUser::Instantiate();
    Frames(3);
    EXPECT_FALSE(Started());  // not initialised, no initial login
    SocialReady();
    Frame();
    ASSERT_TRUE(Started());
    EXPECT_EQ(LoggedWith("Initialization END"), 1);
    const Sdk::AttributionConfig& config = *Sdk::AttributionSdk::Instance().Config();
    EXPECT_EQ(config.appToken, "abcdefghijkl");
    EXPECT_EQ(config.environment, Sdk::AttributionEnvironment::Production);
    EXPECT_EQ(config.logLevel, Sdk::AttributionLogLevel::Info);
    EXPECT_TRUE(config.sendInBackground && config.launchDeferredDeeplink);
    EXPECT_EQ(config.deeplinkReceiver, "Adjust");
    // The receiver is named by the root's full path in the scene, so it depends on where the root
    // object sits.
    EXPECT_EQ(config.attributionReceiver, EngineHelper::GetFullPath(root));

    // The braces must come through unchanged, which shows that SDK messages are not treated as
    // format texts.
    Sdk::AttributionSdk::Instance().EmitLog("session {0} tracked");
    EXPECT_EQ(LoggedWith("session {0} tracked"), 1);
    ASSERT_TRUE(Sdk::AttributionSdk::Instance().DeliverAttribution({"Net", "Camp", "Group", "Ad"}));
    // Delivery only starts the saving; the record is written in a following frame.
    Frame();
    EXPECT_EQ(user->Install()->Network() + "/" + user->Install()->Creative(), "Net/Ad");

    // A second start finds the component already in the scene.
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    // A null root would normally be an error. None is logged here, because the component that
    // already exists is found first.
    manager->InitAdjust(nullptr);
    EXPECT_EQ(other->GetComponent<Sdk::AttributionComponent>(), nullptr);
    EXPECT_EQ(LoggedWith("No root object"), 0);
}

TEST_F(AttributionTest, AnEmptyTokenOrAMissingRootStopsTheStart) {
    struct Case {
        std::string token;
        bool root;
        const char* error;
    };
    const Case cases[] = {{"", true, "AdjustAppToken is not defined"}, {"abcdefghijkl", false, "No root object"}};
    for (const Case& c : cases) {
        SystemCore::config().adjustId = c.token;
        Engine::GameObject* root = c.root ? Engine::GameObject::Create("Main") : nullptr;
        manager->InitAdjust(root);
        // The social layer is made ready so that waiting for it cannot be the reason why the SDK
        // has not started.
        SocialReady();
        Frames(2);
        EXPECT_EQ(LoggedWith(c.error), 1) << c.error;
        EXPECT_FALSE(Started()) << c.error;
        if (root) {
            EXPECT_EQ(root->GetComponent<Sdk::AttributionComponent>(), nullptr);
        }
        // Released so that the next case also begins without a social interface.
        QRUser::Release();
    }
}

TEST_F(AttributionTest, TheDeviceIdBecomesTheUserIdOnceTheAnalyticsInstanceExists) {
    AnalyticsManager::TryApplyAdjustIdToAmplitudeUserId();  // no id yet: nothing, no wait
    Sdk::AttributionSdk::Instance().SetDeviceId("adid-1");
    // Now there is an id but no analytics instance, so this call waits. Exactly one id is expected
    // after Init, which also proves that the earlier call without an id left no wait behind.
    AnalyticsManager::TryApplyAdjustIdToAmplitudeUserId();
    Frames(3);
    EXPECT_TRUE(UserIds().empty());
    Sdk::AnalyticsSdk::Instance().Init("key");
    Frame();
    EXPECT_EQ(UserIds(), std::vector<std::string>{"adid-1"});
    AnalyticsManager::TryApplyAdjustIdToAmplitudeUserId();  // at once now
    // No frame has run since the second call, so the id was set directly; it is sent again
    // although it has not changed.
    EXPECT_EQ(UserIds().size(), 2u);
}

TEST_F(AttributionTest, ADeferredDeepLinkBecomesALaunchEvent) {
    // The application's identifier is also the scheme of the link used below.
    Engine::Application::SetIdentifier("com.test.game");
    AnalyticsManager::OnAdjustDeferredDeeplinkCallback("com.test.game://shop?item=3");
    // The link passes through coroutines before the listener hears it, so a few frames are run
    // first.
    Frames(4);
    EXPECT_EQ(LoggedWith("Received deferred deeplink: com.test.game://shop?item=3"), 1);
    EXPECT_EQ(heard, std::vector<std::string>{"AppResume - com.test.game://shop?item=3"});
}

TEST_F(AttributionTest, TheStartUpsAttributionStepStartsAttribution) {
    AnalyticsManager::InstallStartupHooks();
    // The hook is empty until the manager installs it, and calling an empty one would throw.
    ASSERT_TRUE(StartupHooks::AttributionStart);
    Engine::GameObject* entry = Engine::GameObject::Create("Main");
    StartupHooks::AttributionStart(*entry);
    EXPECT_NE(entry->GetComponent<Sdk::AttributionComponent>(), nullptr);
    // The hooks are static and would otherwise stay installed for later tests.
    StartupHooks::Reset();
}

}  // namespace
