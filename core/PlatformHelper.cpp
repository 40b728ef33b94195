/*
 * Answers each question afresh from the engine's application, screen and system information, and
 * keeps no state between calls.
 */
#include "core/PlatformHelper.h"

#include <cstdint>

#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"

namespace Framework {

bool PlatformHelper::IsTouchDevice() {
    const Engine::RuntimePlatform platform = Engine::Application::platform();
    return platform == Engine::RuntimePlatform::Android || platform == Engine::RuntimePlatform::IPhonePlayer;
}

int PlatformHelper::WidgetWidth() {
    const std::int64_t height = Engine::Screen::height();
    // A window minimised to no height has no width in widget units either.
    if (height <= 0) return 0;
    // Multiplying before dividing keeps the fraction until the end: 1920 × 1080 gives 1474560 /
    // 1080 = 1365, where 1920 / 1080 first would truncate to 1. The product is taken in 64 bits so
    // that a large width cannot overflow it.
    return static_cast<int>(static_cast<std::int64_t>(Engine::Screen::width()) * 768 / height);
}

std::string PlatformHelper::GetPlatform(Engine::RuntimePlatform platform) {
    switch (platform) {
        case Engine::RuntimePlatform::WindowsPlayer:
            return "Windows";
        case Engine::RuntimePlatform::IPhonePlayer:
            return "iOS";
        case Engine::RuntimePlatform::Android:
            return "Android";
        default:
            return "Unknown";
    }
}

std::string PlatformHelper::GetCurrentPlaform() { return GetPlatform(Engine::Application::platform()); }

std::string PlatformHelper::GetDeviceName() {
    std::string name = Engine::SystemInfo::deviceName();
    // The match is case-sensitive and may be anywhere in the name: "<unknown>" falls back to the
    // model, "Unknown" does not.
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android && name.find("unknown") != std::string::npos) {
        return Engine::SystemInfo::deviceModel();
    }
    return name;
}

}  // namespace Framework
