#include "framework/online/ProfanityService.h"

#include <utility>

#include "core/Log.h"
#include "framework/online/CloudFunction.h"
#include "platform/engine/Waits.h"

namespace Framework::Online {

Engine::Routine ProfanityService::CheckForProfanity(ProfanityRequest request, OperationResult<ProfanityData>* result,
                                                    float retryDelay) {
    std::shared_ptr<OperationResult<ProfanityData>> own;
    if (result == nullptr) {
        own = std::make_shared<OperationResult<ProfanityData>>();
        result = own.get();
    }
    co_await Attempt(std::move(request), result, std::move(own), retryDelay, 1);
}

Engine::Routine ProfanityService::Attempt(ProfanityRequest request, OperationResult<ProfanityData>* result,
                                          std::shared_ptr<OperationResult<ProfanityData>> own, float retryDelay,
                                          int attempt) {
    OperationResult<ProfanityData> inner;
    inner.ApplyRetryOptions({AttemptRetries, AttemptRetryDelay, RetryOptions::NoopIncrementer});
    const CloudFunction function(FunctionName, "POST", std::string(CloudFunction::ContentJson));
    ProfanityRequest query = request;
    co_await function.Call<ProfanityRequest, ProfanityData>(std::move(query), &inner);
    result->Code = inner.Code;
    if (inner.Successful()) {
        result->Data = std::move(inner.Data);
        result->Finish();
        co_return;
    }
    if (attempt >= MaxAttempts) {
        Log::Warning("[Online] Profanity check failed after {0} attempts with code {1}", attempt, inner.Code);
        result->Finish();
        co_return;
    }
    Engine::WaitForSeconds wait(retryDelay);
    co_await wait;
    StartCoroutine(Attempt(std::move(request), result, std::move(own), retryDelay * 2, attempt + 1));
}

}  // namespace Framework::Online
