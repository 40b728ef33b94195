// Opening a window through the window manager as a screen opens it (the element tree is
// built, laid out and its touch colliders set for every element), with complexity fits over
// the element count:
// - OpenNestedWindow: containers nested one in another, 125 to 2000 levels;
// - OpenWideWindow: 250 to 4000 elements four levels deep (groups of ten rows of ten labels),
//   the shape of the game's own windows.
// Closing and freeing the window is left out of the timing.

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

std::shared_ptr<QRWContainerModel> Container(const std::string& id, const char* anchor) {
    auto m = std::make_shared<QRWContainerModel>();
    m->Id = id, m->Width = 600, m->Height = 400, m->Anchor = anchor;
    return m;
}

// `depth` containers, each the only child of the one above, with a label at the bottom.
std::shared_ptr<QRWContainerModel> Nested(const std::string& id, int depth) {
    auto root = Container(id, "");
    QRWContainerModel* level = root.get();
    for (int i = 1; i < depth; ++i) {
        auto inner = Container("c" + std::to_string(i), i % 2 == 0 ? "Left, Right" : "Top");
        level->Children.push_back(inner);
        level = inner.get();
    }
    auto label = std::make_shared<QRWLabelModel>();
    label->Id = "bottom", label->Text = "bottom", label->Width = 100, label->Height = 40;
    level->Children.push_back(label);
    return root;
}

// About `elements` elements: groups of ten rows of ten labels under the root.
std::shared_ptr<QRWContainerModel> Wide(const std::string& id, int elements) {
    auto root = Container(id, "");
    for (int made = 1, g = 0; made < elements; ++g) {
        auto group = Container("g" + std::to_string(g), "Left, Right");
        for (int r = 0; r < 10 && made < elements; ++r, made += 11) {
            auto row = Container("r" + std::to_string(r), "Top");
            for (int l = 0; l < 10; ++l) {
                auto label = std::make_shared<QRWLabelModel>();
                label->Id = "l" + std::to_string(l), label->Text = "label", label->Width = 50, label->Height = 20;
                label->X = static_cast<float>(l * 55 - 250);
                row->Children.push_back(label);
            }
            group->Children.push_back(row);
        }
        ++made;
        root->Children.push_back(group);
    }
    return root;
}

// Opens and closes the registered window once per iteration, the closing untimed.
void OpenAndClose(benchmark::State& state, QRWWindowManager* manager, const std::string& name) {
    for (auto _ : state) {
        QRWWindowManager::WindowPtr window = manager->OpenWindow(name);
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        manager->CloseWindow(window, std::nullopt, true);
        window.reset();
        Engine::Runtime::RunFrame();  // frees the closed window's scene objects
        state.ResumeTiming();
    }
}

void OpenNestedWindow(benchmark::State& state) {
    const int depth = static_cast<int>(state.range(0));
    QRWWindowManager* manager = UIBench::ScreenWindowManager();
    const std::string name = "Nested" + std::to_string(depth);
    manager->RegisterWindow({Nested(name, depth)}, "Bench.protoqrw");
    OpenAndClose(state, manager, name);
    state.SetComplexityN(depth + 1);
    state.counters["elements"] = depth + 1;
}
BENCHMARK(OpenNestedWindow)->Arg(125)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond)->Complexity();

void OpenWideWindow(benchmark::State& state) {
    QRWWindowManager* manager = UIBench::ScreenWindowManager();
    const std::string name = "Wide" + std::to_string(state.range(0));
    const std::shared_ptr<QRWContainerModel> model = Wide(name, static_cast<int>(state.range(0)));
    manager->RegisterWindow({model}, "Bench.protoqrw");
    OpenAndClose(state, manager, name);
    int elements = 1;
    for (const auto& group : model->Children)
        elements += 1 + static_cast<int>(std::dynamic_pointer_cast<QRWContainerModel>(group)->Children.size()) * 11;
    state.SetComplexityN(elements);
    state.counters["elements"] = elements;
}
BENCHMARK(OpenWideWindow)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
