#include "framework/user/SocialInterfaceDevice.h"

#include "platform/engine/SystemInfo.h"

namespace Framework::User {

std::string SocialInterfaceDevice::GetDeviceUniqueIdentifier() { return Engine::SystemInfo::deviceUniqueIdentifier(); }

}  // namespace Framework::User
