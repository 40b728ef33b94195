#pragma once
// Whether an application version is deprecated, so that its players must update. Two
// variants: DeprecationSystemGoogleCloud (the rule from the remote configuration; the one
// the system core's start-up owns) and DeprecationSystemConfigTree (a flag of a
// configuration tree).
//
//   if (SystemCoreStartup::Instance()->deprecationSystem->IsGameVersionDeprecated()) ...

#include <functional>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"

namespace Framework::DeprecatedVersions {

class DeprecationSystem {
public:
    using CheckFinished = std::function<void()>;
    using VersionChecked = std::function<void(Engine::RuntimePlatform platform, const std::string& version, bool deprecated)>;

    virtual ~DeprecationSystem() = default;

    virtual bool IsGameVersionDeprecated() = 0;
    virtual bool IsVersionDeprecated(Engine::RuntimePlatform platform, const std::string& version) = 0;
    virtual Engine::Routine UpdateDeprecationInfoImpl(CheckFinished onCheckFinished) = 0;
    virtual bool IsUpdatingDeprecationInfo() = 0;
    virtual void DeprecateVersion(Engine::RuntimePlatform platform, const std::string& version, bool deprecate,
                                  VersionChecked onCheckFinished) = 0;

    // Starts UpdateDeprecationInfoImpl on the framework's update loop (logged when there is
    // none).
    void UpdateDeprecationInfo(CheckFinished onCheckFinished);

    // The platform's enumeration name ("Android", "IPhonePlayer", ...).
    static std::string PlatformName(Engine::RuntimePlatform platform);
};

}  // namespace Framework::DeprecatedVersions
