// The analytics manager behind the front: the priority filter fed from the online tree, the
// backend path, the user properties, bug reports from a worker thread, durations and the
// three receivers of a purchase. The stand-in backend (127.0.0.1) hosts the event service.

#include "framework/app/tracking/AnalyticsManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/Loom.h"
#include "core/ProfilerHelper.h"
#include "framework/app/SystemCore.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/app/tracking/ProfilerHelperExtensions.h"
#include "framework/online/TrackingService.h"
#include "framework/util/JsonConfigTree.h"
#include "platform/backend/TrackingRoutes.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SystemInfo.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/social/SocialSdk.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/online/StandInServiceTest.h"
#include "tests/framework/user/UserRecordInstall.h"

namespace {

using namespace Framework;

class AnalyticsManagerTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        previousFolder = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(folder.Path());
        logger = InitializeWithRecorder();
        Sdk::AnalyticsSdk::Reset();
        Sdk::AttributionSdk::Reset();
        Social::SocialSdk::Reset();
        manager = AnalyticsManager::Instance();
        Restore();
    }
    // Tree and configuration are static state: left in place, they would set priorities or an SDK
    // key for the next test.
    void TearDown() override {
        Restore();
        SystemCoreStartup::onlineConfig.reset();
        SystemCore::config() = SystemConfiguration();
        Engine::Application::SetPersistentDataPath(previousFolder);
        StandInServiceTest::TearDown();
    }
    void AddFirstRoutes() override { Backend::AddTrackingRoutes(backend); }
    // The manager's settings as at construction.
    void Restore() {
        manager->AuthorizeEvents = true;
        manager->eventPriorities.Clear();
        // Lowest is 665, the number the priority test expects to find again after a value that
        // fails to convert.
        manager->defaultEventPriority = static_cast<std::int32_t>(AnalyticsManager::EventPriority::Lowest);
        manager->defaultEventAttribution = static_cast<std::int32_t>(AnalyticsManager::EventAttribution::All);
        // Default is no level of its own; it hands the choice back to the level that came from the
        // tree.
        manager->SetLocalPriorityAttribution(static_cast<std::int32_t>(AnalyticsManager::EventAttribution::Default));
        manager->AdjustRevenueEventID.clear();
        manager->Reset();
        // The front is a separate singleton, so its backend switch and its recorded events need
        // clearing too.
        TrackingManager::Instance()->useTrackingService = false;
        TrackingManager::Instance()->Clear();
    }
    // Replacing the tree alone changes nothing in the manager; the update call is what makes it
    // read the new values. Malformed JSON throws out of the test.
    static void Tree(const std::string& json) {
        SystemCoreStartup::onlineConfig = JsonConfigTree(nlohmann::json::parse(json));
        AnalyticsManager::Instance()->OnOnlineConfigUpdate();
    }
    // Keeps only event calls, leaving out others such as SetUserProperties. The list is built anew
    // on each call, so it has to be fetched again after further events.
    static std::vector<Sdk::SdkCall> SdkEvents() { return Sdk::AnalyticsSdk::Instance().Calls().Of("LogEvent"); }

    CoreTests::TempFolder folder;
    std::string previousFolder;
    std::shared_ptr<LogTests::RecordingLogger> logger;
    AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, ThePriorityFilterFollowsTheOnlineTree) {
    struct Case {
        const char* tree;  // nullptr: no tree
        std::int32_t level;  // the local level, Default for the tree's
        std::vector<std::pair<std::string, bool>> blocked;
    };
    const std::int32_t byTree = static_cast<std::int32_t>(AnalyticsManager::EventAttribution::Default);
    // The rows build on each other, because an update keeps what the new tree does not mention. In
    // the fourth row B takes the new default 700 and is blocked, while A still has 666 from the
    // second row and passes at the level 666 set by the third. Reordering the rows or restoring
    // between them would change the results. Priorities may also be negative: at level -2, N with
    // -1 is blocked and M with -3 passes.
    const std::vector<Case> cases{
        {nullptr, byTree, {{"A", false}, {"B", false}}},
        {R"({"system":{"tracking":{"eventPriorities":{"A":666,"C":667}}}})", byTree,
         {{"A", true}, {"B", false}, {"C", false}}},
        {R"({"system":{"tracking":{"defaultPlayerPriority":666}}})", byTree, {{"A", false}, {"B", false}}},
        {R"({"system":{"tracking":{"defaultEventPriority":"700"}}})", byTree, {{"A", false}, {"B", true}}},
        {R"({"system":{"tracking":{"eventPriorities":{"A":0,"N":-1}}}})", 0, {{"A", false}, {"N", false}, {"B", true}}},
        {R"({"system":{"tracking":{"eventPriorities":{"N":-1,"M":-3}}}})", -2, {{"A", true}, {"N", true}, {"M", false}}},
    };
    for (const Case& c : cases) {
        // The row without a tree has to come first, since a tree once set stays for the rows after
        // it.
        if (c.tree != nullptr) Tree(c.tree);
        manager->SetLocalPriorityAttribution(c.level);
        for (const auto& [name, blocked] : c.blocked)
            EXPECT_EQ(manager->IsEventBlocked(name), blocked) << (c.tree ? c.tree : "no tree") << " level " << c.level << " " << name;
    }

    // A value that does not convert is logged and changes nothing.
    Restore();
    // A number written as a string is accepted, as "700" was above; "high" cannot be converted.
    Tree(R"({"system":{"tracking":{"defaultEventPriority":"high"}}})");
    EXPECT_EQ(manager->defaultEventPriority, 665);
    EXPECT_GE(logger->Count("Could not convert"), 1);

    // The product-analytics SDK sees only what passes; the front records every event.
    Tree(R"({"system":{"tracking":{"eventPriorities":{"Hidden":666}}}})");
    // Sent through the front and not the manager, so that both the front's own record and the
    // manager's filter are exercised.
    TrackingManager::Instance()->LogEvent("Hidden", {{"a", "1"}});
    TrackingManager::Instance()->LogEvent("Shown", {{"a", "1"}});
    ASSERT_EQ(SdkEvents().size(), 1u);
    EXPECT_EQ(SdkEvents()[0].args, (std::vector<std::string>{"Shown", R"({"a":"1"})"}));
    EXPECT_EQ(TrackingManager::Instance()->Events().size(), 2u);
}

TEST_F(AnalyticsManagerTest, TheBackendGetsEveryEventAsJsonEvenWhenTheSdkPathIsOff) {
    Engine::Preferences::SetString(Online::TrackingService::TrackingIdKey(), "tid");
    Online::TrackingService* service = online->AddComponent<Online::TrackingService>();
    // The backend path is switched on and the SDK path off, which shows that neither switch
    // governs the other.
    TrackingManager::Instance()->useTrackingService = true;
    manager->AuthorizeEvents = false;

    enum class Tier { Bronze, Silver };
    manager->LogEvent("Bare");
    // Five pairs go in and four come out, as the one with an empty key is dropped. An enumerator
    // is sent as its number, Silver being 1, and a span of 2.5 seconds as a clock text with seven
    // decimals.
    manager->LogEvent("Pairs", {"one", 1}, {"", 2}, {"three", Tier::Silver}, {"four", TrackingValue::Seconds(2.5)},
                      {"five", Base::DateTime::FromUnixMs(0)});
    TrackingProperties mixed;
    mixed.Set("ok", true);
    mixed.Set("ratio", 0.5);
    mixed.Set("name", "a\"b");
    // A null value keeps its key and is sent as JSON null, unlike a pair with an empty key.
    mixed.Set("none", nullptr);
    manager->LogEvent("Mixed", mixed);

    EXPECT_TRUE(SdkEvents().empty());
    // Read before any frame has run, with the three events still in the queue in the order they
    // were logged.
    const std::vector<Online::Event>& queued = service->Events();
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[0].Kind, "Bare");
    // An event without properties carries an empty text, not an empty JSON object.
    EXPECT_EQ(queued[0].Properties, "");
    EXPECT_EQ(queued[1].Properties,
              R"({"one":1,"three":1,"four":"00:00:02.5000000","five":"1970-01-01T00:00:00.0000000Z"})");
    EXPECT_EQ(queued[2].Properties, R"({"ok":true,"ratio":0.5,"name":"a\"b","none":null})");
    for (const Online::Event& event : queued) EXPECT_TRUE(event.CreationTime);
}

TEST_F(AnalyticsManagerTest, FixedPropertiesBeatFillersAndAThrowingFillerIsLogged) {
    Engine::SystemInfo::SetDeviceModel("Pixel 9");
    TrackingManager* front = TrackingManager::Instance();
    // The filler sets one key of its own and one that the manager fills itself; only the first may
    // keep the filler's value.
    front->FillCustomProperties().Add([](TrackingManager::UserPropertyMap& p) {
        p.Set("Level", "4");
        p.Set("DeviceModel", "mine");
    });
    // Added after the working filler: its exception must neither lose "Level" nor stop the event.
    front->FillCustomProperties().Add([](TrackingManager::UserPropertyMap&) { throw std::runtime_error("filler broke"); });

    manager->LogEvent("Round");
    ASSERT_EQ(SdkEvents().size(), 1u);
    const nlohmann::json sent = nlohmann::json::parse(Sdk::AnalyticsSdk::Instance().UserProperties());
    EXPECT_EQ(sent["Level"], "4");
    EXPECT_EQ(sent["DeviceModel"], "Pixel 9");
    EXPECT_TRUE(sent.contains("BuildNumber"));
    EXPECT_EQ(logger->Count("filler broke"), 1);
    // The user properties go to the SDK before the event.
    const std::vector<std::string> names = Sdk::AnalyticsSdk::Instance().Calls().Names();
    // Guards the index below, since size() - 2 on an unsigned size would wrap around for a shorter
    // list.
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[names.size() - 2], "SetUserProperties");
    EXPECT_EQ(names.back(), "LogEvent");

    // After the reset a new event no longer carries the filler's property, so nothing a filler
    // added lives on in the manager.
    manager->Reset();
    manager->LogEvent("Round");
    EXPECT_FALSE(nlohmann::json::parse(Sdk::AnalyticsSdk::Instance().UserProperties()).contains("Level"));
}

TEST_F(AnalyticsManagerTest, TheUserRecordAddsItsPropertiesAndTheInstallOnesOnlyWithARecord) {
    const std::vector<std::string> install{"Network", "Campaign", "AdGroup", "Creative", "Reattribution Network",
                                           "Reattribution Campaign", "Reattribution AdGroup", "Reattribution Creative"};
    // User properties are handed to the SDK along with an event, so one has to be logged before
    // they can be read.
    const auto sent = [&] {
        manager->LogEvent("Round");
        return nlohmann::json::parse(Sdk::AnalyticsSdk::Instance().UserProperties());
    };
    GameLogicProvider::Reset();
    EXPECT_FALSE(sent().contains("GameLanguage"));

    const std::shared_ptr<User::QRUserData> user = UserTests::InstallUserRecord();
    ASSERT_TRUE(user);
    // An empty advertising id counts as none: the key is left out, not sent with an empty value.
    user->SetAdvertisingId("");
    nlohmann::json properties = sent();
    EXPECT_TRUE(properties.contains("GameLanguage"));
    EXPECT_FALSE(properties.contains("Advertising ID"));
    for (const std::string& key : install) EXPECT_FALSE(properties.contains(key)) << key;

    user->SetAdvertisingId("ad-1");
    auto record = std::make_shared<User::InstallData>();
    record->SetNetwork("net");
    user->SetInstall(record);
    properties = sent();
    EXPECT_EQ(properties["Advertising ID"], "ad-1");
    EXPECT_EQ(properties["Network"], "net");
    // Once an install record exists all eight keys are sent, even those never set; only the
    // network has a value here.
    for (const std::string& key : install) EXPECT_TRUE(properties.contains(key)) << key;
    EXPECT_EQ(properties["Reattribution Creative"], "");
    // The user record and its storage are shared state, and a later test would otherwise find this
    // user.
    GameLogicProvider::Reset();
    Save::SaveManager::Instance().RemoveStorage("QRUser");
}

TEST_F(AnalyticsManagerTest, ABugFromAWorkerThreadIsLoggedThereAndSentOnTheMainThread) {
    // The Loom is first used here on the main thread, before the worker exists.
    Loom::Current();
    std::thread worker([] { TrackingManager::LogBug("Save", {"slot", "3"}); });
    // After the join the worker's log line must be there although no frame has run, which shows
    // that logging does not wait for the main thread.
    worker.join();
    EXPECT_EQ(logger->Count("Save\nslot: 3"), 1);
    // The event needs frames to cross over to the main thread. Five are the limit, so a lost event
    // fails the next assertion instead of looping for ever.
    for (int i = 0; i < 5 && SdkEvents().empty(); ++i) Frame();
    ASSERT_EQ(SdkEvents().size(), 1u);
    EXPECT_EQ(SdkEvents()[0].args, (std::vector<std::string>{"[BUG]", R"({"type":"Save","slot":"3"})"}));
}

TEST_F(AnalyticsManagerTest, ADurationIsPooledWithTheClientPropertiesAndItsFraction) {
    // Earlier tests may have left events in the pool, so the new one is found at the index equal
    // to the old count.
    const int before = manager->eventsPool().Count();
    manager->TrackDuration("Load", 2.5);
    ASSERT_EQ(manager->eventsPool().Count(), before + 1);
    const Online::Event& event = manager->eventsPool()[before];
    EXPECT_EQ(event.Kind, "Load");
    EXPECT_TRUE(event.CreationTime);
    const nlohmann::json properties = nlohmann::json::parse(event.Properties);
    EXPECT_EQ(properties["duration"], "00:00:02.5000000");
    for (const char* key : {"cli_version", "cli_device", "os_family", "os_version"}) EXPECT_TRUE(properties.contains(key)) << key;
    EXPECT_TRUE(SdkEvents().empty());
}

TEST_F(AnalyticsManagerTest, AProfilersSectionsArePooledAsDurationsInSecondsInTheOrderFirstStarted) {
    std::int64_t nowMs = 1700000000000;
    // Captured by reference, so adding to the local moves the clock. The source must be reset
    // before the local goes out of scope.
    Base::Clock::SetSource([&nowMs] { return nowMs; });
    ProfilerHelper profiler("Start-up");
    profiler.StartProfiling("InitialSetups");
    nowMs += 1500;
    // Starting a section also ends the one that is running, so no stop is needed in between.
    profiler.StartProfiling("AssetManager");
    nowMs += 250;
    profiler.StartProfiling("InitialSetups");  // started again: only its last time counts
    nowMs += 2004;
    profiler.StopProfiling();
    Base::Clock::ResetSource();

    const int before = manager->eventsPool().Count();
    ProfilerHelperExtensions::SendMetrics(profiler);
    // Three starts give two events. InitialSetups reports 2004 ms, its second run, and not the
    // 3504 ms of both runs together; it stays ahead of AssetManager because it was started first.
    ASSERT_EQ(manager->eventsPool().Count(), before + 2);
    const struct {
        const char* kind;
        const char* duration;
    } expected[] = {{"InitialSetups", "00:00:02.0040000"}, {"AssetManager", "00:00:00.2500000"}};
    for (int i = 0; i < 2; ++i) {
        const Online::Event& event = manager->eventsPool()[before + i];
        EXPECT_EQ(event.Kind, expected[i].kind);
        EXPECT_EQ(nlohmann::json::parse(event.Properties)["duration"], expected[i].duration) << expected[i].kind;
    }
    EXPECT_TRUE(SdkEvents().empty());
}

TEST_F(AnalyticsManagerTest, APurchaseReachesItsThreeReceiversAndTheKeyIsNeverLogged) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    SystemCore::config().amplitudeId = key;
    Sdk::AnalyticsSdk::Instance().SetDeviceId("device-1");
    manager->InitAmplitude();
    EXPECT_EQ(Sdk::AnalyticsSdk::Instance().Calls().Of("Init").at(0).args, (std::vector<std::string>{key}));
    EXPECT_TRUE(Sdk::AnalyticsSdk::Instance().Started());

    // The event id for the attribution SDK and an initialised social SDK are set up before the
    // purchase, as two of its three receivers.
    manager->AdjustRevenueEventID = "rev1";
    Social::SocialSdk::Instance().Init(nullptr);
    // The product-analytics SDK gets the price converted, 109.68831 JPY arriving as 1.0, while the
    // social SDK gets the original amount and currency. The quantity of 2 multiplies neither.
    manager->LogRevenue("gems", 2, 109.68831, "r", "s", "t", "JPY", "", nullptr);
    const std::vector<Sdk::SdkCall> revenue = Sdk::AnalyticsSdk::Instance().Calls().Of("LogRevenue");
    ASSERT_EQ(revenue.size(), 1u);
    ASSERT_EQ(revenue[0].args.size(), 5u);
    EXPECT_NEAR(std::stod(revenue[0].args[2]), 1.0, 1e-6);
    EXPECT_EQ(Sdk::AttributionSdk::Instance().Calls().Names(), (std::vector<std::string>{"TrackEvent"}));
    ASSERT_EQ(Social::SocialSdk::Instance().Purchases().size(), 1u);
    EXPECT_EQ(Social::SocialSdk::Instance().Purchases()[0].currency, "JPY");
    EXPECT_NEAR(Social::SocialSdk::Instance().Purchases()[0].amount, 109.68831f, 1e-3);

    TrackingProperties extra;
    extra.Set("pack", "big");
    manager->LogRevenue("gems", 1, 4.99, "r", "s", "t", "USD", "iap", &extra);
    EXPECT_EQ(Sdk::AnalyticsSdk::Instance().Calls().Of("LogRevenue").at(1).args.back(), R"({"pack":"big"})");

    // The key was passed to the SDK above, so this goes through every recorded message to show
    // that it reached no log line.
    for (const std::string& message : logger->Messages()) EXPECT_EQ(message.find(key), std::string::npos) << message;

    SystemCore::config().amplitudeId.clear();
    // Counted before and after, so that only the message from the start without a key is measured.
    const int before = logger->Count("Cannot instantiate Amplitude without proper AppId");
    manager->InitAmplitude();
    EXPECT_EQ(logger->Count("Cannot instantiate Amplitude without proper AppId"), before + 1);
}

}  // namespace
