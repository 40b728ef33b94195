#pragma once
// The screen (a setting: there is no window): its size in pixels (default 1920 by 1080),
// its dots per inch (default 96) and its safe area, the part not covered by notches and
// rounded corners, in pixels from the bottom left (the whole screen unless set).

#include "platform/engine/Rect.h"

namespace Engine {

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
};

}  // namespace Engine
