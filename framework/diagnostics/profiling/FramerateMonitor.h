#pragma once
// The frame-rate monitor: a scene singleton that may be absent (Instance is null then). From
// its creation it samples the frame rate at the end of every frame (1 / the unscaled frame time;
// a frame that took no time gives no sample), keeping the latest historySize samples (at
// least 3). While it is enabled, every updateFreq seconds of game time it averages them into
// averageFPS and files that average as currentGamePlayFPS when the game state is GAMEPLAY
// (32), as currentMenuFPS otherwise; each keeps its last value meanwhile. The game state is
// read through the gameState hook the game flow registers (NONE, 0, without one). Main thread
// only.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework::Diagnostics {

class FramerateMonitor : public Framework::MonoSingleton<FramerateMonitor> {
public:
    // The game state's value for the gameplay state.
    static constexpr std::int32_t GameplayState = 32;

    struct Settings {
        std::int32_t historySize = 30;
        // Seconds of game time between two refreshes.
        float updateFreq = 0.4f;
        // Objects deactivated at the monitor's creation.
        std::vector<Engine::Handle<Engine::GameObject>> toDeactivate;
    };

    FramerateMonitor() = default;
    explicit FramerateMonitor(Settings settings);

    // The game state (GAMESTATES value); registered by the game flow.
    static inline std::function<std::int32_t()> gameState;

    // Recomputes averageFPS (kept as it was without samples) and files it by the game state;
    // answers it formatted as a whole number.
    std::string GetDisplayString();
    // The nearest whole number, halves away from zero, without a decimal separator ("58").
    static std::string FormatWhole(float value);

    std::vector<Engine::Handle<Engine::GameObject>> toDeactivate;
    float averageFPS = 0;
    float fps = 0;
    std::int32_t historySize = 30;
    float updateFreq = 0.4f;
    float currentMenuFPS = 0;
    float currentGamePlayFPS = 0;

    // The last display string.
    const std::string& fpsStr() const { return _fpsStr; }
    // The samples, oldest first.
    const std::deque<float>& fpsHistory() const { return _fpsHistory; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Routine Sample();
    Engine::Routine UpdateText();

    std::string _fpsStr;
    std::deque<float> _fpsHistory;
};

}  // namespace Framework::Diagnostics
