#pragma once
// The forced-update rule from the remote configuration: a forced flag, the lowest and the
// highest deprecated version (both included), versions always deprecated and versions never
// deprecated. Made, it registers itself as a reader of the remote configuration (and leaves
// it when destroyed). The decision, first match wins: forced; listed as specific; listed as
// an exception (not deprecated); not a readable version (not deprecated); within the bounds.
// The platform takes no part in it. Main thread only.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/app/startup/DeprecationSystem.h"
#include "framework/app/startup/RemoteConfig.h"

namespace Framework::DeprecatedVersions {

class DeprecationSystemGoogleCloud : public DeprecationSystem, public RemoteConfig::IRemoteConfig {
public:
    static constexpr const char* LogId = "DeprecationSystemGoogleCloud";
    // Major, minor, revision.
    using Version = std::array<int, 3>;

    DeprecationSystemGoogleCloud();
    ~DeprecationSystemGoogleCloud() override;
    DeprecationSystemGoogleCloud(const DeprecationSystemGoogleCloud&) = delete;
    DeprecationSystemGoogleCloud& operator=(const DeprecationSystemGoogleCloud&) = delete;

    bool IsGameVersionDeprecated() override;
    bool IsVersionDeprecated(Engine::RuntimePlatform platform, const std::string& version) override;
    Engine::Routine UpdateDeprecationInfoImpl(CheckFinished onCheckFinished) override;
    // One custom remote-configuration update asking for that platform; onCheckFinished once
    // the request is sent (the answer is applied when it comes).
    Engine::Routine UpdateDeprecationInfoImpl(Engine::RuntimePlatform platform, CheckFinished onCheckFinished);
    bool IsUpdatingDeprecationInfo() override { return isDeprecationUpdating; }
    // Tells the handler at once what IsVersionDeprecated says; `deprecate` changes nothing.
    void DeprecateVersion(Engine::RuntimePlatform platform, const std::string& version, bool deprecate,
                          VersionChecked onCheckFinished) override;

    void FillRequest(RemoteConfig::Request& request) override { FillRequest(request, Engine::Application::platform()); }
    void FillRequest(RemoteConfig::Request& request, Engine::RuntimePlatform platform);
    void ParseResponse(const RemoteConfig::Response* response) override;

    // Reads "major.minor.revision" (decimal numbers of at least 0) into `target`; false,
    // leaving it unchanged, for anything else.
    static bool TryReadVersion(std::string_view text, Version& target);

    bool isDeprecationUpdating = false;
    bool forcedDeprecation = false;
    Version deprecatedVersionMin{0, 0, 0};
    Version deprecatedVersionMax{0, 0, 0};
    std::optional<std::vector<std::string>> deprecatedVersionExceptions;
    std::optional<std::vector<std::string>> deprecatedVersionSpecifics;
};

}  // namespace Framework::DeprecatedVersions
