/*
 * Serves the device facts from the shared Internal::Facts record, with getters and setters that go
 * through WithFacts. Most getters first pass their own name to CheckReadable, which throws if
 * SetUnreadable has picked that fact. Setters skip this check, so a fact can be changed while it
 * is unreadable, and the new value shows once it can be read again.
 */
#include "platform/engine/SystemInfo.h"

#include "platform/base/Exception.h"
#include "platform/engine/internal/State.h"

namespace Engine {

using Internal::WithFacts;

namespace {
// Raises the error set for the fact when it is the unreadable one.
void CheckReadable(const Internal::Facts& f, const char* fact) {
    // The match is exact and case-sensitive, so a name that no getter passes has no effect. After
    // SetUnreadable("deviceModel", "denied"), deviceModel() throws "denied" while deviceName()
    // still answers. The name in each getter must therefore stay equal to the one callers use.
    if (!f.unreadableFact.empty() && f.unreadableFact == fact) throw Base::Exception(f.unreadableMessage);
}
}  // namespace

std::string SystemInfo::deviceName() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "deviceName");
        return f.deviceName;
    });
}
void SystemInfo::SetDeviceName(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.deviceName = std::move(value); });
}
std::string SystemInfo::deviceModel() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "deviceModel");
        return f.deviceModel;
    });
}
void SystemInfo::SetDeviceModel(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.deviceModel = std::move(value); });
}
std::string SystemInfo::operatingSystem() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "operatingSystem");
        return f.operatingSystem;
    });
}
void SystemInfo::SetOperatingSystem(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.operatingSystem = std::move(value); });
}
std::string SystemInfo::deviceUniqueIdentifier() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "deviceUniqueIdentifier");
        return f.deviceUniqueIdentifier;
    });
}
void SystemInfo::SetDeviceUniqueIdentifier(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.deviceUniqueIdentifier = std::move(value); });
}

std::string SystemInfo::graphicsDeviceName() {
    // Read without CheckReadable, so SetUnreadable does not affect this fact.
    return WithFacts([](Internal::Facts& f) { return f.graphicsDeviceName; });
}
void SystemInfo::SetGraphicsDeviceName(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.graphicsDeviceName = std::move(value); });
}

DeviceType SystemInfo::deviceType() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "deviceType");
        // The record holds the type as a plain int; SetDeviceType makes the opposite cast, so the
        // two must change together.
        return static_cast<DeviceType>(f.deviceType);
    });
}
void SystemInfo::SetDeviceType(DeviceType value) {
    WithFacts([&](Internal::Facts& f) { f.deviceType = static_cast<int>(value); });
}
int SystemInfo::processorCount() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "processorCount");
        return f.processorCount;
    });
}
void SystemInfo::SetProcessorCount(int value) {
    WithFacts([&](Internal::Facts& f) { f.processorCount = value; });
}
int SystemInfo::processorFrequency() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "processorFrequency");
        return f.processorFrequency;
    });
}
void SystemInfo::SetProcessorFrequency(int value) {
    WithFacts([&](Internal::Facts& f) { f.processorFrequency = value; });
}
std::string SystemInfo::processorType() {
    return WithFacts([](Internal::Facts& f) {
        CheckReadable(f, "processorType");
        return f.processorType;
    });
}
void SystemInfo::SetProcessorType(std::string value) {
    WithFacts([&](Internal::Facts& f) { f.processorType = std::move(value); });
}

void SystemInfo::SetUnreadable(std::string fact, std::string message) {
    // There is one slot for the name and one for the message, so a second call replaces the first
    // and makes the earlier fact readable again. An empty name turns the error off, whatever the
    // message.
    WithFacts([&](Internal::Facts& f) {
        f.unreadableFact = std::move(fact);
        f.unreadableMessage = std::move(message);
    });
}

}  // namespace Engine
