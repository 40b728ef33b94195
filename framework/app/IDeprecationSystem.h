#pragma once
// What the code below the start-up asks of the forced-update rule: a refresh of the rule,
// whether one is under way, whether a version is deprecated on a platform, and a request to
// mark a version deprecated or active again. The start-up's rule (DeprecationSystem, in
// framework/app/startup) is one; it installs itself as SystemCore::deprecationSystem.
// Main thread only.

#include <functional>
#include <string>

#include "platform/engine/Application.h"

namespace Framework {

class IDeprecationSystem {
public:
    using CheckFinished = std::function<void()>;
    using VersionChecked = std::function<void(Engine::RuntimePlatform platform, const std::string& version, bool deprecated)>;

    virtual ~IDeprecationSystem() = default;

    // Starts a refresh of the rule; onCheckFinished once it has ended.
    virtual void UpdateDeprecationInfo(CheckFinished onCheckFinished) = 0;
    virtual bool IsUpdatingDeprecationInfo() = 0;
    virtual bool IsVersionDeprecated(Engine::RuntimePlatform platform, const std::string& version) = 0;
    // Asks for the version to be marked deprecated (or active); onCheckFinished with the
    // state the rule then reports.
    virtual void DeprecateVersion(Engine::RuntimePlatform platform, const std::string& version, bool deprecate,
                                  VersionChecked onCheckFinished) = 0;
};

}  // namespace Framework
