/*
 * Starts the refresh of the deprecation rule that a derived class supplies as
 * UpdateDeprecationInfoImpl, and turns platforms into the names used in requests. The refresh
 * needs the framework's update loop, which SystemCore provides.
 */
#include "framework/app/startup/DeprecationSystem.h"

#include <utility>

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "framework/app/SystemCore.h"

namespace Framework::DeprecatedVersions {

void DeprecationSystem::UpdateDeprecationInfo(CheckFinished onCheckFinished) {
    SystemUpdaterComponent* updater = SystemCore::Updater.Get();
    if (updater == nullptr) {
        Log::WarningCategory("DeprecationSystem", "No update loop to refresh the deprecated versions on");
        // The handler is dropped uncalled here, so a caller must not wait for it.
        return;
    }
    updater->StartCoroutine(UpdateDeprecationInfoImpl(std::move(onCheckFinished)));
}

std::string DeprecationSystem::PlatformName(Engine::RuntimePlatform platform) {
    switch (platform) {
        case Engine::RuntimePlatform::Android: return "Android";
        case Engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case Engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case Engine::RuntimePlatform::WebPlayer: return "WebPlayer";
        case Engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        case Engine::RuntimePlatform::OtherPlayer: return "OtherPlayer";
    }
    // Reached only by a value outside the enumerators above, for instance one cast from an
    // integer.
    return "OtherPlayer";
}

}  // namespace Framework::DeprecatedVersions
