#pragma once
// The frame clocks. Each Runtime::RunFrame adds 1 to frameCount, takes the unscaled frame
// time from the clock, sets deltaTime = unscaled × timeScale and adds it to time. Values
// stay those of the last frame between frames (0 before the first).

namespace Engine {

class Time {
public:
    static int frameCount();
    // Scaled duration of the current frame, in seconds; inside a fixed step, fixedDeltaTime.
    static float deltaTime();
    static float unscaledDeltaTime();
    // Scaled game time since start (sum of deltaTime); inside a fixed step, fixedTime.
    static float time();
    static double timeAsDouble();
    // Scaled game time since the active scene was loaded (SceneManager::LoadScene), or since
    // start when no scene was loaded since.
    static float timeSinceLevelLoad();
    static float unscaledTime();
    // Real time since start (or since the clock was set), read live from the clock.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();

    static float timeScale();
    // 0 stops scaled time; a negative or non-finite scale is refused (out-of-range error).
    static void SetTimeScale(float value);

    // The fixed step (Runtime::RunFrame): its length in scaled seconds (default 0.02) and the
    // scaled time the fixed steps have reached.
    static float fixedDeltaTime();
    // A length of 0 or less, or not finite, is refused (out-of-range error).
    static void SetFixedDeltaTime(float value);
    static float fixedTime();
    // True while the FixedUpdate hooks of a fixed step run.
    static bool inFixedTimeStep();
};

}  // namespace Engine
