#pragma once
// The frame-rate monitor: a scene singleton that may be absent (Instance is null then). From
// its start it samples the frame rate at the end of every frame (1 / the unscaled frame time;
// a frame that took no time gives no sample), keeping the latest historySize samples (at
// least 3), and stops its stopwatch (FrameStartRestart restarts it). While it is enabled,
// every updateFreq seconds of game time it averages them into averageFPS, shows that in
// textObject and files it as currentGamePlayFPS when the game state is GAMEPLAY (32), as
// currentMenuFPS otherwise; each keeps its last value meanwhile. Deactivated, it stops
// sampling; active again, it samples again. The game state and the game-over call go through
// hooks the game flow registers (without them the state is NONE, 0, and ResetAll does
// nothing). Its callbacks run after those of the default place (31990). Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/base/Stopwatch.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Text.h"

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

    static constexpr int Order = 31990;
    int ExecutionOrder() const override { return Order; }

    // The game state (GAMESTATES value); registered by the game flow.
    static inline std::function<std::int32_t()> gameState;
    // Ends the current game as lost (DIED); registered by the game flow.
    static inline std::function<void()> gameOver;

    // Ends the current game through the game-over hook (nothing without one).
    void ResetAll();

    // Recomputes averageFPS (kept as it was without samples) and files it by the game state;
    // answers it formatted as a whole number.
    std::string GetDisplayString();
    // The nearest whole number, halves away from zero, without a decimal separator ("58").
    static std::string FormatWhole(float value);

    std::vector<Engine::Handle<Engine::GameObject>> toDeactivate;
    // Where the display string goes; at creation, the text on the monitor's own object if any.
    Engine::Handle<Engine::UI::Text> textObject;
    float averageFPS = 0;
    float fps = 0;
    std::int32_t historySize = 30;
    float updateFreq = 0.4f;
    float currentMenuFPS = 0;
    float currentGamePlayFPS = 0;
    // Stopped at every end of frame, restarted at the start of the next.
    Base::Stopwatch stopwatch;

    // The last display string.
    const std::string& fpsStr() const { return _fpsStr; }
    // The samples, oldest first.
    std::vector<float> fpsHistory() const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Sample();
    Engine::Routine UpdateText();

    bool _started = false;
    Engine::RoutineHandle _sampling;
    Engine::RoutineHandle _refresh;

    std::string _fpsStr;
    float _shownWhole = 0;  // the whole number _fpsStr shows
    // The samples in a ring of historySize places (filled once, then reused).
    std::vector<float> _fpsHistory;
    std::size_t _oldest = 0;
};

}  // namespace Framework::Diagnostics
