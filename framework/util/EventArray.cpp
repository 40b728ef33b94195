#include "framework/util/EventArray.h"

#include "platform/engine/Waits.h"

namespace Framework {

void EventArray::PlayEvents(int i) {
    if (i < 0 || i >= static_cast<int>(events.size())) return;
    const Event event = events[static_cast<std::size_t>(i)];
    for (const Action& callback : event)
        if (callback) callback();
}

// The fields are set after the component is added, so the enabling is acted on at the first
// Update, when they hold what the owner configured.
void EventArray::Awake() { _enablePending = true; }

void EventArray::Update() {
    if (_enablePending) Enabled();
}

void EventArray::OnDisable() {
    StopAllCoroutines();
    _enablePending = true;
}

void EventArray::Enabled() {
    _enablePending = false;
    if (timer != 0) StartCoroutine(PlayAfterTimer());
}

Engine::Routine EventArray::PlayAfterTimer() {
    const Engine::WaitForSeconds wait(timer);
    co_await wait;
    PlayEvents(0);
}

}  // namespace Framework
