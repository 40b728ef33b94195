/*
 * Owns the social interfaces and drives the player's login through them. The constructor installs
 * hooks by which the interfaces report back and creates the interfaces; Login then runs a
 * coroutine that connects them all, waits for them within a time limit, switches achievements on
 * and synchronises identities. A connection that ends outside that wait starts a synchronisation
 * of its own. The isLogging flag separates the two cases, so where it is set and cleared matters.
 */
#include "framework/user/QRUser.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "framework/online/IdentityService.h"
#include "framework/online/OnlineCore.h"
#include "framework/user/AchievementsManager.h"
#include "framework/user/AchievementsSource.h"
#include "framework/user/QRUserData.h"
#include "framework/user/SocialInterfaceDevice.h"
#include "framework/user/SocialInterfaceFacebook.h"
#include "framework/user/SocialInterfaceGooglePlay.h"
#include "framework/user/SocialUserHooks.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "platform/social/ISocialPlatform.h"

namespace Framework::User {

namespace {

// Keeps the record's identity in step with every final activation, for the whole process.
void AddIdentityRecordHandler() {
    // The handler is added once per process and captures nothing: it looks the record up on every
    // call, so it keeps working when the user object is created again, and the flag prevents a
    // second copy.
    static bool added = false;
    if (added) return;
    added = true;
    Online::IdentityService::OnIdentityAssigned().Add([](const Online::IdentityBundle& bundle) {
        if (const auto record = QRUserData::Instance()) {
            record->SetProfileId(bundle.ProfileId);
            record->SetOnlineToken(bundle.AccountToken);
        }
    });
}

}  // namespace

// A function-local static, so handlers can be added before a user exists and stay when it is
// destroyed.
HandlerList<SocialInterface&>& QRUser::OnSocialLoginDone() {
    static HandlerList<SocialInterface&> handlers;
    return handlers;
}

HandlerList<>& QRUser::onFullLoginEnd() {
    static HandlerList<> handlers;
    return handlers;
}

// The returned pointer stays valid when the vector grows, because only the owning pointers move,
// not the interfaces themselves.
template <class T>
T* QRUser::AddInterface(std::string name) {
    auto made = std::make_unique<T>(std::move(name));
    T* raw = made.get();
    SocialInterfaces.push_back(std::move(made));
    return raw;
}

QRUser::QRUser() {
    // The hooks look the instance up on each call instead of capturing this, so a call made while
    // there is no user does nothing or gives null.
    SocialUserHooks::ConnectionEnd = [](SocialInterface& s) {
        if (QRUser* user = Instance()) user->OnSocialInterfaceConnectionEnd(s);
    };
    SocialUserHooks::FetchResult = [](const std::string& name) -> IdentityFetchResult* {
        QRUser* user = Instance();
        return user != nullptr ? user->fetchedIdentities.Find(name) : nullptr;
    };
    SocialUserHooks::Facebook = [] { return Facebook; };

    // Without a user record there is no device interface. The order of adding is also the order in
    // which LoginRoutine connects.
    const auto record = UserData();
    if (record && record->EnableDeviceLogin()) Device = AddInterface<SocialInterfaceDevice>("device");
    Facebook = AddInterface<SocialInterfaceFacebook>("facebook");
    GooglePlay = AddInterface<SocialInterfaceGooglePlay>("google");

    if (Online::OnlineCore::Instance() != nullptr) {
        if (Online::OnlineCore::LoggedIn()) {
            Log::TraceCategory(LogId, "Online is already Logged IN");
        } else {
            Online::OnlineCore::WhenLoggedIn([] {
                if (Online::OnlineCore* core = Online::OnlineCore::Instance())
                    Log::TraceCategory(LogId, "Online Logged IN with ID: {0}", core->ProfileId);
            });
        }
    }
    AddIdentityRecordHandler();
    RefreshOnlineCountry();
}

// The body runs before the members are destroyed, so the hooks and the static pointers are gone
// before the interfaces they lead to.
QRUser::~QRUser() {
    SocialUserHooks::Clear();
    Device = nullptr;
    Facebook = nullptr;
    GooglePlay = nullptr;
}

// Compares addresses without reading through the pointer, so it can be asked about an interface
// that may no longer exist.
bool QRUser::Owns(const SocialInterface* socialInterface) const {
    const auto same = [socialInterface](const std::unique_ptr<SocialInterface>& s) { return s.get() == socialInterface; };
    return std::any_of(SocialInterfaces.begin(), SocialInterfaces.end(), same) ||
           std::any_of(_removed.begin(), _removed.end(), same);
}

bool QRUser::EnableDeviceLogin() {
    const auto record = UserData();
    return record && record->EnableDeviceLogin();
}

// Enabling when the device interface is already there changes nothing. Enabling after a removal
// makes a new one; the removed one is not brought back.
void QRUser::SetEnableDeviceLogin(bool value) {
    const auto record = UserData();
    if (!record) return;
    record->SetEnableDeviceLogin(value);
    if (record->EnableDeviceLogin()) {
        if (GetSocialInterface("device") == nullptr) Device = AddInterface<SocialInterfaceDevice>("device");
        return;
    }
    Device = nullptr;
    const auto it = std::find_if(SocialInterfaces.begin(), SocialInterfaces.end(),
                                 [](const std::unique_ptr<SocialInterface>& s) { return s->name == "device"; });
    if (it == SocialInterfaces.end()) return;
    // The interface is kept alive for routines still using it. Moving it leaves a null entry in
    // the list, so the erase has to follow before anything walks the list and reads a name.
    _removed.push_back(std::move(*it));
    SocialInterfaces.erase(it);
}

SocialInterface* QRUser::GetSocialInterface(const std::string& name) {
    for (const auto& s : SocialInterfaces)
        if (s->name == name) return s.get();
    return nullptr;
}

bool QRUser::HasVerifiedIdentity(const std::string& name) {
    SocialInterface* s = GetSocialInterface(name);
    return s != nullptr && s->IsConnected() && s->HasLinkedIdentity();
}

bool QRUser::IsSocialInterfaceLinked(const std::string& name) {
    SocialInterface* s = GetSocialInterface(name);
    return s != nullptr && s->IsConnected() && s->IsLinkedWithCurrentProfile();
}

bool QRUser::IsSocialInterfaceLinked() {
    for (const auto& s : SocialInterfaces)
        if (s->IsConnected() && s->IsLinkedWithCurrentProfile()) return true;
    return false;
}

SocialInterface* QRUser::GetPlatformSocialInterface() { return GooglePlay; }

void QRUser::ShowSocialInterface() {
    if (GooglePlay != nullptr) GooglePlay->ShowInterface();
}

void QRUser::Login() { SystemUpdater::StartCoroutine(LoginRoutine()); }

// A call made while another login is still waiting does not connect again; it only synchronises
// and raises the end event, so onFullLoginEnd can be raised more than once.
Engine::Routine QRUser::LoginRoutine() {
    if (isLogging) {
        co_await SynchronizeIdentities();
        onFullLoginEnd().Raise();
        co_return;
    }
    Log::TraceCategory(LogId, "Social Initialization");
    // Set before the first connection starts: an interface that finishes at once would otherwise
    // make OnSocialInterfaceConnectionEnd start a synchronisation of its own.
    isLogging = true;
    for (std::size_t i = 0; i < SocialInterfaces.size(); ++i) SocialInterfaces[i]->ConnectToService();

    float elapsed = 0;
    while (true) {
        bool allConnected = true;
        for (const auto& s : SocialInterfaces)
            if (s->IsConnecting) allConnected = false;
        elapsed += Engine::Time::deltaTime();
        // Tested before the frame wait, so elapsed reaches the limit only on a timeout and the
        // check after the loop can rely on it. At 0.5 seconds a frame, the 120th pass reaches 60
        // and leaves.
        if (elapsed >= LoginTimeLimit) break;
        co_await Engine::NextFrame{};
        if (allConnected) break;
    }
    if (elapsed >= LoginTimeLimit) {
        Log::ErrorCategory(LogId,
                           "Social network initialization timeout, something went wrong with social interfaces connection");
        // Only interfaces still connecting are confirmed; those that finished in time are left
        // alone.
        for (std::size_t i = 0; i < SocialInterfaces.size(); ++i)
            if (SocialInterfaces[i]->IsConnecting) SocialInterfaces[i]->ConfirmServiceConnection();
    }

    isInitialLoggingDone = true;
    // Cleared before the synchronisation below, so a connection that ends while that one runs
    // starts another.
    isLogging = false;
    Log::TraceCategory(LogId, "Social Initialization END");
    AchievementsManager::Instance()->EnableAchievement(Social::ISocialPlatform::Active());
    AchievementsManager::Instance()->Initialize(std::make_shared<AchievementsSource>());

    co_await SynchronizeIdentities();
    onFullLoginEnd().Raise();
}

void QRUser::OnSocialInterfaceConnectionEnd(SocialInterface& socialInterface) {
    Log::TraceCategory(LogId, "SetSocialId '{0}': {1}", socialInterface.name, socialInterface.GetUserId());
    SocialInterface* raised = &socialInterface;
    // The queued call runs later, when the user or the interface may be gone, so it looks up the
    // user and checks ownership before using the pointer. A removed device interface still counts
    // as owned.
    Loom::QueueOnMainThread([raised] {
        QRUser* user = Instance();
        if (user != nullptr && user->Owns(raised)) OnSocialLoginDone().Raise(*raised);
    });
    // During the login wait nothing is started here, because LoginRoutine synchronises once for
    // all interfaces afterwards. A failed attempt still raises the event but starts no
    // synchronisation.
    if (!isLogging && socialInterface.IsConnected()) SystemUpdater::StartCoroutine(SynchronizeIdentities());
}

}  // namespace Framework::User
