/*
 * Polls the screen size once per frame against the size stored by Awake, so the starting size
 * itself is not reported as a change.
 */
#include "framework/diagnostics/render/ScreenResizeDetector.h"

#include "platform/engine/Screen.h"

namespace Framework::Diagnostics {

void ScreenResizeDetector::Awake() {
    _screenWidth = Engine::Screen::width();
    _screenHeight = Engine::Screen::height();
}

void ScreenResizeDetector::Update() {
    const std::int32_t width = Engine::Screen::width();
    const std::int32_t height = Engine::Screen::height();
    if (width == _screenWidth && height == _screenHeight) return;
    // Stored before the raise, so one change is reported once and not again next frame.
    _screenWidth = width;
    _screenHeight = height;
    if (screenDidResizeDelegate.HasHandlers()) screenDidResizeDelegate.Raise();
}

}  // namespace Framework::Diagnostics
