#pragma once
// Captures of what the screen shows. There is no window here: every capture is the same
// 1 x 1 image, one transparent black pixel, as PNG bytes. Callers that want the screen as
// the player saw it wait for the end of the frame first (`co_await EndOfFrame{};`).

#include <cstdint>
#include <vector>

namespace Engine {

class ScreenCapture {
public:
    // The screen as a PNG image.
    static std::vector<std::uint8_t> CaptureScreenshotAsPNG();
    // How many captures were taken since the start of the process.
    static int captureCount();
};

}  // namespace Engine
