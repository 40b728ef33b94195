#pragma once
// The backend identity of this client: registers new identities ("auth" "/register"), logs
// one in for an API token ("auth" "/login"), holds the active one and tells the rest of the
// client about it.
//
//   IdentityService::OnIdentityAssigned().Add(handler);   // every final activation, before its login
//   service->OnLogin().Add(loggedIn);                      // every successful final login
//   service->StartCoroutine(service->GenerateIdentity(true, nullptr));
//
// Register and login requests are sent once (no retries; a caller's policy is not used). A
// final login stores the profile id and API token in the OnlineCore, which puts them on
// every later request to the backend; a non-final one only fills the caller's result. An
// answer of 200 without a decodable identity leaves the caller's result at 200 without data
// and stores nothing.

#include <optional>
#include <string>

#include "core/HandlerList.h"
#include "framework/online/AuthInfo.h"
#include "framework/online/IdentityBundle.h"
#include "framework/online/IdentityRecords.h"
#include "framework/online/OperationResult.h"
#include "framework/online/TrackedService.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class IdentityService : public TrackedService<IdentityService> {
public:
    // Kinds of identity, as the accounts name them.
    static constexpr const char* DEVICE = "device";
    static constexpr const char* GOOGLE = "google";
    static constexpr const char* AMAZON = "amazon";
    static constexpr const char* GAMECENTER = "gamecenter";
    static constexpr const char* FACEBOOK = "facebook";
    static constexpr const char* serviceName = "auth";
    // Where the preferences keep a stored bundle (as JSON text).
    static constexpr const char* ActiveProfileKey = "auth-prod-active-token";

    bool HasActiveIdentity() const { return _activeIdentity.has_value(); }
    const std::optional<IdentityBundle>& ActiveIdentity() const { return _activeIdentity; }
    // Raised after each successful final login.
    HandlerList<const AuthInfo&>& OnLogin() { return _onLogin; }
    // Raised, process-wide, at each final activation before its login is sent.
    static HandlerList<const IdentityBundle&>& OnIdentityAssigned();

    // The bundle stored under ActiveProfileKey; none when the key is absent or unreadable.
    static std::optional<IdentityBundle> GetPlayerPrefIdentityBundle();

    // Start the final activation of the bundle on this service.
    void SetActiveIdentity(const std::string& profileId, const std::string& accountToken);
    void SetActiveIdentity(const IdentityBundle& bundle);
    // Counts and logs the activation, makes the bundle active, raises OnIdentityAssigned when
    // final, then logs the bundle in with the same flag. A failed login leaves the bundle
    // active and the connection's token as it was.
    Engine::Routine Activate(IdentityBundle bundle, bool isFinal = true);
    int ActivationsCount() const { return _activations; }

    // Registers a new identity; with applyIdentity, activates it (final). The result (may be
    // nullptr) gets the answer's code and, on success, the bundle; it must outlive the routine.
    Engine::Routine GenerateIdentity(bool applyIdentity, OperationResult<IdentityBundle>* result);
    // GenerateIdentity with apply and no result, started on this service.
    void RegenerateIdentity();
    // Logs the bundle in. Final: stores the identity in the OnlineCore and raises OnLogin.
    Engine::Routine GenerateApiToken(IdentityBundle bundle, OperationResult<AuthInfo>* result,
                                     bool assumeIsFinal = true);
    // Sends nothing and ends at once, leaving the result untouched (no code, no callback).
    Engine::Routine GenerateUuid(OperationResult<UuidGenerationResponse>* result);

private:
    std::optional<IdentityBundle> _activeIdentity;
    int _activations = 0;
    HandlerList<const AuthInfo&> _onLogin;
};

}  // namespace Framework::Online
