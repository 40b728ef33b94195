// A screen refresh (RefreshScreenSize: the layout size and safe area, every registered
// record resized, every open window resized, marked and laid out again) with 5 windows of
// 1000 elements each open on the stack, in milliseconds per refresh.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/framework/ui/ScreenWindowManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/Screen.h"

namespace {

using namespace Framework::QuorWin;

constexpr int screenWindowCount = 5;

// 1 + 10 + 10 x 9 + 90 x 10 = 1001 elements.
std::shared_ptr<QRWContainerModel> Node(const std::string& id, float x, float w) {
    auto m = std::make_shared<QRWContainerModel>();
    m->Id = id;
    m->X = x, m->Width = w, m->Height = 20;
    m->Anchor = "Left, Right";
    m->LeftMargin = 2, m->RightMargin = 2;
    return m;
}

std::shared_ptr<QRWContainerModel> Layout() {
    auto root = Node("screen", 0, 1334);
    for (int i = 0; i < 10; ++i) {
        auto group = Node("g" + std::to_string(i), static_cast<float>(i * 10), 600);
        for (int j = 0; j < 9; ++j) {
            auto row = Node("r" + std::to_string(j), static_cast<float>(j), 300);
            for (int k = 0; k < 10; ++k) row->Children.push_back(Node("c" + std::to_string(k), static_cast<float>(k), 25));
            group->Children.push_back(row);
        }
        root->Children.push_back(group);
    }
    return root;
}

QRWWindowManager* Manager() {
    static QRWWindowManager* manager = [] {
        QRWWindowManager* m = UIBench::ScreenWindowManager();
        m->RegisterWindow({Layout()}, "Bench.protoqrw");
        for (int i = 0; i < screenWindowCount; ++i) m->OpenWindow("screen");
        return m;
    }();
    return manager;
}

void RefreshScreenSize(benchmark::State& state) {
    QRWWindowManager* manager = Manager();
    bool wide = false;
    for (auto _ : state) {
        // Alternate two screens so every refresh has a new size to lay out.
        Engine::Screen::SetSize(wide ? 2436 : 1334, wide ? 1125 : 750);
        wide = !wide;
        manager->RefreshScreenSize();
    }
    state.counters["windows"] = static_cast<double>(manager->OpenedWindowsCount());
    state.counters["elements/window"] = 1 + manager->WindowsStack().front()->GetRelativeDepth();
}
BENCHMARK(RefreshScreenSize)->Unit(benchmark::kMillisecond);

}  // namespace
