// The set-up that every layout pass runs again on a click-scaled element
// (ClickScaleFast::UpdateBehaviour): 100 buttons of a window, each pass over all of them, with
// the heap allocations per pass counted by the counting allocator (the goal is 0 once warm)
// and the touch hub's listener count, which must not grow.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UIModule.h"
#include "framework/ui/input/Finger.h"
#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"
#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/model/QRWToggleModel.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/engine/GameObject.h"
#include "testing/CountingAllocator.h"

namespace {

using namespace Framework::QuorWin;

constexpr int buttonCount = 100;

// Holds shared ownership of the window and its buttons, while hub is a plain pointer to a
// component that belongs to its game object.
struct Buttons {
    std::shared_ptr<QRWContainer> window;
    std::vector<std::shared_ptr<QRWElement>> buttons;
    Framework::UI::Finger* hub = nullptr;
};

Buttons& Scene() {
    // The library may call the benchmark function several times while it looks for an iteration
    // count, so the scene is a static built once; rebuilding it would add more buttons and another
    // hub.
    static Buttons scene = [] {
        Framework::UI::RegisterUIModule();
        DefaultElementTemplates::Register();
        PrefabCacheManager::Initialize("");
        // Toggle models are mapped to the plain QRWElement class, and this must be in place before
        // AddChild is given such a model below.
        QRWFactory::Register(
            typeid(QRWToggleModel), [](const auto& m) { return QRWElement::Make<QRWElement>(m); }, typeid(QRWElement));
        QRWWindowManager::Instantiate()->SetLayoutSize({1000, 600});
        Buttons s;
        s.hub = Engine::GameObject::Create("Input")->AddComponent<Framework::UI::Finger>();
        auto model = std::make_shared<QRWContainerModel>();
        model->Id = "w", model->Width = 1000, model->Height = 600;
        s.window = std::dynamic_pointer_cast<QRWContainer>(QRWFactory::Create(model));
        s.window->SetRootWindow(s.window);
        for (int i = 0; i < buttonCount; ++i) {
            auto m = std::make_shared<QRWToggleModel>();
            // The scale differs for each button, from 1.0 for the first to 1.99 for the last, so
            // the pass does not run over a hundred identical elements.
            m->Id = "b" + std::to_string(i), m->Width = 100, m->Height = 40, m->XScale = 1 + 0.01f * i;
            m->QRWBehaviors.push_back(std::make_shared<QRWBehaviorModel>("ClickScale"));
            std::shared_ptr<QRWElement> b = s.window->AddChild(m);
            // The handler is empty, as no click is raised here; it is bound before OnInit runs.
            b->BindClickEvent([](QRWElement*) {});
            b->OnInit(true);
            s.buttons.push_back(std::move(b));
        }
        return s;
    }();
    return scene;
}

void ClickScaleLayoutPass(benchmark::State& state) {
    Buttons& scene = Scene();
    auto pass = [&scene] {
        for (const std::shared_ptr<QRWElement>& b : scene.buttons) b->UpdateBehaviours();
    };
    pass();  // warm
    // Taken after the warm pass, so listeners added by the set-up and the first pass belong to the
    // baseline and growth shows just what the timed passes add.
    const int listeners = scene.hub->OnTouchBegan.Count();
    const auto before = Testing::CountingAllocator::Allocations();
    for (auto _ : state) pass();
    // The divisor is passes, not buttons: 200 allocations over 100 passes report 2, although each
    // pass updates 100 buttons.
    state.counters["allocs/pass"] = static_cast<double>(Testing::CountingAllocator::Allocations() - before) /
                                    static_cast<double>(state.iterations());
    state.counters["listener growth"] = scene.hub->OnTouchBegan.Count() - listeners;
    state.counters["listeners"] = scene.hub->OnTouchBegan.Count();
}
BENCHMARK(ClickScaleLayoutPass)->Unit(benchmark::kMicrosecond);

}  // namespace
