#pragma once
// The screen size in pixels (a setting: there is no window). Default 1920 by 1080.

namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    // Negative sizes are refused (out-of-range error).
    static void SetSize(int width, int height);
};

}  // namespace Engine
