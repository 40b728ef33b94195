#pragma once
// The one place through which the game asks for an advertisement: rewarded videos,
// interstitials, the offer wall and banners. An ad-network adapter (SetAdapter, handed over by
// the entry component's InitAds) does the showing; the manager locks the input while an ad is
// up, shows the waiting screen "TransactionInProgress" while it waits for an ad to be ready,
// turns every outcome into one result with fixed properties, reports it to the static
// listeners, to analytics ("RewardedVideo", "Interstitial") and to the caller's callback (at
// most once), and closes an ad by force when the network never reports its end (5 s of
// unscaled time, then the first touch). It also keeps a persisted allowance of rewarded
// videos that refills on a timer. Without an adapter every video request ends at once as not
// available (listeners and callback get Failed).
//
//   AdvertisementManager::Instance()->ShowRewardedVideo("shop", [](AdVideoResult r) { ... }, 3);
//
// A game-logic object and save object of the storage "AdvertisementManager"
// ("AdvertisementManager.dat", saved every frame). Main thread only; listener registration
// is safe from any thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "framework/app/IAdvertisementAdapter.h"
#include "framework/app/tracking/TrackingValue.h"
#include "framework/game/GameTimer.h"
#include "framework/save/IGameLogic.h"
#include "framework/save/SaveObject.h"

namespace Framework {

class AdvertisementManager : public Save::SaveObject, public IGameLogic {
public:
    using Properties = TrackingProperties;
    // The static listeners: (placement id, result, properties).
    using OnAdvertisingVideoEnd = Handler<const std::string&, AdVideoResult, const Properties&>;
    // The caller's callback of one request.
    using OnAdvertisingVideoResult = std::function<void(AdVideoResult)>;
    // (credit, total credit) → the listener used the credits.
    using OnOfferWallEnd = std::function<bool(int credit, int totalCredit)>;
    // The shapes of the reports, for adapters that report through callbacks.
    using OnAdVideoFinishedDelegate = std::function<void(AdVideoResult, Properties*)>;
    using OnOfferWallFinishedDelegate = std::function<void(bool success, int credit, int totalCredit)>;
    using OnBannerShownDelegate = std::function<void()>;

    static constexpr const char* LogId = "Ads";
    static constexpr const char* LogIdRewarded = "RewardedVideo";
    static constexpr const char* LogIdInterstitial = "Interstitial";
    static constexpr const char* LogIdOfferWall = "OfferWall";
    static constexpr const char* LogIdBanner = "Banner";
    static constexpr const char* EventName_RewardedVideo = "RewardedVideo";
    static constexpr const char* EventName_Interstitial = "Interstitial";
    static constexpr const char* FingerLockId = "AdvertisementManager";
    static constexpr const char* WaitingScreen = "TransactionInProgress";
    static constexpr const char* TimerId = "RewardedVideos";
    static constexpr float readinessRefreshInterval = 0.5f;
    static constexpr float forcedCloseDelay = 5;

    static inline HandlerList<const std::string&, AdVideoResult, const Properties&> OnRewardedVideoEnd;
    static inline HandlerList<const std::string&, AdVideoResult, const Properties&> OnInterstitialVideoEnd;
    // Offered the pending credits at each offer-wall report.
    static inline OnOfferWallEnd OnOfferWallCreditsReceived;

    AdvertisementManager() = default;

    // The registry's object; none before the game logics are made.
    static std::shared_ptr<AdvertisementManager> Instance();
    // Lists the manager with the framework's types and lets InitAds hand its adapter over.
    static void RegisterModule();

    void Initialize() override;
    void OnDataUpdated() override {}

    // Keeps a present adapter; none is logged and keeps the previous one.
    void SetAdapter(std::shared_ptr<IAdvertisementAdapter> adapter);
    const std::shared_ptr<IAdvertisementAdapter>& GetAdapter() const { return _adapter; }
    bool AdapterExists() const { return _adapter != nullptr; }
    bool Disabled() const { return false; }
    void SetDisabled(bool) {}
    bool CanShowRewardedVideo() const { return true; }
    bool IsRewardedReady(const std::string& placementId);
    bool IsInterstitialReady(const std::string& placementId);

    // `timeout` in seconds: how long to wait for a not-ready ad while the internet is
    // reachable (0: no wait).
    void ShowRewardedVideo(const std::string& placementId, OnAdvertisingVideoResult onEnd, float timeout);
    void ShowInterstitial(const std::string& placementId, OnAdvertisingVideoResult onEnd, float timeout);
    void ShowOfferWall(const std::string& placementId);
    bool CanShowBanner();
    void PreloadBanner(BannerSize size, BannerPosition position);
    void ShowBanner(BannerSize size, BannerPosition position);
    void HideBanner();

    int OfferWallPendingCredit() const { return _offerWallPendingCredits; }
    int OfferWallTotalCredit() const { return _offerWallTotalCredits; }
    void ConsumeOfferWallPendingCredit();
    // Removes the manager's input lock when it is held.
    void ForceUnlockFinger();

    // The adapter's reports (main thread). `properties` may be none; given, the result's
    // properties are written into it.
    void OnRewardedVideoFinished(AdVideoResult result, Properties* properties = nullptr);
    void OnInterstitialFinished(AdVideoResult result, Properties* properties = nullptr);
    void OnOfferWallFinished(bool success, int credit, int totalCredit);
    void OnBannerShown();

    // Each listener at most once.
    static void RegisterOnRewardedVideoEnd(const OnAdvertisingVideoEnd& listener) { OnRewardedVideoEnd.AddUnique(listener); }
    static void OnregisterOnRewardedVideoEnd(const OnAdvertisingVideoEnd& listener) { OnRewardedVideoEnd.Remove(listener); }
    static void RegisterOnInterstitialEnd(const OnAdvertisingVideoEnd& listener) { OnInterstitialVideoEnd.AddUnique(listener); }
    static void UnregisterOnInterstitialEnd(const OnAdvertisingVideoEnd& listener) { OnInterstitialVideoEnd.Remove(listener); }

    static bool IsRewardedVideoSuccess(AdVideoResult result) { return result == AdVideoResult::Finished; }
    static bool IsInterstitialSuccess(AdVideoResult result) { return result != AdVideoResult::Failed; }
    // Plain callbacks in the manager's shapes; none gives none.
    static OnAdvertisingVideoEnd ConvertCallback(std::function<void(std::string, AdVideoResult, Properties)> action);
    static OnAdvertisingVideoResult ConvertCallback(std::function<void(AdVideoResult)> action);
    static OnOfferWallEnd ConvertCallback(std::function<bool(int, int)> action);

    // The result's properties for a rewarded video or an interstitial, written into `into`.
    static void GetCallbackProperties(Properties& into, const std::string& placementId, AdVideoResult result, bool rewarded);

    // Saved: the allowance's timer ("TimerRewardedVideo") and the videos left.
    std::shared_ptr<Game::GameTimer> TimerRewardedVideo() { return GetProperty<std::shared_ptr<Game::GameTimer>>("TimerRewardedVideo"); }
    void SetTimerRewardedVideo(std::shared_ptr<Game::GameTimer> timer) { SetProperty("TimerRewardedVideo", std::move(timer)); }
    int AvailableRewardedVideos() { return GetProperty<int>("AvailableRewardedVideos"); }
    void SetAvailableRewardedVideos(int count) { SetProperty("AvailableRewardedVideos", count); }

    int RewardedVideosPerInterval = 2;
    float RewardedVideosTimeInterval = 0;
    std::function<void()> OnNewRewardedVideoAvailable;

    const std::string& currentAdCategoryId() const { return _currentAdCategoryId; }
    float lastAdStartTime() const { return _lastAdStartTime; }

    static void Reflect(TypeBuilder<AdvertisementManager>& t);

private:
    enum class Kind { Rewarded, Interstitial };
    void Show(Kind kind, const std::string& placementId, OnAdvertisingVideoResult onEnd, float timeout);
    bool IsReady(Kind kind, const std::string& placementId);
    void OnAvailable(Kind kind, const std::string& placementId);
    void OnNotAvailable(Kind kind, const std::string& placementId, OnAdvertisingVideoResult onEnd);
    void Finished(Kind kind, AdVideoResult result, Properties* properties);
    void Refill();
    void LockInput();
    void UnlockInput();
    void OpenWaitingScreen();
    void CloseWaitingScreen();
    void StartAdClosedSecurity(std::function<void()> forceEnd);
    void CheckAdClosed(std::uint64_t guard);
    void StopAdClosedSecurity();
    void Report(Kind kind, const std::string& placementId, AdVideoResult listenerResult, const Properties& properties);

    std::shared_ptr<IAdvertisementAdapter> _adapter;
    std::string _currentAdCategoryId;
    OnAdvertisingVideoResult _onAdEnd;
    int _offerWallPendingCredits = 0;
    int _offerWallTotalCredits = 0;
    float _lastAdStartTime = -1;
    std::function<void()> _forceEndDelegate;
    std::uint64_t _guard = 0;  // names the running closed-ad guard; older checks stop
};

}  // namespace Framework

CELLBLOCK_EXTERN_TYPE(::Framework::AdvertisementManager)
