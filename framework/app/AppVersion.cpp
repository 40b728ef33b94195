/*
 * Answers questions about the running build and its device, compares version numbers and assembles
 * a two-column device report. Version name, build and environment live in function-local strings,
 * seeded on first use and replaceable through the setters; comparisons against the app and the
 * report read the current values. Version texts are split into integers and compared piece by
 * piece. The overloads returning an optional log a Base::Exception and give nullopt, while the one
 * taking two vectors returns a plain int.
 */
#include "framework/app/AppVersion.h"

#include <functional>
#include <regex>
#include <utility>

#include "core/Log.h"
#include "core/PlatformHelper.h"
#include "core/util/ExtensionsLinq.h"
#include "platform/base/Parse.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

#ifndef CELLBLOCK_VERSION_NAME
// An empty fallback keeps the file compiling when the build defines no version; SetVersionName can
// still supply one at run time.
#define CELLBLOCK_VERSION_NAME ""
#endif
#ifndef CELLBLOCK_VERSION_BUILD
#define CELLBLOCK_VERSION_BUILD ""
#endif

namespace Framework {

namespace {
constexpr const char* kLogId = "AppVersion";

// Hands out a reference so that getter and setter work on the same string; the public getter
// returns a copy, which a later set does not change.
std::string& VersionNameValue() {
    static std::string value = CELLBLOCK_VERSION_NAME;
    return value;
}
std::string& VersionBuildValue() {
    static std::string value = CELLBLOCK_VERSION_BUILD;
    return value;
}
std::string& EnvironmentValue() {
    static std::string value = AppVersion::ProductionEnvironment;
    return value;
}

std::string RuntimePlatformName(Engine::RuntimePlatform platform) {
    switch (platform) {
        case Engine::RuntimePlatform::Android: return "Android";
        case Engine::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        case Engine::RuntimePlatform::WindowsPlayer: return "WindowsPlayer";
        case Engine::RuntimePlatform::WebPlayer: return "WebPlayer";
        case Engine::RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
        // Leaves the switch instead of using a default label, so a value outside the enumerators
        // also reaches the final return, and compilers that check enum switches can still report a
        // missing case.
        case Engine::RuntimePlatform::OtherPlayer: break;
    }
    return "OtherPlayer";
}

std::string DeviceTypeName(Engine::DeviceType type) {
    switch (type) {
        case Engine::DeviceType::Handheld: return "Handheld";
        case Engine::DeviceType::Console: return "Console";
        case Engine::DeviceType::Desktop: return "Desktop";
        case Engine::DeviceType::Unknown: break;
    }
    return "Unknown";
}

std::string Flag(bool value) { return value ? "True" : "False"; }

// Runs the comparison inside the try, so parsing done by the passed function is covered as well.
// Only Base::Exception and types derived from it become nullopt; any other exception reaches the
// caller.
std::optional<int> CompareLogged(const std::function<int()>& compare) {
    try {
        return compare();
    } catch (const Base::Exception& e) {
        Log::ExceptionCategory(kLogId, e, "Cannot compare versions");
        return std::nullopt;
    }
}
}  // namespace

// True in a player build; in the editor it depends on whether play mode is running.
bool AppVersion::IsPlaying() { return !Engine::Application::isEditor() || Engine::Application::isPlaying(); }

bool AppVersion::IsEditor() { return Engine::Application::isEditor(); }

bool AppVersion::IsAndroid() {
    // A platform that has not been set counts as Android, whereas IsIPhone requires a set one, so
    // the two are never both true.
    return !Engine::Application::platformIsSet() || Engine::Application::platform() == Engine::RuntimePlatform::Android;
}

bool AppVersion::IsIPhone() {
    return Engine::Application::platformIsSet() && Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer;
}

std::string AppVersion::VersionName() { return VersionNameValue(); }
void AppVersion::SetVersionName(std::string value) { VersionNameValue() = std::move(value); }

std::string AppVersion::VersionBuild() { return VersionBuildValue(); }
void AppVersion::SetVersionBuild(std::string value) { VersionBuildValue() = std::move(value); }

std::string AppVersion::Environment() { return EnvironmentValue(); }
void AppVersion::SetEnvironment(std::string value) { EnvironmentValue() = std::move(value); }

std::string AppVersion::RuntimePlatform() { return PlatformHelper::GetCurrentPlaform(); }

int AppVersion::AndroidApiLevel() {
    // Compiled once, on the first call. The greedy ".*" makes the last "API-" after "Android"
    // count: "Android OS 13 / API-33 (X)" captures "33". The digits may be absent, so a match
    // alone does not promise a number.
    static const std::regex pattern("Android.*API\\-(\\d*).*");
    const std::string description = Engine::SystemInfo::operatingSystem();
    std::smatch match;
    if (!std::regex_search(description, match, pattern)) return 0;
    return Base::TryParseInteger<int>(match[1].str(), Base::Culture::Invariant()).value_or(0);
}

AppVersion::OSVersion AppVersion::GetOSVersion() {
    std::string description = Engine::SystemInfo::operatingSystem();
    static constexpr std::string_view removed = "Android OS API-";
    // Each search resumes at the erased position, because the remaining text has moved up to it.
    // "Android OS API-33" leaves "33", giving {33, 0}; a remainder that does not parse gives {0,
    // 0}.
    for (auto at = description.find(removed); at != std::string::npos; at = description.find(removed, at))
        description.erase(at, removed.size());
    return {Base::TryParseInteger<int>(description, Base::Culture::Invariant()).value_or(0), 0};
}

std::vector<int> AppVersion::CastToVersionArray(const std::string& version) {
    std::vector<int> numbers;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = version.find('.', start);
        const std::string_view piece = std::string_view(version).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The piece is parsed before the end test, so the last one, or the only one in a text
        // without dots, is included: "1.20.3" gives {1, 20, 3}. Neighbouring dots, or an empty
        // version, pass an empty piece to the parser.
        numbers.push_back(Base::ParseInteger<int>(piece, Base::Culture::Invariant()));
        if (dot == std::string::npos) return numbers;
        start = dot + 1;
    }
}

int AppVersion::CompareVersion(const std::vector<int>& version0, const std::vector<int>& version1) {
    const std::size_t length = std::max(version0.size(), version1.size());
    for (std::size_t i = 0; i < length; ++i) {
        // The shorter version is padded with zeros, so {1, 2} equals {1, 2, 0}. Pieces compare as
        // numbers, which puts {1, 10} above {1, 9}; the first difference decides.
        const int a = i < version0.size() ? version0[i] : 0;
        const int b = i < version1.size() ? version1[i] : 0;
        if (a > b) return 1;
        if (a < b) return -1;
    }
    return 0;
}

std::optional<int> AppVersion::CompareVersion(const std::string& version0, const std::string& version1) {
    // Both texts are parsed inside the lambda; done outside it, a parse exception would escape
    // CompareLogged.
    return CompareLogged([&] { return CompareVersion(CastToVersionArray(version0), CastToVersionArray(version1)); });
}

// The argument is the left side: "2.0" against an app at "1.9" gives 1, so a positive result means
// the argument is newer than the app.
std::optional<int> AppVersion::CompareVersion(const std::string& version) { return CompareVersion(version, VersionName()); }

std::optional<int> AppVersion::CompareVersion(const std::vector<int>& version) {
    return CompareLogged([&] { return CompareVersion(version, CastToVersionArray(VersionName())); });
}

AppVersion::DeviceInfo AppVersion::GetDeviceInfo() {
    using Engine::Application;
    using Engine::SystemInfo;
    // Each value is a function, so nothing is read until the loop below, where a failure can be
    // caught row by row. The rows with an empty label put a blank line between groups in both
    // columns.
    const std::pair<const char*, std::function<std::string()>> rows[] = {
        {"Application.productName", [] { return Application::productName(); }},
        {"Application.platform", [] { return RuntimePlatformName(Application::platform()); }},
        {"Application.version", [] { return VersionName(); }},
        {"Application.engineVersion", [] { return Application::engineVersion(); }},
        {"", [] { return std::string(); }},
        {"SystemInfo.deviceName", [] { return SystemInfo::deviceName(); }},
        {"SystemInfo.deviceModel", [] { return SystemInfo::deviceModel(); }},
        {"SystemInfo.deviceType", [] { return DeviceTypeName(SystemInfo::deviceType()); }},
        {"SystemInfo.deviceUniqueIdentifier", [] { return SystemInfo::deviceUniqueIdentifier(); }},
        {"SystemInfo.operatingSystem", [] { return SystemInfo::operatingSystem(); }},
        {"SystemInfo.processorCount", [] { return std::to_string(SystemInfo::processorCount()); }},
        {"SystemInfo.processorFrequency", [] { return std::to_string(SystemInfo::processorFrequency()); }},
        {"SystemInfo.processorType", [] { return SystemInfo::processorType(); }},
        {"", [] { return std::string(); }},
        {"AppVersion.Environment", [] { return std::string(ProductionEnvironment); }},
        {"AppVersion.IsMaster", [] { return Flag(IsMaster); }},
        {"AppVersion.VersionBuild", [] { return VersionBuild(); }},
        {"AppVersion.VersionName", [] { return VersionName(); }},
        {"AppVersion.OSVersion", [] { return std::to_string(AndroidApiLevel()); }},
    };
    std::vector<std::string> labels;
    std::vector<std::string> values;
    for (const auto& [label, read] : rows) {
        try {
            // The read comes before either list grows; if it throws, neither has a half-finished
            // row and labels and values still match line for line.
            values.push_back(read());
            labels.emplace_back(label);
        } catch (const Base::Exception& e) {
            // The failing row shows the exception's message as label and its trace as value, then
            // the report ends. Rows gathered earlier are still returned.
            labels.push_back(e.Message());
            values.push_back(Log::GetImprovedStackTrace(&e.Trace()));
            Log::Exception(e);
            break;
        }
    }
    return {ExtensionsLinq::AggregateAuto(labels, "\n").value_or(""), ExtensionsLinq::AggregateAuto(values, "\n").value_or("")};
}

}  // namespace Framework
