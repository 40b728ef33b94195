#pragma once
// The start of the app-services SDK (the start-up's first step): the push token and message
// handlers, then the SDK's dependency check, whose success switches crash reporting on
// (CrashlyticsHelper::SetInitialized). The check may complete on any thread; its
// continuation only keeps the app's name, sets the flag and logs. A received push token is
// handed to the attribution SDK and is never written to the log.

#include <optional>
#include <string>

namespace Framework {

class FirebaseHelper {
public:
    static void InitFirebase();
    // The SDK's default app, by name, once a check has succeeded.
    static std::optional<std::string> firebaseApp();

private:
    static void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const std::string& from);
    static void OnDependencyStatus(int status);
};

}  // namespace Framework
