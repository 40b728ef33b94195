// A bound scroll list dragged frame after frame: a vertical 300 x 1000 area over N items of
// 50 units (about 20 in view), each frame one drag step of 10 units through the kit's scroll
// view and one engine frame (the scroll view's update refreshes the list), 120 frames down,
// then 120 back up, over and over. Reported: microseconds per frame for 10,000 and for 100
// items, and heap allocations per frame once every window the drag needs is in its pool
// (the goal is 0).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Loom.h"
#include "core/util/Any.h"
#include "framework/ui/toolkit/ToolkitModule.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWScrollAreaModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollArea.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Runtime.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework::QuorWin;
using Framework::Any;

struct Entry {
    int value = 0;
    static void Reflect(Framework::TypeBuilder<Entry>& t) { t.Name("ScrollBench", "Entry").Constructor<>(); }
};

constexpr int framesPerSweep = 120;
constexpr float stepPerFrame = 10;

struct List {
    std::shared_ptr<Engine::ManualClock> clock;
    std::shared_ptr<QRWContainer> window;
    std::shared_ptr<QRWScrollArea> area;
    int frame = 0;

    // One frame: a drag step (down the list for 120 frames, then back) and the engine frame.
    void Frame() {
        const bool down = (frame / framesPerSweep) % 2 == 0;
        area->ScrollView()->Drag({0, down ? stepPerFrame : -stepPerFrame, 0});
        clock->Advance(1.0 / 60);
        Engine::Runtime::RunFrame();
        ++frame;
    }
};

List MakeList(int items) {
    static const bool once = [] {
        RegisterToolkitModule();
        Framework::AddType<Entry>(Framework::TypeRegistry::Instance().AddModule("ScrollBench"));
        return true;
    }();
    (void)once;
    List list;
    Engine::Runtime::Reset();
    list.clock = std::make_shared<Engine::ManualClock>();
    Engine::Runtime::SetClock(list.clock);
    Loom::Reset();
    DefaultElementTemplates::Register();
    PrefabCacheManager::Initialize("");
    QRWWindowManager::Release();
    QRWWindowManager* manager = QRWWindowManager::Instantiate();
    manager->SetLayoutSize({1000, 600});
    auto row = std::make_shared<QRWContainerModel>();
    row->Id = "Row", row->Width = 300, row->Height = 50;
    auto cell = std::make_shared<QRWContainerModel>();
    cell->Id = "cell", cell->Width = 300, cell->Height = 50;
    row->Children.push_back(cell);
    manager->RegisterWindow({row}, "UI/ScrollBench.protoqrw");

    auto root = std::make_shared<QRWContainerModel>();
    root->Id = "w", root->Width = 1000, root->Height = 600;
    list.window = std::dynamic_pointer_cast<QRWContainer>(QRWFactory::Create(root));
    list.window->SetRootWindow(list.window);
    auto model = std::make_shared<QRWScrollAreaModel>();
    model->Id = "list", model->Width = 300, model->Height = 1000;
    model->ScrollMovement = QRWScrollMovement::Vertical;
    list.area = std::dynamic_pointer_cast<QRWScrollArea>(list.window->AddChild(model));
    list.area->Update();
    list.area->Content()->DisplayDelay = 0;
    std::vector<Any> data;
    data.reserve(static_cast<std::size_t>(items));
    for (int i = 0; i < items; ++i) data.emplace_back(std::make_shared<Entry>(Entry{i}));
    list.area->BindData(Any(std::move(data)), Framework::TypeOf<Entry>(), std::optional<std::string>("Row"));
    list.area->Update();
    list.area->ScrollView()->Press(true);
    return list;
}

void ScrollListDrag(benchmark::State& state) {
    List list = MakeList(static_cast<int>(state.range(0)));
    // Two sweeps down and back: every window the drag needs is made.
    for (int i = 0; i < 4 * framesPerSweep; ++i) list.Frame();
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) list.Frame();
    state.counters["allocs/frame"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                     static_cast<double>(state.iterations());
    state.counters["in view"] = static_cast<double>(list.area->Content()->VisibleItems().size());
    state.counters["windows"] = static_cast<double>(list.area->Content()->ChildrenCount());
    list.area->ScrollView()->Press(false);
    list.window->Destroy();
    QRWWindowManager::Release();
    Engine::Runtime::Reset();
}
BENCHMARK(ScrollListDrag)->Arg(10000)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
