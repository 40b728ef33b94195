// One layout pass (Update) of a synthetic window of 1000 elements (six levels, up to 50
// children per container, anchored and stretched elements, 200 distinct colour texts), and
// the same pass after MarkUpdatedNeededRecursive, with the heap allocations per pass counted
// by the counting allocator (the goal is 0 once warm).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework::QuorWin;

// Times repeated layout passes over one window and counts the heap allocations they make. Build
// makes the record tree from a running number, Window turns it into elements once, and Passes runs
// the given step on that window for both benchmarks. They share the one window, so whatever state
// a pass leaves in it carries over to the next pass and the next benchmark.
constexpr int elementCount = 1000;
constexpr int fanOut[] = {50, 4, 2, 2, 1};  // children per container, by level

// Goes depth first until 1000 records exist. A full subtree at level 1 has 45, so the root ends up
// with 23 children rather than 50: 22 full ones and a last one of 9 records.
std::shared_ptr<QRWContainerModel> Build(int level, int& made) {
    auto m = std::make_shared<QRWContainerModel>();
    const int n = made++;
    m->Id = "e" + std::to_string(n);
    m->X = static_cast<float>(n % 17), m->Y = static_cast<float>(n % 11);
    m->Width = 40 + static_cast<float>(n % 60), m->Height = 20 + static_cast<float>(n % 30);
    if (n % 3 == 0) m->Anchor = "Left, Right";
    // This comes after the test for 3, so a multiple of both, such as 15, ends up with "Top".
    if (n % 5 == 0) m->Anchor = "Top";
    m->LeftMargin = 2, m->RightMargin = 3, m->TopMargin = 4;
    char colour[8];
    // The largest value, 199 * 1237 = 246163, gives "#03c193", so the text and its terminator
    // exactly fill the eight bytes.
    std::snprintf(colour, sizeof colour, "#%06x", (n % 200) * 1237);
    m->Color = colour;
    if (level < 5) {
        for (int i = 0; i < fanOut[level] && made < elementCount; ++i) m->Children.push_back(Build(level + 1, made));
    }
    // This has to follow the loop above, since it reads the first child's Id.
    if (!m->Children.empty() && n % 4 == 0) m->StretchId = m->Children[0]->Id;
    return m;
}

std::shared_ptr<QRWContainer> Window() {
    static std::shared_ptr<QRWContainer> window = [] {
        RegisterToolkitModule();
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        QRWWindowManager::Instantiate()->SetLayoutSize({1000, 600});
        int made = 0;
        auto model = Build(0, made);
        model->Width = 1000, model->Height = 600;
        auto w = std::dynamic_pointer_cast<QRWContainer>(QRWFactory::Create(model));
        w->SetRootWindow(w);
        return w;
    }();
    return window;
}

template <class Pass>
void Passes(benchmark::State& state, Pass pass) {
    std::shared_ptr<QRWContainer> window = Window();
    for (int i = 0; i < 3; ++i) pass(*window);  // warm the colour caches
    // Taken after the warm-up, so the passes above do not count towards the allocations per pass.
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) pass(*window);
    state.counters["allocs/pass"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                    static_cast<double>(state.iterations());
    state.counters["elements"] = 1 + window->GetRelativeDepth();
}

void WindowUpdate(benchmark::State& state) {
    Passes(state, [](QRWContainer& w) { w.Update(); });
}
BENCHMARK(WindowUpdate)->Unit(benchmark::kMicrosecond);

// The marking is part of the timed step, so its time and allocations are counted too.
void WindowUpdateAfterMark(benchmark::State& state) {
    Passes(state, [](QRWContainer& w) {
        w.MarkUpdatedNeededRecursive();
        w.Update();
    });
}
BENCHMARK(WindowUpdateAfterMark)->Unit(benchmark::kMicrosecond);

}  // namespace
