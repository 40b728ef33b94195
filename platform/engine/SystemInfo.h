#pragma once
// The device's name, model, operating system and unique identifier (settings). Defaults:
// the host name, "<system> <machine>" from uname ("Linux x86_64"), "<system> <release>" from
// uname ("Linux 6.1.0"), and the machine id of /etc/machine-id (the host name when there is
// none).

#include <string>

namespace Engine {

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
};

}  // namespace Engine
