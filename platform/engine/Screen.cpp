/*
 * Reads and writes the display facts held in the shared Internal::Facts record. Screen keeps no
 * state of its own: each method enters WithFacts with a short lambda. The size also feeds
 * currentResolution and, while no safe area is set, safeArea.
 */
#include "platform/engine/Screen.h"

#include "platform/base/Exception.h"
#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::WithFacts;

int Screen::width() {
    return WithFacts([](Internal::Facts& f) { return f.screenWidth; });
}
int Screen::height() {
    return WithFacts([](Internal::Facts& f) { return f.screenHeight; });
}
Resolution Screen::currentResolution() {
    return WithFacts([](Internal::Facts& f) { return Resolution{f.screenWidth, f.screenHeight, 60}; });
}
void Screen::SetSize(int width, int height) {
    if (width < 0) throw Base::ArgumentOutOfRangeException("width");
    if (height < 0) throw Base::ArgumentOutOfRangeException("height");
    // Both checks come before this write, so SetSize(800, -1) throws with the old width still in
    // place. Zero is accepted.
    WithFacts([&](Internal::Facts& f) {
        f.screenWidth = width;
        f.screenHeight = height;
    });
}

float Screen::dpi() {
    return WithFacts([](Internal::Facts& f) { return f.screenDpi; });
}
void Screen::SetDpi(float value) {
    WithFacts([&](Internal::Facts& f) { f.screenDpi = value; });
}

Rect Screen::safeArea() {
    return WithFacts([](Internal::Facts& f) {
        // The fallback is worked out at each read, so it follows SetSize: 800 by 600 gives (0, 0,
        // 800, 600). An area that was set stays as given when the size changes.
        return f.safeAreaSet ? f.safeArea
                             : Rect(0, 0, static_cast<float>(f.screenWidth), static_cast<float>(f.screenHeight));
    });
}
void Screen::SetSafeArea(const Rect& area) {
    if (area.width < 0 || area.height < 0) throw Base::ArgumentOutOfRangeException("area");
    WithFacts([&](Internal::Facts& f) {
        f.safeAreaSet = true;
        f.safeArea = area;
    });
}
void Screen::ResetSafeArea() {
    WithFacts([](Internal::Facts& f) { f.safeAreaSet = false; });
}

int Screen::sleepTimeout() {
    return WithFacts([](Internal::Facts& f) { return f.sleepTimeout; });
}
void Screen::SetSleepTimeout(int value) {
    WithFacts([&](Internal::Facts& f) { f.sleepTimeout = value; });
}

}  // namespace Engine
