#include "framework/app/startup/TrustedClockServerTime.h"

#include <memory>
#include <optional>
#include <utility>

#include "framework/app/TrustedClock.h"
#include "framework/online/OperationResult.h"
#include "framework/online/ServerTimeFetcher.h"

namespace Framework {

namespace {

using Done = std::function<void(std::optional<Base::DateTime>)>;
using Online::ServerTimeFetcher;

Engine::Routine FetchServerTime(ServerTimeFetcher* fetcher, Done done) {
    auto result = std::make_shared<Online::OperationResult<Online::ServerTimeInfo>>();
    co_await fetcher->SyncClock(result.get());
    std::optional<Base::DateTime> time;
    if (result->Successful() && result->Data) time = result->Data->ServerTime;
    done(time);
}

}  // namespace

void InstallTrustedClockServerTime() {
    TrustedClock::ServerTimeService service;
    service.Available = [] { return ServerTimeFetcher::Available(); };
    service.ExpectedServerTime = []() -> std::optional<Base::DateTime> {
        ServerTimeFetcher* fetcher = ServerTimeFetcher::Instance();
        if (fetcher == nullptr) return std::nullopt;
        return fetcher->Clock.CurrentExpectedServerTime();
    };
    service.Fetch = [](Done done) {
        ServerTimeFetcher* fetcher = ServerTimeFetcher::Instance();
        if (fetcher == nullptr) {
            done(std::nullopt);
            return;
        }
        fetcher->StartCoroutine(FetchServerTime(fetcher, std::move(done)));
    };
    TrustedClock::ServerTime = std::move(service);
}

}  // namespace Framework
