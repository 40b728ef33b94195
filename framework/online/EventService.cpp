#include "framework/online/EventService.h"

#include <optional>
#include <utility>

#include "core/Log.h"
#include "platform/engine/Waits.h"

namespace Framework::Online {

namespace {

Base::FormatArg TimeText(const std::optional<Base::DateTime>& time) {
    return time ? Base::FormatArg(*time) : Base::FormatArg();
}

}  // namespace

Engine::Routine EventService::GetEvents(OperationResult<LiveEvents::EventsPack>& result) {
    RequestParams request;
    request.Url = MakeGameApiUrl(serviceName, "/active");
    co_await RunRequest(std::move(request), &result);
    if (result.Successful()) result.Data = DecodeResponse<LiveEvents::EventsPack>(result.ResponseData);
    result.Finish();
}

Engine::Routine EventService::Test() {
    co_await Engine::WaitForSeconds(TestDelaySeconds);
    OperationResult<LiveEvents::EventsPack> result;
    result.ApplyRetryOptions(RetryOptions::NoRetry());
    co_await GetEvents(result);
    if (!result.Successful() || !result.HasData()) co_return;
    Log::Trace("Got {0} events", result.Data->Events.size());
    for (const LiveEvents::Event& event : result.Data->Events)
        Log::Trace("Event received: {0} {1} from {2} to {3}", event.Category, event.Name, TimeText(event.StartTime),
                   TimeText(event.EndTime));
}

}  // namespace Framework::Online
