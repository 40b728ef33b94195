#pragma once
// The preference keys of the support window, after the backend's application id.

#include <string>

#include "framework/online/OnlineSettings.h"
#include "platform/engine/Behaviour.h"

namespace Framework {

class SupportHelper : public Engine::Behaviour {
public:
    static std::string envProd_KEY() { return Online::OnlineSettings::ApplicationId.value_or("") + "-SupportHelperWindow-envProd"; }
    static std::string profileId_KEY() {
        return Online::OnlineSettings::ApplicationId.value_or("") + "-SupportHelperWindow-profileId";
    }
    static std::string profileId() { return {}; }
};

}  // namespace Framework
