#include "framework/online/IdentityService.h"

#include <utility>

#include "core/Log.h"
#include "framework/online/ServiceResponseJson.h"
#include "platform/engine/Time.h"

namespace Framework::Online {

namespace {

constexpr const char* kIdentityCategory = "Online";

RequestParams AuthRequest(const char* path) {
    RequestParams request;
    request.Method = "POST";
    request.Url = ServiceComponentBase::MakeGameApiUrl(IdentityService::serviceName, path);
    return request;
}

}  // namespace

HandlerList<const IdentityBundle&>& IdentityService::OnIdentityAssigned() {
    static HandlerList<const IdentityBundle&> handlers;
    return handlers;
}

std::optional<IdentityBundle> IdentityService::GetPlayerPrefIdentityBundle() {
    return GetPlayerPref<IdentityBundle>(ActiveProfileKey);
}

void IdentityService::SetActiveIdentity(const std::string& profileId, const std::string& accountToken) {
    SetActiveIdentity(IdentityBundle{profileId, accountToken});
}

void IdentityService::SetActiveIdentity(const IdentityBundle& bundle) { StartCoroutine(Activate(bundle, true)); }

Engine::Routine IdentityService::Activate(IdentityBundle bundle, bool isFinal) {
    ++_activations;
    Log::TraceCategory(kIdentityCategory, "Setting active identity ({0}): {1}", _activations, bundle.ProfileId);
    _activeIdentity = bundle;
    if (isFinal) OnIdentityAssigned().Raise(bundle);
    co_await GenerateApiToken(std::move(bundle), nullptr, isFinal);
}

Engine::Routine IdentityService::GenerateIdentity(bool applyIdentity, OperationResult<IdentityBundle>* result) {
    OperationResult<ServiceResponse<IdentityBundle>> inner;
    co_await RunJsonRequest(AuthRequest("/register"), &inner);
    std::optional<IdentityBundle> bundle;
    if (inner.Successful()) {
        if (inner.Data && !inner.Data->Data.ProfileId.empty() && !inner.Data->Data.AccountToken.empty())
            bundle = inner.Data->Data;
        else
            Log::ErrorCategory(kIdentityCategory, "[Online] The register answer holds no identity");
    }
    if (bundle && applyIdentity) StartCoroutine(Activate(*bundle, true));
    if (result == nullptr) co_return;
    result->Code = inner.Code;
    result->Data = std::move(bundle);
    result->Finish();
}

void IdentityService::RegenerateIdentity() { StartCoroutine(GenerateIdentity(true, nullptr)); }

Engine::Routine IdentityService::GenerateApiToken(IdentityBundle bundle, OperationResult<AuthInfo>* result,
                                                  bool assumeIsFinal) {
    Log::DebugCategory(kIdentityCategory, "GenerateApiToken() T={0}", Engine::Time::realtimeSinceStartup());
    RequestParams request = AuthRequest("/login");
    const std::string body = SerializeAsString(bundle);
    request.Body.assign(body.begin(), body.end());
    OperationResult<ServiceResponse<AuthInfo>> inner;
    co_await RunJsonRequest(std::move(request), &inner);
    std::optional<AuthInfo> info;
    if (inner.Successful() && inner.Data && !inner.Data->Data.ProfileId.empty() && !inner.Data->Data.ApiToken.empty())
        info = inner.Data->Data;
    if (info) {
        Log::DebugCategory(kIdentityCategory, "GenerateApiToken() Successful T = {0}", Engine::Time::realtimeSinceStartup());
        if (assumeIsFinal) {
            if (OnlineCore* core = Core() != nullptr ? Core() : OnlineCore::Instance())
                core->Login(info->ProfileId, info->ApiToken);
            _onLogin.Raise(*info);
            Log::DebugCategory(kIdentityCategory, "Logged in as {0}", info->ProfileId);
        } else {
            Log::DebugCategory(kIdentityCategory, "Auth Token generated for {0}", info->ProfileId);
        }
    } else {
        if (inner.Successful()) Log::ErrorCategory(kIdentityCategory, "[Online] The login answer holds no identity");
        Log::WarningCategory(kIdentityCategory, "Failed login {0}", inner.Code);
    }
    if (result == nullptr) co_return;
    result->Code = inner.Code;
    result->Data = std::move(info);
    result->Finish();
}

Engine::Routine IdentityService::GenerateUuid(OperationResult<UuidGenerationResponse>* result) {
    (void)result;
    co_return;
}

}  // namespace Framework::Online
