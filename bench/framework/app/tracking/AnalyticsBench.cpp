// Analytics and logging costs:
// - one event with five properties through the analytics manager, the priority filter fed
//   (a tree with per-event priorities) and the backend path on: time and heap bytes per
//   event once warm (the queued event's own texts included). Argument 1: the event also
//   passes the filter to the product-analytics SDK (user properties rebuilt, the recording
//   stand-in keeping each call); 0: the SDK path is switched off (AuthorizeEvents);
// - messages from four threads at once through the log front to the framework's four
//   loggers (console, file, crash reports, log cache): messages per second. The console
//   passes warnings and above only, so the trace messages measured do not flood the output.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/EngineLogger.h"
#include "core/FileLogger.h"
#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "framework/app/FabricLogger.h"
#include "framework/app/LogCache.h"
#include "framework/app/startup/SystemCoreStartup.h"
#include "framework/app/tracking/AnalyticsManager.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/TrackingService.h"
#include "framework/util/JsonConfigTree.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Runtime.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework;

std::string BenchFolder() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "cellblock-bench-tracking";
    std::filesystem::create_directories(folder);
    return folder.string();
}

// The online object with its event service, and the filter's tree; made once.
void SetUpAnalytics() {
    static const bool done = [] {
        Engine::Application::SetPersistentDataPath(BenchFolder());
        SystemUpdater::Initialize(nullptr);
        Engine::Preferences::SetString(Online::TrackingService::TrackingIdKey(), "bench-id");
        Engine::GameObject* online = Engine::GameObject::Create("Online");
        online->AddComponent<Online::OnlineCore>();
        online->AddComponent<Online::TrackingService>();
        SystemCoreStartup::onlineConfig = JsonConfigTree(nlohmann::json::parse(
            R"({"system":{"tracking":{"eventPriorities":{"Hidden":666,"Match":10},"defaultEventPriority":665}}})"));
        AnalyticsManager::Instance()->OnOnlineConfigUpdate();
        TrackingManager::Instance()->useTrackingService = true;
        return true;
    }();
    (void)done;
}

void LogEventFiveProperties(benchmark::State& state) {
    SetUpAnalytics();
    AnalyticsManager* manager = AnalyticsManager::Instance();
    manager->AuthorizeEvents = state.range(0) != 0;
    Online::TrackingService* service = Online::TrackingService::Instance();
    TrackingProperties properties;
    properties.Set("level", 12);
    properties.Set("won", true);
    properties.Set("ratio", 0.75);
    properties.Set("map", "yard");
    properties.Set("time", TrackingValue::Seconds(2.5));
    // Warm: the reused maps and texts reach their sizes.
    for (int i = 0; i < 100; ++i) manager->LogEvent("Match", properties);
    std::uint64_t bytes = 0;
    std::int64_t events = 0;
    for (auto _ : state) {
        // The send buffer is what a flush would empty; emptied outside the measure.
        state.PauseTiming();
        if (service->Events().size() > 900) {
            service->ForceFlushEvents();
            Engine::Runtime::RunFrame();
            Sdk::AnalyticsSdk::Reset();
        }
        state.ResumeTiming();
        const std::uint64_t before = Testing::CountingAllocator::AllocatedBytes();
        manager->LogEvent("Match", properties);
        bytes += Testing::CountingAllocator::AllocatedBytes() - before;
        ++events;
    }
    state.counters["bytes_per_event"] = events > 0 ? static_cast<double>(bytes) / static_cast<double>(events) : 0;
}
BENCHMARK(LogEventFiveProperties)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void FourThreadsThroughFourLoggers(benchmark::State& state) {
    SetUpAnalytics();
    auto console = std::make_shared<EngineLogger>();
    console->SetFilterLogType(LogSeverity::Warning);
    auto file = std::make_shared<FileLogger>(BenchFolder() + "/FileLoggers/Log.txt", nullptr, 20000000);
    file->SetFilterLogType(LogSeverity::Log);
    auto cache = std::make_shared<LogCache>(20, 10);
    cache->SetFilterLogType(LogSeverity::Log);
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Logger>>{console, file, std::make_shared<FabricLogger>(), cache});
    constexpr int perThread = 2000;
    std::int64_t messages = 0;
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([t] {
                for (int i = 0; i < perThread; ++i) Log::TraceCategory("Bench", "thread {0} message {1}", t, i);
            });
        for (std::thread& thread : threads) thread.join();
        messages += 4 * perThread;
    }
    state.counters["messages_per_s"] = benchmark::Counter(static_cast<double>(messages), benchmark::Counter::kIsRate);
}
BENCHMARK(FourThreadsThroughFourLoggers)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
