#pragma once
// Whether an application version is deprecated, so that its players must update; the
// operations the code below the start-up uses are those of IDeprecationSystem. Two
// variants: DeprecationSystemGoogleCloud (the rule from the remote configuration; the one
// the system core's start-up owns) and DeprecationSystemConfigTree (a flag of a
// configuration tree).
//
//   if (SystemCoreStartup::Instance()->deprecationSystem->IsGameVersionDeprecated()) ...

#include <functional>
#include <string>

#include "framework/app/IDeprecationSystem.h"
#include "platform/engine/Application.h"
#include "platform/engine/Routine.h"

namespace Framework::DeprecatedVersions {

class DeprecationSystem : public IDeprecationSystem {
public:
    virtual bool IsGameVersionDeprecated() = 0;
    virtual Engine::Routine UpdateDeprecationInfoImpl(CheckFinished onCheckFinished) = 0;

    // Starts UpdateDeprecationInfoImpl on the framework's update loop (logged when there is
    // none).
    void UpdateDeprecationInfo(CheckFinished onCheckFinished) override;

    // The platform's enumeration name ("Android", "IPhonePlayer", ...).
    static std::string PlatformName(Engine::RuntimePlatform platform);
};

}  // namespace Framework::DeprecatedVersions
