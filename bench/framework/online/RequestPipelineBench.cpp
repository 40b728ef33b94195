// The request pipeline against the stand-in backend on 127.0.0.1, with frames pumped as
// fast as they come and one network poll per frame:
// - 100 https requests in flight at once: the longest and the mean frame time while any is
//   in flight, and requests per second;
// - one 5 MB JSON answer through RunJsonRequestAsync: the longest frame while it is fetched
//   and decoded on a worker.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "core/Loom.h"
#include "core/SystemUpdater.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/ServiceResponseJson.h"
#include "platform/backend/BackendServer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/WebRequest.h"

namespace {

using namespace Framework::Online;
using Clock = std::chrono::steady_clock;

struct Row {
    int id = 0;
    std::string name;
    double score = 0;
};
// The JSON library finds this function through the namespace of Row, so the two must stay
// together. A missing key gives the default, while a value of the wrong type throws.
void from_json(const Framework::Json& json, Row& row) {
    row.id = json.value("id", 0);
    row.name = json.value("name", "");
    row.score = json.value("score", 0.0);
}

// The stand-in and an online object, made once for the program.
struct Setup {
    Backend::BackendServer backend;
    std::string bigJson;

    // The order matters: the server has to run before its port is read, and the certificate,
    // protocol and host are set before a benchmark sends its first request.
    Setup() {
        backend.Start();
        // The pipeline is measured, not the stand-in's identity check.
        backend.CheckIdentity(false);
        Engine::WebRequest::SetCertificateAuthorityFile(backend.certificateFile());
        backend.Route("GET", "/api/bench/small", [](const Backend::Call&) { return Backend::Reply::Envelope({{"n", 1}}); });
        Framework::Json rows = Framework::Json::array();
        // Adds 20,000 rows at a time and measures the serialised text after each batch, so the
        // answer ends somewhat above 5,000,000 bytes. The id runs on across batches while name and
        // score start over: row 20000 has id 20000, "row name 0" and score 0.
        while (bigJson.size() < 5'000'000) {
            for (int i = 0; i < 20000; ++i)
                rows.push_back({{"id", static_cast<int>(rows.size())}, {"name", "row name " + std::to_string(i)}, {"score", i * 0.5}});
            bigJson = Framework::Json{{"status", 200}, {"data", rows}}.dump();
        }
        // The handler reaches bigJson through this, so the Setup object must neither move nor be
        // destroyed while the server can answer. Shared() keeps it on the heap for the whole
        // process.
        backend.Route("GET", "/api/bench/big", [this](const Backend::Call&) { return Backend::Reply::Text(bigJson); });
        OnlineSettings::Protocol = "https";
        OnlineSettings::MetaApiHost = "127.0.0.1:" + std::to_string(backend.httpsPort());
        Framework::SystemUpdater::Initialize(nullptr);
        Engine::GameObject::Create("Online")->AddComponent<OnlineCore>();
    }
};

Setup& Shared() {
    static Setup* setup = new Setup();
    return *setup;
}

// Collected over all iterations of a run. Frames of 2 ms and 6 ms give a longest of 6, a total of
// 8 and a mean of 4.
struct FrameTimes {
    double longestMs = 0;
    double totalMs = 0;
    int frames = 0;
    void Add(Clock::duration d) {
        const double ms = std::chrono::duration<double, std::milli>(d).count();
        longestMs = std::max(longestMs, ms);
        totalMs += ms;
        ++frames;
    }
};

// Frames until every handle has ended.
void PumpUntilDone(const std::vector<Engine::RoutineHandle>& handles, FrameTimes& times) {
    for (;;) {
        // Checked before each frame, so an empty list returns at once and no idle frame is added
        // after the last handle ends. The check itself lies outside the timed span.
        const bool running = std::any_of(handles.begin(), handles.end(), [](const auto& h) { return h.IsRunning(); });
        if (!running) return;
        const auto start = Clock::now();
        Engine::Runtime::RunFrame();
        times.Add(Clock::now() - start);
    }
}

void HundredConcurrentRequests(benchmark::State& state) {
    Shared();
    FrameTimes times;
    std::int64_t completed = 0;
    for (auto _ : state) {
        // Each coroutine writes through a plain pointer to its result. With unique_ptr the results
        // stay in place while the vector grows, and pumping until all handles end keeps them alive
        // long enough.
        std::vector<std::unique_ptr<OperationResult<std::string>>> results;
        std::vector<Engine::RoutineHandle> handles;
        RequestParams request;
        request.Url = ServiceComponentBase::MakeGameApiUrl("bench", "/small");
        // All 100 are started before the first frame is pumped, so that they overlap.
        for (int i = 0; i < 100; ++i) {
            results.push_back(std::make_unique<OperationResult<std::string>>());
            handles.push_back(Loom::Current()->StartCoroutine(ServiceComponentBase::RunRequest(request, results.back().get())));
        }
        PumpUntilDone(handles, times);
        for (const auto& result : results)
            if (result->Successful()) ++completed;
    }
    state.counters["longest_frame_ms"] = times.longestMs;
    state.counters["mean_frame_ms"] = times.frames > 0 ? times.totalMs / times.frames : 0;
    // Only successful requests count, so failures lower the rate. UseRealTime below makes it a
    // rate per second of wall time, which includes the waiting that CPU time would miss.
    state.counters["requests_per_s"] = benchmark::Counter(static_cast<double>(completed), benchmark::Counter::kIsRate);
}
BENCHMARK(HundredConcurrentRequests)->Unit(benchmark::kMillisecond)->UseRealTime();

void LargeJsonDecodedOnAWorker(benchmark::State& state) {
    Shared();
    FrameTimes times;
    for (auto _ : state) {
        // May live on the stack, since PumpUntilDone returns only after the routine that fills it
        // has ended.
        OperationResult<ServiceResponse<std::vector<Row>>> result;
        RequestParams request;
        request.Url = ServiceComponentBase::MakeGameApiUrl("bench", "/big");
        PumpUntilDone({Loom::Current()->StartCoroutine(ServiceComponentBase::RunJsonRequestAsync(request, &result))},
                      times);
        if (!result.HasData()) state.SkipWithError("the answer did not decode");
    }
    state.counters["longest_frame_ms"] = times.longestMs;
    // Frames per answer: 300 frames over 3 iterations give 100. The longest frame, by contrast, is
    // the maximum over the whole run.
    state.counters["frames"] = times.frames / static_cast<double>(state.iterations());
    state.counters["answer_MB"] = static_cast<double>(Shared().bigJson.size()) / 1e6;
}
BENCHMARK(LargeJsonDecodedOnAWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
