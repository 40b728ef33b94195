/*
 * Fetches the backend's time and feeds it to the clock and to the listeners. Update and
 * TriggerUpdate lead into SyncClock, which sends through the base's retrying RunRequest, decodes
 * the answer and finishes the result. The start time of the last fetch is shared between them and
 * paces the periodic fetches. Waking installs the hook that analytics reads, and destruction takes
 * it out.
 */
#include "framework/online/ServerTimeFetcher.h"

#include <memory>

#include "core/Log.h"
#include "framework/online/TrackingService.h"
#include "platform/base/Clock.h"
#include "platform/base/Culture.h"
#include "platform/engine/Debug.h"

namespace Framework::Online {

void ServerTimeFetcher::InitComponent(ServerTimeFetcher* instance) {
    ServiceComponent::InitComponent(instance);
    // Captures nothing and looks the instance up at each call, so the hook holds no pointer to a
    // component that may be gone.
    TrackingService::ExpectedServerTime = []() -> std::optional<Base::DateTime> {
        if (!Available()) return std::nullopt;
        return Instance()->Clock.CurrentExpectedServerTime();
    };
}

void ServerTimeFetcher::OnDestroy() {
    // When another fetcher has registered since, the hook serves that one and must stay.
    if (Instance() == this || Instance() == nullptr) TrackingService::ExpectedServerTime = nullptr;
}

Engine::Routine ServerTimeFetcher::SyncClock(OperationResult<ServerTimeInfo>* result) {
    OperationResult<ServerTimeInfo> own;
    if (result == nullptr) {
        result = &own;
        // The wait grows before it is first used, so the five attempts are 6, 7, 8 and 9 seconds
        // apart.
        result->ApplyRetryOptions(RetryOptions{5, 5.0f, RetryOptions::SlowIncrementer});
    }
    // Stamped before sending, so a failed fetch also postpones the next periodic one.
    _lastFetchTime = Base::Clock::UtcNow();
    RequestParams request;
    request.Url = MakeGameApiUrl("time", "");
    co_await RunRequest(std::move(request), result);
    if (result->Successful()) {
        const std::optional<TimeFunctionResponse> answer = DecodeJson<TimeFunctionResponse>(result->ResponseData);
        const std::optional<Base::DateTime> time = answer ? answer->ReadDateTime() : std::nullopt;
        if (!time) {
            Engine::Debug::LogWarning("[Online] Time fetch failed: no value");
        } else {
            result->Data = ServerTimeInfo{*time};
            // Set before the handlers run, so they already read the new time from Clock.
            Clock.SetCurrentServerTime(*time);
            OnTimeReceived(*time);
        }
    } else {
        Engine::Debug::LogWarning("[Online] Time fetch failed: " + std::to_string(result->Code));
    }
    result->Finish();
}

void ServerTimeFetcher::TriggerUpdate() {
    _lastFetchTime = Base::Clock::UtcNow();
    StartCoroutine(SyncClock(nullptr));
}

double ServerTimeFetcher::TimeSinceLastFetchStarted() const {
    return static_cast<double>(Base::Clock::UtcNow().Ticks() - _lastFetchTime.Ticks()) /
           static_cast<double>(Base::DateTime::kTicksPerSecond);
}

void ServerTimeFetcher::Update() {
    if (!AutoSynchronize) return;
    // The raised value is written back to the public field: a delay of 3 becomes 10 and stays 10.
    if (SynchronizationDelayInSeconds < MinimumSynchronizationDelay)
        SynchronizationDelayInSeconds = MinimumSynchronizationDelay;
    if (TimeSinceLastFetchStarted() > SynchronizationDelayInSeconds) TriggerUpdate();
}

void ServerTimeFetcher::Test() {
    auto result = std::make_shared<OperationResult<ServerTimeInfo>>();
    result->Callback = [result](OperationResult<ServerTimeInfo>& r) {
        if (r.Successful() && r.Data && r.Data->ServerTime)
            Engine::Debug::Log("Server Time: " + r.Data->ServerTime->ToString("o", Base::Culture::Invariant()));
        else
            Engine::Debug::Log("Local Time: " + Base::Clock::UtcNow().ToString("o", Base::Culture::Invariant()));
    };
    // Waits 2 seconds after the first failure, then 3, then 4 and so on.
    result->ApplyRetryOptions(RetryOptions{10000, 1.0f, RetryOptions::SlowIncrementer});
    if (ServerTimeFetcher* fetcher = Instance()) StartCoroutine(fetcher->SyncClock(result.get()));
}

}  // namespace Framework::Online
