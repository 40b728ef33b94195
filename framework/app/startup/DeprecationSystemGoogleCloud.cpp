/*
 * Decides whether a version is deprecated from a rule held in memory and replaced by remote
 * configuration answers. An update sends FillRequest's data out, and ParseResponse later stores
 * the answer in the members that IsVersionDeprecated reads. Until an answer arrives, queries work
 * on the members' initial values. An answer without a deprecation part leaves the current rule
 * standing.
 */
#include "framework/app/startup/DeprecationSystemGoogleCloud.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "core/Log.h"
#include "framework/app/AppVersion.h"

namespace Framework::DeprecatedVersions {

namespace {

// Compares the exact text, not the parsed numbers: a listed "1.2.0" does not match "1.02.0",
// though TryReadVersion reads both as {1, 2, 0}. An absent list matches nothing.
bool Lists(const std::optional<std::vector<std::string>>& list, const std::string& version) {
    return list && std::find(list->begin(), list->end(), version) != list->end();
}

std::string Joined(const std::optional<std::vector<std::string>>& list) {
    // Keeps an absent list apart from an empty one in the trace: the first prints "null", the
    // second nothing.
    if (!list) return "null";
    std::string text;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (i > 0) text += ", ";
        text += (*list)[i];
    }
    return text;
}

}  // namespace

// The registry is given this object's own address, so the destructor must take it out again before
// the object goes away.
DeprecationSystemGoogleCloud::DeprecationSystemGoogleCloud() { RemoteConfig::configs().push_back(this); }
DeprecationSystemGoogleCloud::~DeprecationSystemGoogleCloud() { RemoteConfig::Unregister(this); }

bool DeprecationSystemGoogleCloud::IsGameVersionDeprecated() {
    return IsVersionDeprecated(Engine::Application::platform(), AppVersion::VersionName());
}

bool DeprecationSystemGoogleCloud::IsVersionDeprecated(Engine::RuntimePlatform, const std::string& version) {
    if (forcedDeprecation) return true;
    // Checked before the exceptions, so a version in both lists is deprecated.
    if (Lists(deprecatedVersionSpecifics, version)) return true;
    if (Lists(deprecatedVersionExceptions, version)) return false;
    Version read{};
    if (!TryReadVersion(version, read)) return false;
    // Arrays compare number by number from the left. With bounds 1.2.0 and 1.4.9, 1.3.15 is inside
    // because 3 lies between 2 and 4, while 1.10.0 is outside because 10 exceeds 4.
    return deprecatedVersionMin <= read && read <= deprecatedVersionMax;
}

bool DeprecationSystemGoogleCloud::TryReadVersion(std::string_view text, Version& target) {
    if (text.empty()) return false;
    Version parts{};
    std::size_t part = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view piece = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (part >= parts.size() || piece.empty()) return false;
        int value = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // Rejects a number too large for int, trailing characters as in "3b", and negative
        // numbers, which from_chars itself accepts.
        if (error != std::errc() || end != piece.data() + piece.size() || value < 0) return false;
        parts[part++] = value;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (part != parts.size()) return false;
    target = parts;
    return true;
}

Engine::Routine DeprecationSystemGoogleCloud::UpdateDeprecationInfoImpl(CheckFinished onCheckFinished) {
    co_await UpdateDeprecationInfoImpl(Engine::Application::platform(), std::move(onCheckFinished));
}

Engine::Routine DeprecationSystemGoogleCloud::UpdateDeprecationInfoImpl(Engine::RuntimePlatform platform,
                                                                        CheckFinished onCheckFinished) {
    // Both lambdas hold this, so the object must outlive the update they are passed to.
    RemoteConfig::RequestInitializer fill = [this, platform](RemoteConfig::Request& request) { FillRequest(request, platform); };
    RemoteConfig::ResponseHandler take = [this](const RemoteConfig::Response* response) { ParseResponse(response); };
    co_await RemoteConfig::ScheduleCustomUpdateProcess(std::move(fill), std::move(take));
    if (onCheckFinished) onCheckFinished();
}

void DeprecationSystemGoogleCloud::DeprecateVersion(Engine::RuntimePlatform platform, const std::string& version, bool,
                                                    VersionChecked onCheckFinished) {
    if (onCheckFinished) onCheckFinished(platform, version, IsVersionDeprecated(platform, version));
}

void DeprecationSystemGoogleCloud::FillRequest(RemoteConfig::Request& request, Engine::RuntimePlatform platform) {
    // Only the platform follows the argument; the version and the master flag are those of the
    // running build.
    request.deprecation = DeprecationRequest{PlatformName(platform), AppVersion::IsMaster, AppVersion::VersionName()};
}

void DeprecationSystemGoogleCloud::ParseResponse(const RemoteConfig::Response* response) {
    if (response == nullptr || !response->deprecation) {
        Log::TraceCategory(LogId, "No data fetched");
        return;
    }
    const DeprecationResponse& rule = *response->deprecation;
    Log::TraceCategory(LogId, "Fetch Success:\nForcedDeprecation: " + std::string(rule.force ? "True" : "False") +
                                  "\nMin: " + rule.min.value_or("null") + "\nMax: " + rule.max.value_or("null") +
                                  "\nExceptions: " + Joined(rule.except) + "\nSpecifics: " + Joined(rule.specific));
    forcedDeprecation = rule.force;
    // A bound that is absent or unreadable keeps its earlier value, whereas the lists below are
    // overwritten each time, so an absent list clears the old one.
    if (rule.min) TryReadVersion(*rule.min, deprecatedVersionMin);
    if (rule.max) TryReadVersion(*rule.max, deprecatedVersionMax);
    deprecatedVersionExceptions = rule.except;
    deprecatedVersionSpecifics = rule.specific;
}

}  // namespace Framework::DeprecatedVersions
