#pragma once
// A heads-up text of the network round-trip time: every frame pingText shows the ping in whole
// milliseconds followed by "ms" ("87ms"). The ping comes through a hook the game flow
// registers; without one (or without a text) the text keeps what it shows.

#include <functional>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Text.h"

namespace Framework::Diagnostics {

class StatMonitor : public Engine::Behaviour {
public:
    // The round-trip time in milliseconds, or none without a connection manager.
    static inline std::function<std::optional<float>()> ping;

    Engine::Handle<Engine::UI::Text> pingText;

protected:
    void Update() override;
};

}  // namespace Framework::Diagnostics
