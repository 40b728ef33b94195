#pragma once
// Answers to platform questions: touch input, the platform's short name, the device name,
// and the screen width in the units of the 2D widget toolkit (whose reference height is
// 768).

#include <string>

#include "platform/engine/Application.h"

namespace Framework {

class PlatformHelper {
public:
    // True on Android and on the iPhone player.
    static bool IsTouchDevice();
    // Screen width × 768 / screen height, truncated; 0 while the screen has no height.
    static int WidgetWidth();
    // "Windows", "iOS", "Android"; "Unknown" for any other platform.
    static std::string GetPlatform(Engine::RuntimePlatform platform);
    // GetPlatform of the platform the program runs on.
    static std::string GetCurrentPlaform();
    // The device name the engine reports; on Android, when that name contains "unknown",
    // the device model instead.
    static std::string GetDeviceName();
};

}  // namespace Framework
