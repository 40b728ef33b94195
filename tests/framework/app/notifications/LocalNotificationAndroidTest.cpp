// Local notifications over the Android plug-in: numeric plug-in ids, the two preference keys,
// the withdrawal at resume, a restart rebuilt from the keys, a tap reported once; the debug
// screen.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "framework/app/AppLaunch.h"
#include "framework/app/LocalNotificationManager.h"
#include "framework/app/SystemCore.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/notifications/LocalNotificationAdapter_Android.h"
#include "framework/app/notifications/LocalNotificationGUI.h"
#include "framework/ui/input/Finger.h"
#include "framework/util/JsonConverter.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "platform/sdk/LocalNotificationPlugin.h"
#include "tests/core/UpdateLoopFixture.h"

using namespace Framework;
namespace fs = std::filesystem;

namespace {

// Runs the notification manager and its Android adapter against a recording plug-in, on a clock
// frozen at this time. A notification sent to the manager waits until Pause(true); then the
// adapter draws a numeric id, calls the plug-in and stores two JSON maps in the preferences.
// Pause(false) withdraws what should not survive and reports a tap. Restart swaps in a new adapter
// that rebuilds its state from those maps. The last test covers the debug screen, which needs the
// update loop but no adapter.
constexpr std::int64_t start = 1'700'000'000'000;  // ms since 1970
using Android = LocalNotificationAdapter_Android;

class LocalNotificationAndroidTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        fs::remove_all(root);
        fs::create_directories(folder);
        savedFolder = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(folder.string());
        savedId = Engine::Application::identifier();
        Engine::Application::SetIdentifier("com.test.game");
        Base::Clock::SetSource([] { return start; });
        Sdk::LocalNotificationPlugin::Reset();
        SystemCore::Instantiate()->isInitialized = true;
        SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
        AppLaunch::Reset();
        AppLaunch::onOpenEvent().Add(listener);
        TrackingManager::Instance()->Clear();
        Engine::Preferences::DeleteKey(Android::ScheduledIdsKey);
        Engine::Preferences::DeleteKey(Android::ScheduledContentKey);
        manager = LocalNotificationManager::Instance();
        // The keys are deleted before this, because a new adapter fills its maps from them.
        Restart();
        // These frame numbers are static and outlive a test; a value left from an earlier one
        // could make the manager ignore this test's first pause.
        LocalNotificationManager::lastNotifExecutionFramePause = 0;
        LocalNotificationManager::lastNotifExecutionFrameUnpause = 0;
        Frames(3);  // the first frames of a run handle no pause
    }
    void TearDown() override {
        // The manager outlives the test and the adapter's id hook captures this fixture, so the
        // adapter must go first; the listener below captures it too.
        manager->SetAdapter(nullptr);
        AppLaunch::onOpenEvent().Remove(listener);
        AppLaunch::Reset();
        SystemCore::Updater = {};
        SystemCore::Release();
        Base::Clock::ResetSource();
        Engine::Application::SetIdentifier(savedId);
        Engine::Application::SetPersistentDataPath(savedFolder);
        fs::remove_all(root);
        UpdateLoopTest::TearDown();
    }

    // A new adapter, as after a restart of the application; its plug-in ids come from `ids`.
    void Restart() {
        auto adapter = std::make_unique<Android>();
        // The manager takes ownership below; this pointer holds until the next SetAdapter.
        android = adapter.get();
        android->drawPluginId = [this] {
            if (ids.empty()) {
                ADD_FAILURE() << "no plug-in id left to draw";
                // The adapter draws again while an id is taken, and ADD_FAILURE does not stop the
                // test. Counting up from 1000 gives it a free id in the end, where a fixed number
                // could loop for ever.
                return 1000 + spare++;
            }
            const std::int32_t id = ids.front();
            ids.pop_front();
            return id;
        };
        manager->SetAdapter(std::move(adapter));
    }
    // The preferences as a new run reads them: from their file.
    void ReadStoreAgain() {
        Engine::Application::SetPersistentDataPath((root / "elsewhere").string());
        // The query, made while the path points elsewhere, makes the store let go of the values it
        // holds in memory; the next read then loads the file in the real folder.
        Engine::Preferences::HasKey("");
        Engine::Application::SetPersistentDataPath(folder.string());
    }
    // A pause or resume the manager handles (three frames after the last).
    void Pause(bool pause) {
        manager->OnAppPause(pause);
        Frames(3);
    }
    std::vector<std::int32_t> Shown() const {
        std::vector<std::int32_t> shown;
        for (const auto& n : Sdk::LocalNotificationPlugin::Instance().Shown()) shown.push_back(n.id);
        return shown;
    }
    static std::string Stored(const char* key) { return Engine::Preferences::GetString(key); }
    std::vector<std::string> Clicks() const {
        std::vector<std::string> clicks;
        for (const auto& e : TrackingManager::Instance()->Events())
            if (e.Name == "LocalNotifClicked") clicks.push_back(e.Properties.at("id"));
        return clicks;
    }

    // The process id keeps test runs in parallel apart. Root must be declared before folder, which
    // is initialised from it.
    const fs::path root = fs::temp_directory_path() / ("notifications-" + std::to_string(::getpid()));
    const fs::path folder = root / "persistent";
    std::string savedFolder, savedId;
    std::deque<std::int32_t> ids;
    std::int32_t spare = 0;
    LocalNotificationManager* manager = nullptr;
    Android* android = nullptr;
    std::vector<std::string> heard;
    Handler<const AppLaunch::EventPtr&> listener{[this](const AppLaunch::EventPtr& e) {
        heard.push_back(e->id.value_or("-") + " " + e->ToString());
    }};
};

TEST_F(LocalNotificationAndroidTest, APauseHandsEveryArgumentToThePlugin) {
    ids = {41};
    // 86410 seconds is a day and ten seconds, counted from the pause; until then the notification
    // is only pending, so its sound can still be set.
    manager->Send("comeBack24", "Title", "Body")->SetFireDelayFromPause(86410).SetDeepLinkPath("shop?item=3");
    manager->pendingNotifications().At("comeBack24")->soundName = "default";
    Pause(true);
    const auto calls = Sdk::LocalNotificationPlugin::Instance().Calls().Of("SendNotification");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"41", "86410.0", "Title", "Body", "Ticker", "true", "true", "true",
                                                       "notification_icon", "FF000000", "app_icon", "shop?item=3"}));
    EXPECT_EQ(Stored(Android::ScheduledIdsKey), R"({"comeBack24":41})");
    EXPECT_EQ(Stored(Android::ScheduledContentKey),
              R"({"comeBack24":{"id":"comeBack24","title":"Title","body":"Body","registrationDate":"0001-01-01T00:00:00",)"
              R"("isDelayedFromAppPause":true,"delay":86410.0,"soundName":"default","customInfo":"shop?item=3"}})");
}

TEST_F(LocalNotificationAndroidTest, PluginIdsAreUniqueAndReschedulingCancelsTheOldOne) {
    // "a" draws 7; "b" draws 7, which is taken, then 0, which is a valid id; "a" scheduled again
    // draws 9 and gives up 7; "c" can then draw 7.
    ids = {7, 7, 0, 9, 7};
    for (const char* id : {"a", "b"}) android->Schedule(std::make_shared<LocalNotificationEvent>(id, "t", "b", 60), {});
    EXPECT_EQ(android->scheduledNotifIds(), (std::map<std::string, std::int32_t>{{"a", 7}, {"b", 0}}));  // 7 was taken
    android->Schedule(std::make_shared<LocalNotificationEvent>("a", "t2", "b", 60), {});
    EXPECT_EQ(android->scheduledNotifIds(), (std::map<std::string, std::int32_t>{{"a", 9}, {"b", 0}}));
    EXPECT_EQ(Sdk::LocalNotificationPlugin::Instance().Calls().Of("CancelNotification")[0].args, std::vector<std::string>{"7"});
    EXPECT_EQ(Shown(), (std::vector<std::int32_t>{0, 9}));
    android->Schedule(std::make_shared<LocalNotificationEvent>("c", "t", "b", 60), {});  // 7 is free again
    EXPECT_EQ(android->scheduledNotifIds().at("c"), 7);
}

TEST_F(LocalNotificationAndroidTest, AResumeWithdrawsWhatDoesNotSurviveEvenAfterARestart) {
    for (bool restart : {false, true}) {
        Sdk::LocalNotificationPlugin::Reset();
        // 0 goes to "kept", so code that took 0 for "no id" would lose it and fail here.
        ids = {5, 0, 9};
        manager->Send("a", "A", "")->SetFireDelayFromPause(100);
        manager->Send("kept", "K", "")->SetFireDelayFromPause(100).SetPreserveOnAppResume(true);
        manager->Send("c", "C", "")->SetFireDelayFromPause(100);
        Pause(true);
        ASSERT_EQ(Shown(), (std::vector<std::int32_t>{5, 0, 9})) << restart;
        if (restart) {
            // Memory is dropped on both sides, the store's and the adapter's, so the withdrawal at
            // resume can only find 5 and 9 through the saved maps.
            ReadStoreAgain();
            Restart();
        }
        Pause(false);
        EXPECT_EQ(Shown(), std::vector<std::int32_t>{0}) << restart;
        EXPECT_EQ(Stored(Android::ScheduledIdsKey), R"({"kept":0})") << restart;
        EXPECT_EQ(Json::parse(Stored(Android::ScheduledContentKey)).size(), 1u) << restart;
        // CancelAll takes the preserved one too, so the second round starts with nothing from the
        // first.
        manager->CancelAll();
        EXPECT_EQ(Stored(Android::ScheduledIdsKey), "{}");
    }
}

TEST_F(LocalNotificationAndroidTest, StoredTextsThatDoNotParseLeaveTheMapsEmpty) {
    // Three ways to fail: no JSON at all, JSON that is no object, and an object whose value is
    // neither a number nor a notification.
    for (const char* text : {"not json", "[1,2]", R"({"a":"x"})"}) {
        Engine::Preferences::SetString(Android::ScheduledIdsKey, text);
        Engine::Preferences::SetString(Android::ScheduledContentKey, text);
        Android adapter;
        EXPECT_TRUE(adapter.scheduledNotifIds().empty()) << text;
        EXPECT_TRUE(adapter.GetSystemNotifications().empty()) << text;
    }
}

TEST_F(LocalNotificationAndroidTest, ATapIsReportedOnceByItsPluginId) {
    // Nothing was scheduled under 123456, so the report rests on the plug-in's answer alone. That
    // answer stays set and the second resume reads it again; the remembered lastCallBackId keeps
    // it from counting twice.
    Sdk::LocalNotificationPlugin::Instance().SetOpeningNotification(Sdk::NotificationCallback{123456, "shop?item=3"});
    Pause(false);
    Pause(false);  // the same tap read again
    EXPECT_EQ(Clicks(), std::vector<std::string>{"123456"});
    // The id, then the event's text: the scheme is the application identifier, and of
    // "shop?item=3" the query part is shown.
    EXPECT_EQ(heard, std::vector<std::string>{"123456 Notif - com.test.game:// - item=3"});
    EXPECT_EQ(android->lastCallBackId, 123456);

    // A tap without data: reported, no launch event.
    Sdk::LocalNotificationPlugin::Instance().SetOpeningNotification(Sdk::NotificationCallback{77, ""});
    Pause(false);
    EXPECT_EQ(Clicks(), (std::vector<std::string>{"123456", "77"}));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(LocalNotificationAndroidTest, InstallGivesTheManagerAnAndroidAdapterOnce) {
    manager->SetAdapter(nullptr);
    Android::Install();
    LocalNotificationAdapter* installed = &manager->adapter();
    EXPECT_NE(dynamic_cast<Android*>(installed), nullptr);
    Android::Install();
    EXPECT_EQ(&manager->adapter(), installed);
    ASSERT_TRUE(LocalNotificationManager::MakeAdapter);
    EXPECT_NE(dynamic_cast<Android*>(LocalNotificationManager::MakeAdapter().get()), nullptr);
    // The factory is static, so it would carry over into later tests.
    LocalNotificationManager::MakeAdapter = nullptr;
}

}  // namespace

namespace {

class LocalNotificationGUITest : public UpdateLoopTests::UpdateLoopTest {};

TEST_F(LocalNotificationGUITest, ShowLocksInputOnTheUpdateLoopsObjectAndCloseUndoesIt) {
    auto* finger = Engine::GameObject::Create("Finger")->AddComponent<UI::Finger>();
    LocalNotificationGUI::Show();  // no update loop: nothing shown
    EXPECT_EQ(LocalNotificationGUI::Instance(), nullptr);

    SystemCore::Updater = Engine::Handle<SystemUpdaterComponent>(updater);
    LocalNotificationGUI::Show();
    LocalNotificationGUI* shown = LocalNotificationGUI::Instance();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->gameObject(), updater->gameObject());
    EXPECT_TRUE(finger->IsLockedById(LocalNotificationGUI::LockId));
    LocalNotificationGUI::Show();  // the same instance, and still one lock
    EXPECT_EQ(LocalNotificationGUI::Instance(), shown);

    // A single Close frees the input although Show ran twice with the updater set, so the second
    // Show added no lock.
    LocalNotificationGUI::Close();
    EXPECT_EQ(LocalNotificationGUI::Instance(), nullptr);
    EXPECT_FALSE(finger->IsLockedById(LocalNotificationGUI::LockId));
    Frame();
    EXPECT_EQ(updater->gameObject()->GetComponent<LocalNotificationGUI>(), nullptr);
    LocalNotificationGUI::Close();  // nothing left to close
    // The handle is static and points to this fixture's updater; left set, it would let Show work
    // in a test that expects no update loop.
    SystemCore::Updater = {};
}

}  // namespace
