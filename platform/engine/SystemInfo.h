#pragma once
// The device's name, model, operating system and unique identifier (settings). Defaults:
// the host name, "<system> <machine>" from uname ("Linux x86_64"), "<system> <release>" from
// uname ("Linux 6.1.0"), and the machine id of /etc/machine-id (the host name when there is
// none). The processor facts default to the host's machine name from uname and its count of
// hardware threads; the frequency to 0 (unknown); the device type to Desktop.
//
// A test can make one fact unreadable (SetUnreadable): reading it then raises the given error,
// as a platform whose query fails does.

#include <string>

namespace Engine {

enum class DeviceType { Unknown = 0, Handheld = 1, Console = 2, Desktop = 3 };

class SystemInfo {
public:
    static std::string deviceName();
    static void SetDeviceName(std::string value);
    static std::string deviceModel();
    static void SetDeviceModel(std::string value);
    static std::string operatingSystem();
    static void SetOperatingSystem(std::string value);
    static std::string deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string value);
    // The graphics processor's name ("Adreno (TM) 640"); default "llvmpipe", the host's
    // software renderer.
    static std::string graphicsDeviceName();
    static void SetGraphicsDeviceName(std::string value);
    static DeviceType deviceType();
    static void SetDeviceType(DeviceType value);
    static int processorCount();
    static void SetProcessorCount(int value);
    // In MHz.
    static int processorFrequency();
    static void SetProcessorFrequency(int value);
    static std::string processorType();
    static void SetProcessorType(std::string value);

    // Reading the fact named like its getter ("deviceModel") raises Base::Exception with the
    // message from now on (an empty name makes every fact readable again). Covers deviceName,
    // deviceModel, deviceType, deviceUniqueIdentifier, operatingSystem and the processor facts.
    static void SetUnreadable(std::string fact, std::string message);
};

}  // namespace Engine
