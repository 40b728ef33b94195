#include "platform/engine/SystemInfo.h"

#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::WithFacts;

std::string SystemInfo::deviceName() {
    return WithFacts([](Internal::Facts& f) { return f.deviceName; });
}
void SystemInfo::SetDeviceName(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.deviceName = std::move(value); });
}
std::string SystemInfo::deviceModel() {
    return WithFacts([](Internal::Facts& f) { return f.deviceModel; });
}
void SystemInfo::SetDeviceModel(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.deviceModel = std::move(value); });
}
std::string SystemInfo::operatingSystem() {
    return WithFacts([](Internal::Facts& f) { return f.operatingSystem; });
}
void SystemInfo::SetOperatingSystem(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.operatingSystem = std::move(value); });
}
std::string SystemInfo::deviceUniqueIdentifier() {
    return WithFacts([](Internal::Facts& f) { return f.deviceUniqueIdentifier; });
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.deviceUniqueIdentifier = std::move(value); });
}

std::string SystemInfo::graphicsDeviceName() {
    return WithFacts([](Internal::Facts& f) { return f.graphicsDeviceName; });
}
void SystemInfo::SetGraphicsDeviceName(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.graphicsDeviceName = std::move(value); });
}

}  // namespace Engine
