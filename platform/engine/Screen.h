#pragma once
// The screen (a setting: there is no window): its size in pixels (default 1920 by 1080),
// its dots per inch (default 96) and its safe area, the part not covered by notches and
// rounded corners, in pixels from the bottom left (the whole screen unless set), and how
// long the device may stay idle before the screen dims and sleeps.

#include "platform/engine/Rect.h"

namespace Engine {

// The sleep time-out's two special values; any other is a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// A screen mode: its size in pixels and its refresh rate in hertz.
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

class Screen {
public:
    static int width();
    static int height();
    // Negative sizes are refused (out-of-range error).
    static void SetSize(int width, int height);

    static float dpi();
    static void SetDpi(float value);

    static Rect safeArea();
    // A rectangle with a negative size is refused (out-of-range error); ResetSafeArea goes
    // back to the whole screen.
    static void SetSafeArea(const Rect& area);
    static void ResetSafeArea();

    // The screen's mode now: its size and a refresh rate of 60 Hz.
    static Resolution currentResolution();

    // Default SleepTimeout::SystemSetting.
    static int sleepTimeout();
    static void SetSleepTimeout(int value);
};

}  // namespace Engine
