/*
 * Runs two routines that share a ring of samples: one adds a rate at the end of each frame, the
 * other averages the ring at intervals and writes the text. Start begins the sampling and OnEnable
 * the refresh. Disabling the component stops only the refresh, while deactivating its object stops
 * both.
 */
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
    // Raised here and not in the constructor, so a value set on the field before Awake is covered
    // too.
    historySize = std::max(historySize, 3);
    if (auto* text = gameObject()->GetComponent<Engine::UI::Text>()) textObject = Engine::Handle<Engine::UI::Text>(text);
    for (const Engine::Handle<Engine::GameObject>& object : toDeactivate)
        if (Engine::GameObject* o = object.Get()) o->SetActive(false);
}

void FramerateMonitor::Start() {
    // Until this is set OnEnable leaves sampling alone, so the first sampling routine is the one
    // begun here.
    _started = true;
    _sampling = StartCoroutine(Sample());
}

void FramerateMonitor::OnEnable() {
    _refresh = StartCoroutine(UpdateText());
    // Active again after a deactivation: sampling goes on, so the averages are not stale.
    if (_started && !_sampling.IsRunning()) _sampling = StartCoroutine(Sample());
}

void FramerateMonitor::OnDisable() {
    // One refresh at a time: the next enable starts a new one.
    StopCoroutine(_refresh);
    if (!gameObject()->activeInHierarchy()) StopCoroutine(_sampling);
}

void FramerateMonitor::ResetAll() {
    // Calling an empty std::function would throw.
    if (gameOver) gameOver();
}

Engine::Routine FramerateMonitor::Sample() {
    while (true) {
        co_await Engine::EndOfFrame{};
        stopwatch.Stop();
        const float frame = Engine::Time::unscaledDeltaTime();
        // Written as a negation so that a not-a-number time is skipped along with 0 and below.
        if (!(frame > 0)) continue;
        fps = 1 / frame;
        const auto size = static_cast<std::size_t>(historySize);
        if (_fpsHistory.size() < size) {
            if (_fpsHistory.capacity() < size) _fpsHistory.reserve(size);
            _fpsHistory.push_back(fps);
        } else {  // the oldest leaves
            // _oldest is the next place to overwrite; in a full ring of 30 it goes from 29 back to
            // 0.
            _fpsHistory[_oldest] = fps;
            _oldest = (_oldest + 1) % _fpsHistory.size();
        }
    }
}

Engine::Routine FramerateMonitor::UpdateText() {
    // Read once as the routine starts, so a changed updateFreq takes effect at the next enable.
    const Engine::WaitForSeconds pause(updateFreq);
    while (enabled()) {
        co_await pause;
        if (!enabled()) break;
        _fpsStr = GetDisplayString();
        if (Engine::UI::Text* text = textObject.Get()) text->SetText(_fpsStr);
    }
}

std::string FramerateMonitor::GetDisplayString() {
    if (!_fpsHistory.empty()) {
        float sum = 0;  // oldest first
        // With _oldest at 2 in a ring of 5, the places are read as 2, 3, 4, 0, 1.
        for (std::size_t i = 0; i < _fpsHistory.size(); ++i) sum += _fpsHistory[(_oldest + i) % _fpsHistory.size()];
        averageFPS = sum / static_cast<float>(_fpsHistory.size());
    }
    const std::int32_t state = gameState ? gameState() : 0;
    (state == GameplayState ? currentGamePlayFPS : currentMenuFPS) = averageFPS;
    // The same whole number as last shown reuses its text, so a steady rate costs no formatting.
    const float whole = std::round(averageFPS);
    // The test for an empty text makes the first refresh format even an average of 0, which
    // _shownWhole already holds at the start.
    if (!_fpsStr.empty() && std::isfinite(whole) && whole == _shownWhole) return _fpsStr;
    _shownWhole = whole;
    return FormatWhole(averageFPS);
}

std::vector<float> FramerateMonitor::fpsHistory() const {
    std::vector<float> samples;
    for (std::size_t i = 0; i < _fpsHistory.size(); ++i) samples.push_back(_fpsHistory[(_oldest + i) % _fpsHistory.size()]);
    return samples;
}

std::string FramerateMonitor::FormatWhole(float value) { return Base::Format("{0:0}", {value}); }

}  // namespace Framework::Diagnostics
