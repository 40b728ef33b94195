#pragma once
// A component that plays one of a list of configured events (each a list of callbacks
// invoked together), and plays the first one `timer` seconds of scaled game time after it
// is enabled (never by itself when `timer` is 0).
//
// An enabling (the component's creation included) is acted on at the component's next
// Update, once its owner has configured it (the engine has no enabling hook of its own).
// Disabling stops the pending play.

#include <vector>

#include "core/Action.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Routine.h"

namespace Framework {

class EventArray : public Engine::Behaviour {
public:
    // Callbacks invoked together, in order.
    using Event = std::vector<Action>;

    float timer = 0;
    std::vector<Event> events;

    // Invokes the event at index i; other indexes do nothing.
    void PlayEvents(int i);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    Engine::Routine PlayAfterTimer();
    void Enabled();
    bool _enablePending = false;
};

}  // namespace Framework
