// CallEvent("OnActivated") down a window of 1000 elements (the shape of the layout-pass
// benchmark: six levels, up to 50 children per container), each with a script of its own
// that handles the event, with the heap allocations per call counted by the counting
// allocator (the goal is 0 once warm: the argument array is pooled, the element values and
// the script frames allocate nothing). The same window without scripts is the baseline: the
// walk and the array alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/Any.h"
#include "framework/script/program/QuorScriptBaseProgram.h"
#include "framework/script/runtime/VariableDefinition.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/EventMethodDispatcher.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework;
using namespace Framework::QuorWin;

constexpr int eventElementCount = 1000;
constexpr int eventFanOut[] = {50, 4, 2, 2, 1};  // children per container, by level
const char* const handler = "int n = 0;\nvoid OnActivated(QRWContainer sender, QRWContainer window) { n = n + 1; }";

std::shared_ptr<QRWContainerModel> BuildScripted(int level, int& made, bool scripted) {
    auto m = std::make_shared<QRWContainerModel>();
    m->Id = "e" + std::to_string(made++);
    if (scripted) m->Script = handler;
    if (level < 5) {
        for (int i = 0; i < eventFanOut[level] && made < eventElementCount; ++i) m->Children.push_back(BuildScripted(level + 1, made, scripted));
    }
    return m;
}

std::shared_ptr<QRWContainer> MakeWindow(bool scripted) {
    static const bool ready = [] {
        RegisterToolkitModule();
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        QRWWindowManager::Instantiate()->SetLayoutSize({1000, 600});
        EventMethodDispatcher::RegisterEvents(TypeOf<QRWContainer>(), TypeOf<QRWContainerModel>(), TypeOf<QRWContainer>());
        return true;
    }();
    (void)ready;
    int made = 0;
    auto w = std::dynamic_pointer_cast<QRWContainer>(QRWFactory::Create(BuildScripted(0, made, scripted)));
    w->SetRootWindow(w);
    return w;
}

void CallEventDown(benchmark::State& state, bool scripted) {
    static std::shared_ptr<QRWContainer> windows[2] = {MakeWindow(false), MakeWindow(true)};
    QRWContainer& window = *windows[scripted ? 1 : 0];
    const std::vector<Any> args{Any::Shared(windows[scripted ? 1 : 0])};
    for (int i = 0; i < 3; ++i) window.CallEvent("OnActivated", args);  // warm the pools
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) benchmark::DoNotOptimize(window.CallEvent("OnActivated", args));
    state.counters["allocs/call"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                    static_cast<double>(state.iterations());
    state.counters["elements"] = 1 + window.GetRelativeDepth();
    if (scripted && window.Script()->GetVariable("n")->GetValue().As<int>() < 3) state.SkipWithError("no handler ran");
}

void CallEventScripted(benchmark::State& state) { CallEventDown(state, true); }
BENCHMARK(CallEventScripted)->Unit(benchmark::kMicrosecond);

void CallEventWithoutScripts(benchmark::State& state) { CallEventDown(state, false); }
BENCHMARK(CallEventWithoutScripts)->Unit(benchmark::kMicrosecond);

}  // namespace
