#pragma once
// The device's name and model (settings). Defaults: the host name, and "<system> <machine>"
// from uname ("Linux x86_64").

#include <string>

namespace Engine {

class SystemInfo {
public:
    static std::string deviceName();
    static void SetDeviceName(std::string value);
    static std::string deviceModel();
    static void SetDeviceModel(std::string value);
};

}  // namespace Engine
