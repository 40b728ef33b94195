/*
 * Starts the app-services SDK and handles its callbacks. InitFirebase registers the token and
 * message handlers and then asks for the dependency check, whose result arrives in
 * OnDependencyStatus; success there stores the app name and enables the crash helper's flag.
 */
#include "framework/app/FirebaseHelper.h"

#include <mutex>

#include "core/Log.h"
#include "framework/app/CrashlyticsHelper.h"
#include "platform/sdk/AppServicesSdk.h"
#include "platform/sdk/AttributionSdk.h"

namespace Framework {

namespace {

// name stays empty until a check succeeds; lock guards it, as the check may complete on another
// thread.
struct FirebaseAppSlot {
    std::mutex lock;
    std::optional<std::string> name;
};

FirebaseAppSlot& FirebaseApp() {
    static FirebaseAppSlot slot;
    return slot;
}

}  // namespace

std::optional<std::string> FirebaseHelper::firebaseApp() {
    FirebaseAppSlot& slot = FirebaseApp();
    std::lock_guard guard(slot.lock);
    return slot.name;
}

void FirebaseHelper::InitFirebase() {
    // An exception from the SDK is logged and ends the set-up here, so the caller's start-up goes
    // on.
    try {
        Sdk::AppServicesSdk& sdk = Sdk::AppServicesSdk::Instance();
        sdk.AddTokenReceived(&FirebaseHelper::OnTokenReceived);
        sdk.AddMessageReceived(&FirebaseHelper::OnMessageReceived);
        sdk.CheckDependencies(&FirebaseHelper::OnDependencyStatus);
    } catch (const std::exception& e) {
        Log::ExceptionCategory("Firebase", e, "");
    }
}

void FirebaseHelper::OnTokenReceived(const std::string& token) {
    Log::DebugCategory("FCM", "Received a registration token");
    Sdk::AttributionSdk::Instance().SetDeviceToken(token);
}

void FirebaseHelper::OnMessageReceived(const std::string& from) {
    Log::DebugCategory("FCM", "Received a new message from: {0}", from);
}

void FirebaseHelper::OnDependencyStatus(int status) {
    // Only status 0 counts as success; otherwise the name and the flag keep their values.
    if (status == 0) {
        const std::string name = Sdk::AppServicesSdk::Instance().DefaultAppName();
        {
            FirebaseAppSlot& slot = FirebaseApp();
            std::lock_guard guard(slot.lock);
            slot.name = name;
        }
        // Set after the name is stored, so code that sees the flag set here also finds the name.
        // The slot's lock is already released.
        CrashlyticsHelper::SetInitialized(true);
        Log::DebugCategory("Firebase", "App Name: {0}", name);
    } else {
        Log::DebugCategory("Firebase", "Could not resolve all Firebase dependencies: {0}", status);
    }
}

}  // namespace Framework
