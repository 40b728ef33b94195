#include "framework/diagnostics/profiling/FramerateMonitor.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"

namespace Framework::Diagnostics {

FramerateMonitor::FramerateMonitor(Settings settings)
    : toDeactivate(std::move(settings.toDeactivate)), historySize(settings.historySize), updateFreq(settings.updateFreq) {}

void FramerateMonitor::Awake() {
    historySize = std::max(historySize, 3);
    for (const Engine::Handle<Engine::GameObject>& object : toDeactivate)
        if (Engine::GameObject* o = object.Get()) o->SetActive(false);
    // Sampling runs for the monitor's life, once (the engine has no separate start step).
    StartCoroutine(Sample());
}

void FramerateMonitor::OnEnable() { StartCoroutine(UpdateText()); }

Engine::Routine FramerateMonitor::Sample() {
    while (true) {
        co_await Engine::EndOfFrame{};
        const float frame = Engine::Time::unscaledDeltaTime();
        if (!(frame > 0)) continue;
        fps = 1 / frame;
        _fpsHistory.push_back(fps);
        if (static_cast<std::int32_t>(_fpsHistory.size()) > historySize) _fpsHistory.pop_front();
    }
}

Engine::Routine FramerateMonitor::UpdateText() {
    const Engine::WaitForSeconds pause(updateFreq);
    while (enabled()) {
        co_await pause;
        if (!enabled()) break;
        _fpsStr = GetDisplayString();
    }
}

std::string FramerateMonitor::GetDisplayString() {
    if (!_fpsHistory.empty()) {
        float sum = 0;
        for (float sample : _fpsHistory) sum += sample;
        averageFPS = sum / static_cast<float>(_fpsHistory.size());
    }
    const std::int32_t state = gameState ? gameState() : 0;
    (state == GameplayState ? currentGamePlayFPS : currentMenuFPS) = averageFPS;
    return FormatWhole(averageFPS);
}

std::string FramerateMonitor::FormatWhole(float value) { return Base::Format("{0:0}", {value}); }

}  // namespace Framework::Diagnostics
