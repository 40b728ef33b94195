// The advertisement manager with a scripted adapter on a manual frame clock (0.25 s a frame)
// and a manual device clock: readiness waits with the waiting screen, the reports to
// listeners, analytics and callers, the closed-ad guard, the input lock, the offer wall, the
// banners and the allowance timer.

#include "framework/app/ads/AdvertisementManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SystemUpdater.h"
#include "core/util/TypeDetector.h"
#include "framework/app/AdvertisingFront.h"
#include "framework/app/TrackingManager.h"
#include "framework/game/GameClock.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveManager.h"
#include "framework/save/SaveDataJson.h"
#include "framework/ui/screens/UIManager.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/Runtime.h"
#include "tests/framework/save/MemoryStorage.h"
#include "tests/framework/ui/toolkit/windows/WindowFixture.h"

namespace {

using namespace Framework;
using UI::UIManager;

// Runs the real advertisement manager over an adapter that answers from its flags and notes the
// calls made to it. The adapter never reports how an ad ended, so the tests play that part by
// calling the manager's Finished methods, or leave it out to bring in the closed-ad guard. A
// request goes from a readiness test, through a wait if one is allowed, to the adapter's show
// call, and input stays locked until the result is in. That result is then checked in the caller's
// results, the listeners' heard and the last tracking event.
class ScriptedAdapter : public IAdvertisementAdapter {
public:
    bool CanShowInterstitial(const std::string&) override { return interstitialReady; }
    void ShowInterstitial(const std::string& id) override { shown.push_back("interstitial " + id); }
    bool CanShowRewardedVideo(const std::string&) override {
        ++rewardedPolls;
        return rewardedReady;
    }
    void ShowRewardedVideo(const std::string& id) override { shown.push_back("rewarded " + id); }
    bool CanShowOfferWall(const std::string&) override { return offerWallReady; }
    void ShowOfferWall(const std::string& id) override { shown.push_back("offer wall " + id); }
    bool CanShowBanner() override { return true; }
    void PreloadBanner(BannerSize, BannerPosition) override { shown.push_back("preload"); }
    void ShowBanner(BannerSize, BannerPosition) override { shown.push_back("banner"); }
    void HideBanner() override { shown.push_back("hide"); }
    // Noted but not followed by a report, so a result that comes after it was supplied by the
    // manager itself.
    void ForceCloseAd() override { shown.push_back("force close"); }

    bool rewardedReady = false, interstitialReady = false, offerWallReady = false;
    int rewardedPolls = 0;
    std::vector<std::string> shown;
};

class AdvertisementManagerTest : public WindowTesting::WindowFixture {
protected:
    // Clocks, network state and the waiting screen are in place before the manager is built, so it
    // starts on time that the test controls. The tracking record is shared by the process and is
    // cleared, or LastEvent could read another test's event.
    void SetUp() override {
        WindowFixture::SetUp();
        AdvertisementManager::RegisterModule();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        SystemUpdater::Initialize(nullptr);
        Base::Clock::SetSource([this] { return deviceMs; });
        Game::GameClock::Set(std::make_shared<Game::DeviceClock>());
        Engine::Application::SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        Register({WindowTesting::Box(AdvertisementManager::WaitingScreen)});
        TrackingManager::Instance()->Clear();
        ads = std::make_shared<AdvertisementManager>();
        adapter = std::make_shared<ScriptedAdapter>();
        ads->SetAdapter(adapter);
        rewardedListener = AdvertisementManager::OnAdvertisingVideoEnd(
            [this](const std::string& id, AdVideoResult r, const AdvertisementManager::Properties&) {
                heard.push_back(id + " " + AdVideoResultName(r));
            });
        AdvertisementManager::RegisterOnRewardedVideoEnd(rewardedListener);
        AdvertisementManager::RegisterOnRewardedVideoEnd(rewardedListener);  // held once
        AdvertisementManager::RegisterOnInterstitialEnd(rewardedListener);
        Frames(1);  // unscaled time above 0
    }
    // The listeners, the credit callback and the clock source sit in shared state and hold
    // pointers into the fixture or a test's locals, so they are detached before the base fixture
    // is torn down.
    void TearDown() override {
        AdvertisementManager::OnregisterOnRewardedVideoEnd(rewardedListener);
        AdvertisementManager::UnregisterOnInterstitialEnd(rewardedListener);
        AdvertisementManager::OnOfferWallCreditsReceived = nullptr;
        Game::GameClock::Set(nullptr);
        Base::Clock::ResetSource();
        UIManager::Instance()->CloseAll();
        TrackingManager::Instance()->Clear();
        WindowFixture::TearDown();
    }
    // Both clocks move before the frame runs and by the same amount, so the frame sees the new
    // time: Frames(8) is 2 s on each.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(0.25);
            deviceMs += 250;
            Engine::Runtime::RunFrame();
        }
    }
    bool Waiting() const { return UIManager::Instance()->IsOpened(AdvertisementManager::WaitingScreen); }
    const TrackingManager::Event& LastEvent() const { return TrackingManager::Instance()->Events().back(); }
    AdvertisementManager::OnAdvertisingVideoResult Record() {
        return [this](AdVideoResult r) { results.push_back(r); };
    }

    std::shared_ptr<Engine::ManualClock> clock;
    std::int64_t deviceMs = 1'800'000'000'000;
    std::shared_ptr<AdvertisementManager> ads;
    std::shared_ptr<ScriptedAdapter> adapter;
    AdvertisementManager::OnAdvertisingVideoEnd rewardedListener;
    std::vector<std::string> heard;
    std::vector<AdVideoResult> results;
};

TEST_F(AdvertisementManagerTest, ANotReadyVideoWaitsOnlyWithATimeoutAndIsSeenAtTheNextPoll) {
    struct Case {
        const char* name;
        float timeout;
        bool online;
        int readyAfterFrames;  // -1: never
        // The frames run after the request until the outcome is due; 0 means it is settled inside
        // the call, with no waiting screen.
        int frames;
        bool shown;
        int polls;
    };
    // Polls in the third row: the first test, then 0, 0.5, 1 and 1.5 s, five in all; the flag set
    // at 1.25 s has to wait for the last. With a timeout of 1 s there are the first test and those
    // at 0, 0.5 and 1 s, four, and the row ends before the flag would be set in frame 5.
    const std::vector<Case> cases = {
        {"no timeout", 0, true, -1, 0, false, 1},
        {"offline", 3, false, -1, 0, false, 1},
        // The first test, then the wait's own: at once and every 0.5 s.
        {"ready at 1.25 s, seen at 1.5 s", 3, true, 5, 6, true, 5},
        {"timeout 1 s", 1, true, 5, 4, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adapter->rewardedReady = false;
        adapter->rewardedPolls = 0;
        adapter->shown.clear();
        results.clear();
        heard.clear();
        Engine::Application::SetInternetReachability(c.online ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                              : Engine::NetworkReachability::NotReachable);
        ads->ShowRewardedVideo("shop", Record(), c.timeout);
        EXPECT_EQ(Waiting(), c.frames > 0);
        for (int f = 1; f <= c.frames; ++f) {
            // Set before the frame runs: frame 5 already has a ready ad, yet nothing may be shown
            // until the poll in frame 6.
            if (f == c.readyAfterFrames) adapter->rewardedReady = true;
            Frames(1);
            if (f < c.frames) {
                EXPECT_TRUE(adapter->shown.empty()) << f;
            }
        }
        EXPECT_EQ(adapter->rewardedPolls, c.polls);
        EXPECT_FALSE(Waiting());
        if (c.shown) {
            EXPECT_EQ(adapter->shown, std::vector<std::string>{"rewarded shop"});
            // The lock is held from the show call until the report below; the count of 0 at the
            // end of the row shows that each way out releases it.
            EXPECT_TRUE(hub->IsLockedById(AdvertisementManager::FingerLockId));
            ads->OnRewardedVideoFinished(AdVideoResult::Finished);
            EXPECT_EQ(results, std::vector<AdVideoResult>{AdVideoResult::Finished});
        } else {
            EXPECT_TRUE(adapter->shown.empty());
            // Listeners and caller see Failed; analytics the real reason.
            EXPECT_EQ(results, std::vector<AdVideoResult>{AdVideoResult::Failed});
            EXPECT_EQ(heard, std::vector<std::string>{"shop Failed"});
            EXPECT_EQ(LastEvent().Name, "RewardedVideo");
            EXPECT_EQ(LastEvent().Properties.at("result"), "2");
            EXPECT_EQ(LastEvent().Properties.at("wasReady"), "false");
            EXPECT_EQ(LastEvent().Properties.at("success"), "false");
        }
        EXPECT_EQ(hub->LockCount(), 0);
    }
}

TEST_F(AdvertisementManagerTest, TheResultPropertiesFollowTheKindAndTheCallbackComesOnce) {
    struct Case {
        bool rewarded;
        AdVideoResult result;
        const char* success;
        const char* skipped;
        bool failedKeys;
    };
    // success depends on the kind as well as the result: Skipped gives false for a rewarded video
    // but true for an interstitial. skipped follows the result alone, and errorCode and stringCode
    // are expected only in the Failed row.
    for (const Case c : {Case{true, AdVideoResult::Skipped, "false", "true", false},
                         Case{true, AdVideoResult::Finished, "true", "false", false},
                         Case{false, AdVideoResult::Skipped, "true", "true", false},
                         Case{false, AdVideoResult::Failed, "false", "false", true}}) {
        SCOPED_TRACE(AdVideoResultName(c.result));
        results.clear();
        adapter->rewardedReady = adapter->interstitialReady = true;
        AdvertisementManager::Properties fromAdapter;
        fromAdapter.Set("network", "test");
        if (c.rewarded) {
            ads->ShowRewardedVideo("r", Record(), 0);
            // The manager adds its keys to the properties it is given by pointer, so the test
            // reads them from its own object; network shows that the adapter's entry is kept.
            ads->OnRewardedVideoFinished(c.result, &fromAdapter);
            ads->OnRewardedVideoFinished(c.result, nullptr);  // a late second report calls back nothing
        } else {
            ads->ShowInterstitial("i", Record(), 0);
            ads->OnInterstitialFinished(c.result, &fromAdapter);
        }
        EXPECT_EQ(results, std::vector<AdVideoResult>{c.result});
        EXPECT_EQ(fromAdapter.Find("network")->ToString(), "test");
        EXPECT_EQ(fromAdapter.Find("success")->ToString(), c.success);
        EXPECT_EQ(fromAdapter.Find("skipped")->ToString(), c.skipped);
        EXPECT_EQ(fromAdapter.Find("wasReady")->ToString(), "true");
        EXPECT_EQ(fromAdapter.Find("errorCode") != nullptr, c.failedKeys);
        EXPECT_EQ(fromAdapter.Find("stringCode") != nullptr, c.failedKeys);
        EXPECT_EQ(LastEvent().Name, c.rewarded ? "RewardedVideo" : "Interstitial");
        EXPECT_EQ(hub->LockCount(), 0);
    }
}

TEST_F(AdvertisementManagerTest, AnAdNeverReportedIsClosedAfterFiveSecondsAtTheFirstTouch) {
    struct Case {
        bool rewarded;
        AdVideoResult forced;
    };
    for (const Case c : {Case{true, AdVideoResult::Finished}, Case{false, AdVideoResult::Failed}}) {
        SCOPED_TRACE(c.rewarded);
        results.clear();
        adapter->shown.clear();
        adapter->rewardedReady = adapter->interstitialReady = true;
        if (c.rewarded)
            ads->ShowRewardedVideo("r", Record(), 0);
        else
            ads->ShowInterstitial("i", Record(), 0);
        // The 6 s are past the limit of 5, yet time alone must not close the ad; results stays
        // empty until a touch.
        Frames(24);  // 6 s, no touch
        EXPECT_TRUE(results.empty());
        // The touch has to be in place before the frame that should notice it, and gone before the
        // next row, or that row's ad would be closed during its 24 frames without a new touch.
        Engine::Input::SetTouches({Engine::Touch(0, {1, 1}, Engine::TouchPhase::Began)});
        Frames(1);
        Engine::Input::SetTouches({});
        EXPECT_EQ(results, std::vector<AdVideoResult>{c.forced});
        EXPECT_EQ(adapter->shown.back(), "force close");
        EXPECT_EQ(ads->lastAdStartTime(), -1);
        EXPECT_EQ(hub->LockCount(), 0);
    }
}

TEST_F(AdvertisementManagerTest, DeclinedCreditsAreOfferedAgainAndBannersNeedAnAdapter) {
    std::vector<std::pair<int, int>> offered;
    bool take = false;
    AdvertisementManager::OnOfferWallCreditsReceived = [&](int credit, int total) {
        offered.emplace_back(credit, total);
        return take;
    };
    adapter->offerWallReady = true;
    ads->ShowOfferWall("wall");
    EXPECT_TRUE(hub->IsLockedById(AdvertisementManager::FingerLockId));
    // Declined, so the 5 stay pending. The next report of 3 is offered as 5 + 3 = 8, while the
    // total is passed on as reported, 23, and not summed.
    ads->OnOfferWallFinished(true, 5, 20);
    EXPECT_EQ(hub->LockCount(), 0);
    take = true;
    ads->OnOfferWallFinished(true, 3, 23);
    EXPECT_EQ(offered, (std::vector<std::pair<int, int>>{{5, 20}, {8, 23}}));
    EXPECT_EQ(ads->OfferWallPendingCredit(), 0);
    EXPECT_EQ(ads->OfferWallTotalCredit(), 23);
    adapter->offerWallReady = false;
    ads->ShowOfferWall("wall");  // not available: reported as nothing gained
    EXPECT_EQ(offered.size(), 2u);

    // Without an adapter each request has to end at once: no lock left behind, and the
    // interstitial fails straight away in spite of its timeout of 3 s, with no waiting screen.
    auto bare = std::make_shared<AdvertisementManager>();
    bare->SetAdapter(nullptr);
    EXPECT_FALSE(bare->AdapterExists());
    EXPECT_FALSE(bare->CanShowBanner());
    bare->ShowBanner(BannerSize::AUTO, BannerPosition::TOP);
    bare->ShowOfferWall("wall");
    EXPECT_EQ(hub->LockCount(), 0);
    bare->ShowInterstitial("i", Record(), 3);
    EXPECT_EQ(results, std::vector<AdVideoResult>{AdVideoResult::Failed});
    EXPECT_FALSE(Waiting());
    ads->ShowBanner(BannerSize::SIZE_320x50, BannerPosition::BOTTOM);
    EXPECT_EQ(adapter->shown.back(), "banner");
}

TEST_F(AdvertisementManagerTest, TheAllowanceRefillsAtOnceWithAZeroIntervalAndARestoredTimerRestarts) {
    int refills = 0;
    ads->OnNewRewardedVideoAvailable = [&] { ++refills; };
    ads->Initialize();  // interval 0: completes at once
    EXPECT_EQ(ads->AvailableRewardedVideos(), 2);
    EXPECT_EQ(refills, 1);
    adapter->rewardedReady = true;
    // The check below cannot see the 1 in between, as the refill happens inside this call; refills
    // going from 1 to 2 is the proof. A null callback is accepted.
    ads->ShowRewardedVideo("r", nullptr, 0);  // 1 left: the finished timer restarts and completes
    EXPECT_EQ(ads->AvailableRewardedVideos(), 2);
    EXPECT_EQ(refills, 2);
    ads->OnRewardedVideoFinished(AdVideoResult::Finished);

    auto first = std::make_shared<AdvertisementManager>();
    first->RewardedVideosTimeInterval = 100;
    first->Initialize();
    first->SetAvailableRewardedVideos(0);
    const std::string saved = Save::SaveDataJson::Serialize(Any(first));
    first->TimerRewardedVideo()->Destroy();
    deviceMs += 60'000;  // a minute closed
    auto restored = Save::SaveDataJson::Deserialize<AdvertisementManager>(saved);
    ASSERT_NE(restored, nullptr);
    // The mark is set before Initialize, after which the saved timer is running again. Of its 100
    // s, 60 passed on the device clock alone, with no frames run, so 40 are left.
    restored->SetFromSave(true);
    restored->Initialize();
    ASSERT_NE(restored->TimerRewardedVideo(), nullptr);
    EXPECT_NEAR(restored->TimerRewardedVideo()->GetTimeLeft(), 40, 1e-6);
    // 156 frames are 39 s, just short of the 40, and the count stays 0. Eight more make 41 s and
    // the refill comes.
    Frames(156);
    EXPECT_EQ(restored->AvailableRewardedVideos(), 0);
    Frames(8);
    EXPECT_EQ(restored->AvailableRewardedVideos(), 2);
}

TEST_F(AdvertisementManagerTest, TheFrontReachesTheRegistrysManagerWhileThereIsOne) {
    adapter->rewardedReady = adapter->interstitialReady = adapter->offerWallReady = true;
    const auto showAll = [] {
        AdvertisingFront::ShowRewardedVideo("a", nullptr, 0);
        AdvertisingFront::ShowInterstitial("b", nullptr, 0);
        AdvertisingFront::ShowOfferWall("c");
    };
    // The fixture's own manager exists with a ready adapter, but the front asks the registry,
    // which is empty after the reset, so the calls must end without effect.
    GameLogicProvider::Reset();
    showAll();  // no manager in the registry
    EXPECT_TRUE(adapter->shown.empty());

    Save::SaveManager& saves = Save::SaveManager::Instance();
    saves.SetCanSaveLocally(true);
    // The save manager is shared by the process and may already hold a storage of this name, so
    // one is added only if there is none.
    if (!saves.GetStorage(std::string("AdvertisementManager")))
        saves.AddLocalStorage(std::make_unique<SaveTests::MemoryStorage>("AdvertisementManager", TypeOf<AdvertisementManager>()))
            ->Enable();
    Reflection::TypeDetector::SetCurrent(
        std::make_shared<Reflection::TypeDetector>(std::make_shared<Reflection::AssemblyDetector>()));
    GameLogicProvider::Instance()->Initialize();
    Reflection::TypeDetector::SetCurrent(nullptr);
    ASSERT_NE(AdvertisementManager::Instance(), nullptr);
    // The registry has a manager of its own; giving it the fixture's adapter lets shown record its
    // calls.
    AdvertisementManager::Instance()->SetAdapter(adapter);
    showAll();
    EXPECT_EQ(adapter->shown, (std::vector<std::string>{"rewarded a", "interstitial b", "offer wall c"}));
    GameLogicProvider::Reset();
}

}  // namespace
