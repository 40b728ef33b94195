/*
 * Sends ad requests to a single adapter and brings each video request to a common ending. Show
 * starts a ready video, waits for one that is not ready, or refuses it; OnAvailable starts the ad
 * and its guard, and Finished or OnNotAvailable then unlocks the input, fills the properties,
 * reports and calls back. Rewarded videos and interstitials share this path and its fields, so
 * _onAdEnd, _currentAdCategoryId and _lastAdStartTime describe one video at a time. The offer wall
 * uses the same input lock with its own credit counters, while banners go straight to the adapter.
 */
#include "framework/app/ads/AdvertisementManager.h"

#include <mutex>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/util/TypeRegistry.h"
#include "framework/app/AdvertisingFront.h"
#include "framework/app/TrackingManager.h"
#include "framework/app/startup/StartupHooks.h"
#include "framework/game/GameClock.h"
#include "framework/game/GameModule.h"
#include "framework/save/FileStorageFactory.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/save/SaveModule.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/screens/UIManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace Framework {

namespace {

using QuorScript::ScriptUtils;

// What differs between the two kinds of video.
struct KindTexts {
    const char* show;             // "ShowRewardedVideo"
    const char* available;        // "OnRewardedAvailable"
    const char* notAvailable;     // "OnRewardedNotAvailable"
    const char* category;         // log category of the kind
    // Goes to TrackingManager, while the category goes to the log; both hold the same text for
    // each kind, so changing this one renames the analytics event alone.
    const char* eventName;        // analytics event
};

constexpr KindTexts kRewarded{"ShowRewardedVideo", "OnRewardedAvailable", "OnRewardedNotAvailable",
                              AdvertisementManager::LogIdRewarded, AdvertisementManager::EventName_RewardedVideo};
constexpr KindTexts kInterstitial{"ShowInterstitial", "OnInterstitialAvailable", "OnInterstitialNotAvailable",
                                  AdvertisementManager::LogIdInterstitial, AdvertisementManager::EventName_Interstitial};

void Trace(const std::string& text) { Log::TraceCategory(AdvertisementManager::LogId, text); }

std::string SecondsText(float seconds) { return Base::FormatV("{0}", seconds); }

}  // namespace

// Looked up again on each call instead of being cached, so callers have to test the result for
// null, as the hooks below do.
std::shared_ptr<AdvertisementManager> AdvertisementManager::Instance() {
    return GameLogicProvider::Instance()->GetLogic<AdvertisementManager>();
}

void AdvertisementManager::RegisterModule() {
    static std::once_flag once;
    // Type registration runs once however often RegisterModule is called; the hooks after it are
    // assigned again with the same behaviour. The save and game modules are registered ahead of
    // this type, which derives from SaveObject and stores a GameTimer.
    std::call_once(once, [] {
        Save::RegisterSaveModule();
        Game::RegisterGameModule();
        AddType<AdvertisementManager>(TypeRegistry::Instance().AddModule("Calder-Framework"));
    });
    // The first adapter to arrive by this route stays: a later start finds AdapterExists() true
    // and changes nothing. A direct SetAdapter call does replace it.
    StartupHooks::AdsStart = [](const std::shared_ptr<IAdvertisementAdapter>& adapter) {
        const std::shared_ptr<AdvertisementManager> manager = Instance();
        if (manager && !manager->AdapterExists()) manager->SetAdapter(adapter);
    };
    // Behind the front, each call goes to the registry's manager while there is one.
    AdvertisingFront::Installed = {
        [](const std::string& placementId, AdvertisingFront::OnEnd onEnd, float timeout) {
            if (const auto manager = Instance()) manager->ShowRewardedVideo(placementId, std::move(onEnd), timeout);
        },
        [](const std::string& placementId, AdvertisingFront::OnEnd onEnd, float timeout) {
            if (const auto manager = Instance()) manager->ShowInterstitial(placementId, std::move(onEnd), timeout);
        },
        [](const std::string& placementId) {
            if (const auto manager = Instance()) manager->ShowOfferWall(placementId);
        }};
}

void AdvertisementManager::Reflect(TypeBuilder<AdvertisementManager>& t) {
    t.Name("Framework.Ads", "AdvertisementManager").Base<Save::SaveObject>().Implements<IGameLogic>().Constructor<>();
    t.TypeAttribute(Save::DeclareStorage<AdvertisementManager>("AdvertisementManager", "AdvertisementManager.dat",
                                                               Save::SaveFrequency::Frame, 1));
    // These names are the same strings that the header's accessors pass to GetProperty and
    // SetProperty; a rename has to change both.
    t.Property("TimerRewardedVideo", &AdvertisementManager::TimerRewardedVideo, &AdvertisementManager::SetTimerRewardedVideo)
        .Property("AvailableRewardedVideos", &AdvertisementManager::AvailableRewardedVideos,
                  &AdvertisementManager::SetAvailableRewardedVideos);
}

// ---- Allowance ---------------------------------------------------------------------------

void AdvertisementManager::Initialize() {
    // Three cases: a timer restored from the save gets its handler again and resumes with its
    // saved start date and time left; a timer that is present without a save is left alone, so a
    // second call does not restart it; with no timer, a new one starts now.
    std::shared_ptr<Game::GameTimer> timer = TimerRewardedVideo();
    const auto refill = [this](Game::GameTimer&) { Refill(); };
    if (timer) {
        if (!FromSave()) return;
        // Set before Start, so a timer that completes while starting already has its handler.
        timer->OnComplete = refill;
        timer->Start(timer->StartDate(), timer->GetTimeLeft());
        return;
    }
    timer = std::make_shared<Game::GameTimer>(TimerId);
    SetTimerRewardedVideo(timer);
    timer->OnComplete = refill;
    // The count is not filled here; that happens in Refill when the timer completes.
    timer->Start(Game::GameClock::Current().Now(), RewardedVideosTimeInterval);
}

void AdvertisementManager::Refill() {
    // Sets the count and does not add to it: with 2 per interval, one video left becomes 2, not 3.
    SetAvailableRewardedVideos(RewardedVideosPerInterval);
    if (OnNewRewardedVideoAvailable) OnNewRewardedVideoAvailable();
}

// ---- Adapter -----------------------------------------------------------------------------

void AdvertisementManager::SetAdapter(std::shared_ptr<IAdvertisementAdapter> adapter) {
    if (!adapter) {
        Trace("Null adapter set for advertisement manager. Manager won't initialize.");
        return;
    }
    _adapter = std::move(adapter);
    Trace("Initialized");
}

bool AdvertisementManager::IsRewardedReady(const std::string& placementId) {
    // The null test comes first, so a check without an adapter gives false. Only the adapter's
    // answer counts; the saved allowance plays no part in readiness.
    return _adapter && _adapter->CanShowRewardedVideo(placementId);
}

bool AdvertisementManager::IsInterstitialReady(const std::string& placementId) {
    return _adapter && _adapter->CanShowInterstitial(placementId);
}

bool AdvertisementManager::IsReady(Kind kind, const std::string& placementId) {
    return kind == Kind::Rewarded ? IsRewardedReady(placementId) : IsInterstitialReady(placementId);
}

// ---- Videos ------------------------------------------------------------------------------

void AdvertisementManager::ShowRewardedVideo(const std::string& placementId, OnAdvertisingVideoResult onEnd, float timeout) {
    Show(Kind::Rewarded, placementId, std::move(onEnd), timeout);
}

void AdvertisementManager::ShowInterstitial(const std::string& placementId, OnAdvertisingVideoResult onEnd, float timeout) {
    Show(Kind::Interstitial, placementId, std::move(onEnd), timeout);
}

void AdvertisementManager::Show(Kind kind, const std::string& placementId, OnAdvertisingVideoResult onEnd, float timeout) {
    const KindTexts& texts = kind == Kind::Rewarded ? kRewarded : kInterstitial;
    const std::string show = texts.show;
    Trace(show + ": placementId=" + placementId + " timeout=" + SecondsText(timeout));
    // Finished takes the placement id from this field, because the adapter's report carries only
    // the result and the properties.
    _currentAdCategoryId = placementId;
    if (_adapter) {
        Trace(show + ": Testing if ad availability and ready...");
        if (IsReady(kind, placementId)) {
            Trace(show + ": Is ready !");
            LockInput();
            // Stored before OnAvailable calls the adapter, so an adapter that reports the end from
            // inside its show call still finds the callback.
            _onAdEnd = std::move(onEnd);
            OnAvailable(kind, placementId);
            return;
        }
        Trace(show + ": Not ready !");
        // Both conditions are needed to wait. A timeout of 0 or an unreachable network falls
        // through to OnNotAvailable at the end, which is also where a request without an adapter
        // lands.
        if (timeout > 0 && Engine::Application::internetReachability() != Engine::NetworkReachability::NotReachable) {
            Trace(show + ": Waiting for ad to be ready (timeout=" + SecondsText(timeout) + ") !");
            // Held for the whole wait: OnAvailable keeps this lock for the ad itself, and
            // OnNotAvailable releases it.
            LockInput();
            OpenWaitingScreen();
            // The manager lives for the run in the registry; the waits hold it too.
            auto self = std::static_pointer_cast<AdvertisementManager>(shared_from_this());
            // Both endings below need the same callback, and std::function requires copyable
            // captures, so it sits behind a shared pointer; the ending that runs moves it out.
            auto callback = std::make_shared<OnAdvertisingVideoResult>(std::move(onEnd));
            ScriptUtils::WaitWithTimeout(
                readinessRefreshInterval, timeout, [self, kind, placementId] { return self->IsReady(kind, placementId); },
                [self, kind, placementId, callback] {
                    self->_onAdEnd = std::move(*callback);
                    self->OnAvailable(kind, placementId);
                },
                [self, kind, placementId, callback] { self->OnNotAvailable(kind, placementId, std::move(*callback)); });
            return;
        }
    }
    OnNotAvailable(kind, placementId, std::move(onEnd));
}

void AdvertisementManager::OnAvailable(Kind kind, const std::string& placementId) {
    const KindTexts& texts = kind == Kind::Rewarded ? kRewarded : kInterstitial;
    Trace(std::string(texts.available) + ": Showing ad now");
    if (kind == Kind::Rewarded) {
        // One video is used up when the show starts, whatever its result turns out to be.
        SetAvailableRewardedVideos(AvailableRewardedVideos() - 1);
        const std::shared_ptr<Game::GameTimer> timer = TimerRewardedVideo();
        // Starts the refill only when the timer has run out, so further videos do not push a
        // running refill back. With 2 left and a finished timer, the count drops to 1, 1 < 2 holds
        // and the timer starts; the next show brings the count to 0 and leaves the running timer
        // as it is.
        if (timer && timer->IsFinished() && AvailableRewardedVideos() < RewardedVideosPerInterval)
            timer->Start(Game::GameClock::Current().Now(), RewardedVideosTimeInterval);
    } else {
        // Set again because another request can have replaced the id while this one was waiting.
        _currentAdCategoryId = placementId;
    }
    // The result used when the guard has to end the ad: a rewarded video then counts as Finished,
    // which IsRewardedVideoSuccess accepts, whereas an interstitial counts as Failed.
    const AdVideoResult forced = kind == Kind::Rewarded ? AdVideoResult::Finished : AdVideoResult::Failed;
    // Comes before the adapter's show call: an ad that ends inside that call must find the guard
    // there to stop, or the guard would start after the end and keep running. The forced end
    // passes through Finished like a normal report, but without adapter properties.
    StartAdClosedSecurity([this, kind, forced] { Finished(kind, forced, nullptr); });
    CloseWaitingScreen();
    if (kind == Kind::Rewarded)
        _adapter->ShowRewardedVideo(placementId);
    else
        _adapter->ShowInterstitial(placementId);
}

// Ends a request whose ad never started. The callback arrives as a parameter and _onAdEnd is left
// alone, since that field belongs to an ad that did start.
void AdvertisementManager::OnNotAvailable(Kind kind, const std::string& placementId, OnAdvertisingVideoResult onEnd) {
    const KindTexts& texts = kind == Kind::Rewarded ? kRewarded : kInterstitial;
    Trace(std::string(texts.notAvailable) + ": Cannot show ad now");
    Log::TraceCategory(texts.category, "Not available");
    UnlockInput();
    CloseWaitingScreen();
    Properties properties;
    // The properties keep the precise NotAvailable, which makes wasReady false, while the
    // listeners and the callback get the plainer Failed.
    GetCallbackProperties(properties, placementId, AdVideoResult::NotAvailable, kind == Kind::Rewarded);
    Report(kind, placementId, AdVideoResult::Failed, properties);
    if (onEnd) onEnd(AdVideoResult::Failed);
}

void AdvertisementManager::OnRewardedVideoFinished(AdVideoResult result, Properties* properties) {
    Finished(Kind::Rewarded, result, properties);
}

void AdvertisementManager::OnInterstitialFinished(AdVideoResult result, Properties* properties) {
    Finished(Kind::Interstitial, result, properties);
}

void AdvertisementManager::Finished(Kind kind, AdVideoResult result, Properties* properties) {
    const KindTexts& texts = kind == Kind::Rewarded ? kRewarded : kInterstitial;
    Log::TraceCategory(texts.category, "Finished with Result: {0}", std::string(AdVideoResultName(result)));
    // Lock and guard are removed before anyone is told: a listener or the callback may request the
    // next ad at once, and cleaning up afterwards would take away that ad's lock and guard.
    UnlockInput();
    StopAdClosedSecurity();
    Properties own;
    // An adapter that passes its own object gets the result written into it, and other entries it
    // put there beforehand are reported along with them.
    Properties& written = properties != nullptr ? *properties : own;
    GetCallbackProperties(written, _currentAdCategoryId, result, kind == Kind::Rewarded);
    Report(kind, _currentAdCategoryId, result, written);
    if (_onAdEnd) {
        // Emptied before the call, so a repeated report finds no callback, and a request made
        // inside the callback can store its own without having it wiped afterwards.
        const OnAdvertisingVideoResult callback = std::exchange(_onAdEnd, nullptr);
        callback(result);
    }
}

void AdvertisementManager::Report(Kind kind, const std::string& placementId, AdVideoResult listenerResult,
                                  const Properties& properties) {
    const KindTexts& texts = kind == Kind::Rewarded ? kRewarded : kInterstitial;
    (kind == Kind::Rewarded ? OnRewardedVideoEnd : OnInterstitialVideoEnd).Raise(placementId, listenerResult, properties);
    // The listeners have already run at this point; analytics gets the same properties as text, in
    // the order in which the set yields them.
    TrackingManager::OrderedProperties ordered;
    for (const auto& [key, value] : properties) ordered.emplace_back(key, value.ToString());
    TrackingManager::Instance()->LogOrderedEvent(texts.eventName, ordered);
}

void AdvertisementManager::GetCallbackProperties(Properties& into, const std::string& placementId, AdVideoResult result,
                                                 bool rewarded) {
    into.Set("id", placementId);
    into.Set("result", result);
    // The two kinds judge differently: a Skipped rewarded video is no success, while a Skipped
    // interstitial is one.
    into.Set("success", rewarded ? IsRewardedVideoSuccess(result) : IsInterstitialSuccess(result));
    into.Set("skipped", result == AdVideoResult::Skipped);
    into.Set("wasReady", result != AdVideoResult::NotAvailable);
    // Only Failed adds these three entries, with fixed values because AdVideoResult brings no
    // details; a NotAvailable result goes without them.
    if (result == AdVideoResult::Failed) {
        into.Set("errorCode", 0);
        into.Set("stringCode", "Undefined");
        into.Set("reason", nullptr);
    }
}

// ---- Closed-ad guard ---------------------------------------------------------------------

void AdvertisementManager::StartAdClosedSecurity(std::function<void()> forceEnd) {
    Trace("StartAdClosedSecurity: START");
    _lastAdStartTime = Engine::Time::unscaledTime();
    _forceEndDelegate = std::move(forceEnd);
    // Gives this ad's chain of checks its own number. If chain 4 still has a check booked when a
    // new ad starts chain 5, that check sees 4 != 5 and ends; without the number both chains would
    // go on, as the start time is positive again.
    const std::uint64_t guard = ++_guard;
    ScriptUtils::CallNextFrameFor(*this, [this, guard] { CheckAdClosed(guard); });
}

void AdvertisementManager::CheckAdClosed(std::uint64_t guard) {
    // Ends the chain by returning without booking another check, either because a newer guard has
    // started or because StopAdClosedSecurity has set the start time to -1.
    if (guard != _guard || !(_lastAdStartTime > 0)) return;
    // Both parts must hold in the same frame. For a start at 12.0, a touch at 16.5 is ignored (4.5
    // s), and so is 20.0 without a touch; a touch at 20.1 ends the ad (8.1 > 5).
    if (Engine::Time::unscaledTime() - _lastAdStartTime > forcedCloseDelay && Engine::Input::touchCount() >= 1) {
        Trace("AdClosedSecurity: Triggered, forcing the ad to close now");
        if (!_forceEndDelegate) {
            Trace("ERROR: forceEndDelegate should never be null");
            return;
        }
        if (_adapter) _adapter->ForceCloseAd();
        // The forced end leads through Finished to StopAdClosedSecurity, which clears
        // _forceEndDelegate; the local copy keeps the function alive while it runs.
        const std::function<void()> forceEnd = _forceEndDelegate;
        forceEnd();
        return;
    }
    ScriptUtils::CallNextFrameFor(*this, [this, guard] { CheckAdClosed(guard); });
}

void AdvertisementManager::StopAdClosedSecurity() {
    Trace("StopAdClosedSecurity: STOP");
    _forceEndDelegate = nullptr;
    // Makes a check already booked for the next frame stop. _guard stays as it is; the next start
    // raises it.
    _lastAdStartTime = -1;
}

// ---- Offer wall and banners --------------------------------------------------------------

void AdvertisementManager::ShowOfferWall(const std::string& placementId) {
    if (!_adapter) {
        Log::TraceCategory(LogIdOfferWall, "No adapter linked to advertisement manager");
        return;
    }
    _currentAdCategoryId = placementId;
    if (_adapter->CanShowOfferWall(placementId)) {
        // Locked before the adapter call, so a report made inside that call can release the lock
        // through OnOfferWallFinished.
        LockInput();
        _adapter->ShowOfferWall(placementId);
        return;
    }
    Log::TraceCategory(LogIdOfferWall, "Not available");
    // Takes the normal report path with no credit, so credits still pending from earlier reports
    // are offered to the listener again.
    OnOfferWallFinished(false, 0, 0);
}

void AdvertisementManager::OnOfferWallFinished(bool success, int credit, int totalCredit) {
    if (success) {
        // Credits add up, while the total is replaced by the latest figure. Reports of 10 and then
        // 5 with no listener set leave 15 pending, and a listener set later is offered 15 at the
        // next report.
        _offerWallPendingCredits += credit;
        _offerWallTotalCredits = totalCredit;
    }
    UnlockInput();
    if (OnOfferWallCreditsReceived && _offerWallPendingCredits >= 1) {
        // Copied because the listener may replace the static callback while it runs. The pending
        // count is tested again after the call, since the listener may have called
        // ConsumeOfferWallPendingCredit itself.
        const OnOfferWallEnd listener = OnOfferWallCreditsReceived;
        if (listener(_offerWallPendingCredits, _offerWallTotalCredits) && success && _offerWallPendingCredits > 0)
            ConsumeOfferWallPendingCredit();
    }
}

void AdvertisementManager::ConsumeOfferWallPendingCredit() {
    // Logged before the reset, or the line would show 0. The total stays as last reported.
    Log::TraceCategory(LogIdOfferWall, "Consumed {0} credit, Total is {1}", _offerWallPendingCredits, _offerWallTotalCredits);
    _offerWallPendingCredits = 0;
}

bool AdvertisementManager::CanShowBanner() {
    // Banners take no input lock and have no result callback, so the banner calls either pass
    // straight to the adapter or log and do nothing.
    if (!_adapter) {
        Log::TraceCategory(LogIdBanner, "No adapter linked to advertisement manager");
        return false;
    }
    return _adapter->CanShowBanner();
}

void AdvertisementManager::PreloadBanner(BannerSize size, BannerPosition position) {
    if (!_adapter) {
        Log::TraceCategory(LogIdBanner, "No adapter linked to advertisement manager");
        return;
    }
    _adapter->PreloadBanner(size, position);
}

void AdvertisementManager::ShowBanner(BannerSize size, BannerPosition position) {
    if (!_adapter) {
        Log::TraceCategory(LogIdBanner, "No adapter linked to advertisement manager");
        return;
    }
    _adapter->ShowBanner(size, position);
}

void AdvertisementManager::HideBanner() {
    if (!_adapter) {
        Log::TraceCategory(LogIdBanner, "No adapter linked to advertisement manager");
        return;
    }
    _adapter->HideBanner();
}

void AdvertisementManager::OnBannerShown() { Log::TraceCategory(LogIdBanner, "OnBannerShown"); }

// ---- Input lock and waiting screen -------------------------------------------------------

void AdvertisementManager::LockInput() {
    // Without a Finger nothing is locked and the ad still goes ahead.
    if (UI::Finger* finger = UI::Finger::Instance()) finger->LockControl(FingerLockId);
}

void AdvertisementManager::UnlockInput() {
    UI::Finger* finger = UI::Finger::Instance();
    // Tested first because some endings come without a lock, such as a request without an adapter,
    // which reaches OnNotAvailable before any LockInput call.
    if (finger != nullptr && finger->IsLockedById(FingerLockId)) finger->UnlockControl(FingerLockId);
}

void AdvertisementManager::ForceUnlockFinger() { UnlockInput(); }

void AdvertisementManager::OpenWaitingScreen() { UI::UIManager::Instance()->AddScreen(WaitingScreen, 0); }

void AdvertisementManager::CloseWaitingScreen() {
    UI::UIManager* ui = UI::UIManager::Instance();
    // Called for each video that starts or is refused, even when no wait opened the screen, hence
    // the test.
    if (ui->IsOpened(WaitingScreen)) ui->CloseScreen(WaitingScreen);
}

// ---- Plain callbacks ---------------------------------------------------------------------

AdvertisementManager::OnAdvertisingVideoEnd AdvertisementManager::ConvertCallback(
    std::function<void(std::string, AdVideoResult, Properties)> action) {
    if (!action) return nullptr;
    // The action takes the id and the properties by value, so it works on its own copies and may
    // keep them after the call.
    return OnAdvertisingVideoEnd([action = std::move(action)](const std::string& id, AdVideoResult result,
                                                              const Properties& properties) { action(id, result, properties); });
}

AdvertisementManager::OnAdvertisingVideoResult AdvertisementManager::ConvertCallback(std::function<void(AdVideoResult)> action) {
    // An empty action has to stay empty: wrapped in a lambda it would pass the manager's null
    // tests and throw std::bad_function_call when called.
    if (!action) return nullptr;
    return [action = std::move(action)](AdVideoResult result) { action(result); };
}

AdvertisementManager::OnOfferWallEnd AdvertisementManager::ConvertCallback(std::function<bool(int, int)> action) {
    // Empty stays empty here too, so OnOfferWallFinished skips the offer and the credits remain
    // pending.
    if (!action) return nullptr;
    return [action = std::move(action)](int credit, int total) { return action(credit, total); };
}

}  // namespace Framework

CELLBLOCK_INSTANTIATE_TYPE(::Framework::AdvertisementManager)
