// The client's start-up to its menu as a new player meets it: cellblock-client on the default
// data, offline, unpaced, quitting at the menu, each iteration on a fresh persistent folder
// (the folder is made and removed outside the timing; the time is the whole child process).
// Reported: the milliseconds from the entry object's creation to the menu as the program
// measures them ("menu_ms"), and the mean milliseconds of the three slowest steps or tasks
// over all iterations, each counter named by its step ("<name>_ms"; a task's name begins
// "task_"), the three also in the label, slowest first.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/apps/client/ClientStartupRun.h"
#include "platform/base/TemporaryFolder.h"
#include "tests/apps/ProgramRun.h"

namespace {

using ClientApp::Bench::StartupTimes;

std::string StartupCounterName(std::string name) {
    std::replace(name.begin(), name.end(), ' ', '_');
    return name + "_ms";
}

void BM_ClientStartupToMenu(benchmark::State& state) {
    const std::string data = std::string(CELLBLOCK_SOURCE_DIR) + "/data";
    double menuMs = 0;
    // Each step's total over the iterations, and the order it first came in (for ties).
    std::map<std::string, std::pair<double, std::size_t>> parts;
    std::int64_t runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<Base::TemporaryFolder> profile(std::in_place, "cellblock-client-bench-");
        if (profile->Path().empty()) {
            state.SkipWithError("no temporary folder for the profile");
            break;
        }
        state.ResumeTiming();
        const AppTests::Outcome run = AppTests::RunProgram(
            CELLBLOCK_CLIENT_PROGRAM,
            {"--data", data, "--profile", profile->Path(), "--offline", "--quit-at-menu", "--unpaced"});
        state.PauseTiming();
        profile.reset();
        const std::optional<StartupTimes> times = ClientApp::Bench::ParseStartupLines(run.out);
        if (run.exitCode != 0 || !times) {
            state.SkipWithError(("the client did not reach its menu (exit " + std::to_string(run.exitCode) + ")").c_str());
            break;
        }
        menuMs += times->MenuMs;
        for (const auto& [name, ms] : times->Parts) {
            auto& part = parts.try_emplace(name, 0.0, parts.size()).first->second;
            part.first += ms;
        }
        ++runs;
        state.ResumeTiming();
    }
    if (runs == 0) return;
    std::vector<std::pair<std::string, std::pair<double, std::size_t>>> slowest(parts.begin(), parts.end());
    std::sort(slowest.begin(), slowest.end(), [](const auto& a, const auto& b) {
        return a.second.first != b.second.first ? a.second.first > b.second.first : a.second.second < b.second.second;
    });
    const double n = static_cast<double>(runs);
    state.counters["menu_ms"] = benchmark::Counter(menuMs / n);
    std::string label;
    for (std::size_t i = 0; i < slowest.size() && i < 3; ++i) {
        state.counters[StartupCounterName(slowest[i].first)] = benchmark::Counter(slowest[i].second.first / n);
        label += (i == 0 ? "slowest: " : ", ") + slowest[i].first;
    }
    state.SetLabel(label);
}

BENCHMARK(BM_ClientStartupToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
