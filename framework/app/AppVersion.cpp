#include "framework/app/AppVersion.h"

#include <utility>

#include "core/PlatformHelper.h"
#include "platform/engine/Application.h"

namespace Framework {

namespace {
std::string& VersionNameValue() {
    static std::string value;
    return value;
}
std::string& VersionBuildValue() {
    static std::string value;
    return value;
}
std::string& EnvironmentValue() {
    static std::string value = AppVersion::ProductionEnvironment;
    return value;
}
}  // namespace

bool AppVersion::IsPlaying() { return !Engine::Application::isEditor() || Engine::Application::isPlaying(); }

bool AppVersion::IsEditor() { return Engine::Application::isEditor(); }

bool AppVersion::IsAndroid() {
    return !Engine::Application::platformIsSet() || Engine::Application::platform() == Engine::RuntimePlatform::Android;
}

bool AppVersion::IsIPhone() {
    return Engine::Application::platformIsSet() && Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
}

std::string AppVersion::VersionName() { return VersionNameValue(); }
void AppVersion::SetVersionName(std::string value) { VersionNameValue() = std::move(value); }

std::string AppVersion::VersionBuild() { return VersionBuildValue(); }
void AppVersion::SetVersionBuild(std::string value) { VersionBuildValue() = std::move(value); }

std::string AppVersion::Environment() { return EnvironmentValue(); }
void AppVersion::SetEnvironment(std::string value) { EnvironmentValue() = std::move(value); }

std::string AppVersion::RuntimePlatform() { return PlatformHelper::GetCurrentPlaform(); }

}  // namespace Framework
