// Opening (and closing) a window whose containers nest one in another, for depths from 125
// to 2000 levels, through the window manager as a screen opens it: the element tree is
// built, laid out and its touch colliders set for every element. The complexity fit over the
// depths shows how the cost grows with the number of elements.

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/framework/ui/ScreenWindowManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWLabelModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Runtime.h"

namespace {

using namespace Framework::QuorWin;

// `depth` containers, each the only child of the one above, with a label at the bottom.
std::shared_ptr<QRWContainerModel> Nested(const std::string& id, int depth) {
    auto root = std::make_shared<QRWContainerModel>();
    root->Id = id;
    QRWContainerModel* level = root.get();
    for (int i = 1; i < depth; ++i) {
        auto inner = std::make_shared<QRWContainerModel>();
        inner->Id = "c" + std::to_string(i);
        inner->Width = 600, inner->Height = 400;
        inner->Anchor = i % 2 == 0 ? "Left, Right" : "Top";
        level->Children.push_back(inner);
        level = inner.get();
    }
    auto label = std::make_shared<QRWLabelModel>();
    label->Id = "bottom", label->Text = "bottom", label->Width = 100, label->Height = 40;
    level->Children.push_back(label);
    return root;
}

void OpenNestedWindow(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    QRWWindowManager* manager = UIBench::ScreenWindowManager();
    const std::string name = "Nested" + std::to_string(depth);
    manager->RegisterWindow({Nested(name, depth)}, "Bench.protoqrw");
    for (auto _ : state) {
        QRWWindowManager::WindowPtr window = manager->OpenWindow(name);
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        manager->CloseWindow(window, std::nullopt, true);
        window.reset();
        Engine::Runtime::RunFrame();  // frees the closed window's scene objects
        state.ResumeTiming();
    }
    state.SetComplexityN(depth + 1);
    state.counters["elements"] = depth + 1;
}
BENCHMARK(OpenNestedWindow)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
