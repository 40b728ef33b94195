#pragma once
// The service component that hosts cloud-function calls, with two entry points that call a
// function by name and report to a callback:
//
//   CloudFunctionService::CallNamed<ConfigRequest, ConfigResponse>("remote-config", request,
//       [](OperationResult<ConfigResponse>& result) { ... });        // posts to "<env>-zrt-remote-config"
//
// Both return at once; the callback runs when the call ends. Without a registered service
// nothing is sent, an error is logged and the callback never runs.

#include <functional>
#include <string>
#include <utility>

#include "core/Log.h"
#include "framework/online/CloudFunction.h"
#include "framework/online/ServiceComponent.h"

namespace Framework::Online {

class CloudFunctionService : public ServiceComponent<CloudFunctionService> {
public:
    template <class TResp>
    using Callback = std::function<void(OperationResult<TResp>&)>;

    // Calls the function of the full name with a POST MessagePack body (no retries).
    template <class TReq, class TResp>
    static void CallCore(const std::string& name, TReq request, Callback<TResp> callback) {
        CloudFunctionService* service = Instance();
        if (service == nullptr) {
            Log::Error("[Online] No cloud function service to call {0}", name);
            return;
        }
        service->StartCoroutine(RunCall<TReq, TResp>(CloudFunction(name), std::move(request), std::move(callback)));
    }
    // CallCore of "zrt-<shortName>".
    template <class TReq, class TResp>
    static void CallNamed(const std::string& shortName, TReq request, Callback<TResp> callback) {
        CallCore<TReq, TResp>("zrt-" + shortName, std::move(request), std::move(callback));
    }

private:
    template <class TReq, class TResp>
    static Engine::Routine RunCall(CloudFunction function, TReq request, Callback<TResp> callback) {
        OperationResult<TResp> result(std::move(callback));
        co_await function.Call<TReq, TResp>(std::move(request), &result);
    }
};

}  // namespace Framework::Online
