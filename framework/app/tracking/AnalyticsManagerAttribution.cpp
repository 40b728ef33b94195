// The analytics manager's attribution: the attribution SDK's start, its answers stored as the
// install attribution, its device id and its deferred deep links.

#include "framework/app/tracking/AnalyticsManager.h"

#include <memory>

#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/app/AppLaunch.h"
#include "framework/app/SystemCore.h"
#include "framework/script/ScriptUtils.h"
#include "framework/user/InstallData.h"
#include "framework/user/QRUser.h"
#include "framework/user/QRUserData.h"
#include "framework/user/SocialInterfaceFacebook.h"
#include "framework/util/EngineHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"
#include "platform/sdk/AnalyticsSdk.h"

namespace Framework {

namespace {

using User::InstallData;
using User::QRUser;
using User::QRUserData;

// Only these four fields decide whether an answer counts as empty; one that carries nothing else
// is dropped by SaveAttribution before it waits for the user record.
bool AllEmpty(const Sdk::Attribution& a) {
    return a.network.empty() && a.campaign.empty() && a.adgroup.empty() && a.creative.empty();
}

// The user record's install attribution, made empty when it has none.
std::shared_ptr<InstallData> AttributionInstallOf(QRUserData& user) {
    // The new object is handed to the record before the callers fill it, and no caller sets it
    // again, so they rely on the record and the returned pointer sharing one object.
    std::shared_ptr<InstallData> install = user.Install();
    if (!install) {
        install = std::make_shared<InstallData>();
        user.SetInstall(install);
    }
    return install;
}

void LogSavedAttribution(const char* category, InstallData& install) {
    Log::TraceCategory(category, "SaveAttribution END:\nAdGroup: {0}\nCampaign: {1}\nCreative: {2}\nNetwork: {3}\n\n",
                       install.AdGroup(), install.Campaign(), install.Creative(), install.Network());
}

// Waits without limit for the analytics SDK. The device id is read after the wait rather than
// passed in, so the value current at that moment is used, and it has to be checked for empty
// again.
Engine::Routine ApplyAdjustIdOnceAnalyticsExists() {
    while (!Sdk::AnalyticsSdk::Instance().Started()) co_await Engine::NextFrame{};
    const std::string adid = Sdk::AttributionSdk::Instance().GetAdid();
    if (!adid.empty()) Sdk::AnalyticsSdk::Instance().SetUserId(adid);
}

}  // namespace

void AnalyticsManager::InitAdjust(Engine::GameObject* root) {
    const SystemConfiguration& config = SystemCore::config();
    const std::string appToken = config.adjustId;
    // Set before the token check, so the revenue token is in place even when attribution is not
    // started.
    AdjustRevenueEventID = config.adjustRevenueEventId;
    Log::TraceCategory(AdjustLogId, "InitAdjust");
    Sdk::AttributionComponent* component = Engine::FindObjectOfType<Sdk::AttributionComponent>();
    if (appToken.empty()) {
        Log::ErrorCategory(AdjustLogId, "AdjustAppToken is not defined");
        return;
    }
    if (component == nullptr) {
        if (root == nullptr) {
            Log::ErrorCategory(AdjustLogId, "No root object was provided to add the attribution component to");
            return;
        }
        component = root->AddComponent<Sdk::AttributionComponent>();
    }
    _adjust = Engine::Handle<Sdk::AttributionComponent>(component);

    Sdk::AttributionConfig adjustConfig(appToken, Sdk::AttributionEnvironment::Production);
    adjustConfig.SetLogLevel(Sdk::AttributionLogLevel::Info);
    Log::TraceCategory(AdjustLogId, "Set log to Info level");
    adjustConfig.SetLogDelegate([](const std::string& line) { Log::TraceCategory(AdjustLogId, line); });
    adjustConfig.SetSendInBackground(true);
    adjustConfig.SetLaunchDeferredDeeplink(true);
    adjustConfig.SetDeferredDeeplinkDelegate(&AnalyticsManager::OnAdjustDeferredDeeplinkCallback, "Adjust");
    // The callback captures this handle by value and not the manager. It is resolved only when an
    // answer arrives, and Get() may then give null because the component is gone.
    const Engine::Handle<Sdk::AttributionComponent> holder = _adjust;
    adjustConfig.SetAttributionChangedDelegate(
        [holder](const Sdk::Attribution& attribution) {
            // The work is moved to the main thread, since it touches scene objects and the user
            // record. The attribution is captured by copy because the reference need not outlive
            // the callback.
            QuorScript::ScriptUtils::CallMainThread([holder, attribution] {
                // Done before the component is checked, so the user id is applied even when no
                // component is left to run the saving coroutine.
                TryApplyAdjustIdToAmplitudeUserId();
                Sdk::AttributionComponent* adjust = holder.Get();
                Log::TraceCategory(AdjustLogId, "AttributionChangedDelegate, adjust status: {0}",
                                   adjust ? EngineHelper::GetFullPath(adjust->gameObject()) : std::string("none"));
                if (adjust != nullptr) adjust->StartCoroutine(SaveAttribution(attribution));
            });
        },
        EngineHelper::GetFullPath(component->gameObject()));
    _adjustConfig = adjustConfig;

    // The lambda holds its own copy of the configuration, so the delayed start does not depend on
    // the member. The device id may still be empty right after Start; the attribution callback
    // above then tries again.
    component->StartCoroutine(WaitFacebookInitialization([adjustConfig] {
        Sdk::AttributionSdk::Instance().Start(adjustConfig);
        TryApplyAdjustIdToAmplitudeUserId();
        Log::TraceCategory(AdjustLogId, "Initialization END");
    }));
}

Engine::Routine AnalyticsManager::WaitFacebookInitialization(std::function<void()> onEnd) {
    while (QRUser::Facebook == nullptr) co_await Engine::EndOfFrame{};
    // User and interface are read anew each frame because either can change between frames. onEnd
    // runs at most once, as the coroutine ends right after it.
    while (true) {
        QRUser* user = QRUser::Instance();
        if (user != nullptr && user->isInitialLoggingDone && QRUser::Facebook != nullptr && QRUser::Facebook->IsInitialized()) {
            onEnd();
            co_return;
        }
        co_await Engine::EndOfFrame{};
    }
}

// The attribution is taken by value so that the coroutine keeps its own copy while it waits across
// frames.
Engine::Routine AnalyticsManager::SaveAttribution(Sdk::Attribution attribution) {
    if (AllEmpty(attribution)) co_return;
    Log::TraceCategory(AdjustLogId, "SaveAttribution");
    while (!QRUserData::Instance()) co_await Engine::NextFrame{};
    const std::shared_ptr<InstallData> install = AttributionInstallOf(*QRUserData::Instance());
    // The comparison is with the first stored answer, not with the last re-attribution. With
    // network "A" stored and "B" in the re-attribution fields, a new answer equal to the first
    // changes nothing, and "B" stays.
    const bool differs = attribution.network != install->Network() || attribution.campaign != install->Campaign() ||
                         attribution.adgroup != install->AdGroup() || attribution.creative != install->Creative();
    if (differs && attribution.campaign != ExpiredAttributions) {
        // One filled field is enough to count as attributed. On an empty record, network "A" goes
        // into the main fields; a later "B" goes into the re-attribution fields and "A" remains.
        const bool attributed = !install->Network().empty() || !install->Campaign().empty() ||
                                !install->AdGroup().empty() || !install->Creative().empty();
        if (attributed) {
            // All four fields are written together, empty ones included, so values of two
            // different answers never mix.
            install->SetReattributionNetwork(attribution.network);
            install->SetReattributionCampaign(attribution.campaign);
            install->SetReattributionAdGroup(attribution.adgroup);
            install->SetReattributionCreative(attribution.creative);
        } else {
            install->SetNetwork(attribution.network);
            install->SetCampaign(attribution.campaign);
            install->SetAdGroup(attribution.adgroup);
            install->SetCreative(attribution.creative);
        }
    }
    LogSavedAttribution(AdjustLogId, *install);
}

// Unlike SaveAttribution, this replaces a stored network or campaign directly and leaves the
// re-attribution fields alone. An absent key keeps its field as it was; a present key is written
// even when its value is empty.
Engine::Routine AnalyticsManager::SaveTenjinAttribution(std::map<std::string, std::string> data) {
    Log::TraceCategory(TenjinLogId, "SaveAttribution");
    while (!QRUserData::Instance()) co_await Engine::NextFrame{};
    const std::shared_ptr<InstallData> install = AttributionInstallOf(*QRUserData::Instance());
    if (const auto network = data.find("ad_network"); network != data.end()) install->SetNetwork(network->second);
    if (const auto campaign = data.find("campaign_id"); campaign != data.end()) install->SetCampaign(campaign->second);
    LogSavedAttribution(TenjinLogId, *install);
}

// Can be called repeatedly: an empty device id just returns, leaving it to a later call. While the
// analytics SDK is not started, each call with an id starts its own waiting coroutine on the
// system updater, as this static method has no component to run it on.
void AnalyticsManager::TryApplyAdjustIdToAmplitudeUserId() {
    const std::string adid = Sdk::AttributionSdk::Instance().GetAdid();
    if (adid.empty()) return;
    if (!Sdk::AnalyticsSdk::Instance().Started()) {
        SystemUpdater::StartCoroutine(ApplyAdjustIdOnceAnalyticsExists());
        return;
    }
    Sdk::AnalyticsSdk::Instance().SetUserId(adid);
}

void AnalyticsManager::OnAdjustDeferredDeeplinkCallback(const std::string& link) {
    Log::TraceCategory(AdjustLogId, "Received deferred deeplink: {0}", link);
    AppLaunch::TriggerCommandLineEvent(link);
}

}  // namespace Framework
