#pragma once
// The forced-update rule as one flag of a configuration tree: the running version is
// deprecated when "framework/isDeprecated" is true in onlineTree (false without a tree or
// such a flag); other versions and platforms never are. Nothing refreshes the tree here.

#include <memory>

#include "core/util/ContainerHelper.h"
#include "framework/app/startup/DeprecationSystem.h"

namespace Framework::DeprecatedVersions {

class DeprecationSystemConfigTree : public DeprecationSystem {
public:
    static constexpr const char* deprecatedPath = "framework/isDeprecated";

    bool IsGameVersionDeprecated() override;
    bool IsVersionDeprecated(Engine::RuntimePlatform platform, const std::string& version) override;
    // Ends at once, without calling the handler.
    Engine::Routine UpdateDeprecationInfoImpl(CheckFinished onCheckFinished) override;
    bool IsUpdatingDeprecationInfo() override { return isRefreshing; }
    // Calls the handler once, from a routine on the update loop, with `deprecate` unchanged.
    void DeprecateVersion(Engine::RuntimePlatform platform, const std::string& version, bool deprecate,
                          VersionChecked onCheckFinished) override;

    bool isRefreshing = false;
    std::shared_ptr<ConfigTree> onlineTree = std::make_shared<ConfigTree>();
};

}  // namespace Framework::DeprecatedVersions
