/*
 * Picks a quality tier for the device and keeps the engine's quality level in step with it. Awake
 * settles an index from the engine's level, the editor preference or the model tables and passes
 * it to ApplyQuality; that and CycleQualityLevels end in ApplyQualityLevel, which sets the
 * engine's level and raises onQualityChanged. Configured levels and engine levels are tied by
 * name, not by position, so EngineLevelOf translates between them. Model and GPU texts go through
 * QualityCleanID before they are compared.
 */
#include "framework/diagnostics/quality/QualitySettingsManager.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/app/AppVersion.h"
#include "framework/diagnostics/quality/DevicesLists_Android.h"
#include "framework/diagnostics/quality/DevicesLists_IOS.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SystemInfo.h"

namespace Framework::Diagnostics {

namespace {

// The position of the name among the engine's levels (the first, for a repeated name); -1.
std::int32_t EngineLevelOf(const std::string& name) {
    const std::vector<std::string>& names = Engine::QualitySettings::names();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<std::int32_t>(found - names.begin());
}

bool QualityIsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Lower case by the ASCII rule, stripped of white space at both ends (the tables are ASCII).
std::string QualityCleanID(std::string_view text) {
    while (!text.empty() && QualityIsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && QualityIsBlank(text.back())) text.remove_suffix(1);
    std::string clean(text);
    for (char& c : clean)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return clean;
}

// The device id of the engine's model, or of the custom model when there is one.
std::string QualityDeviceID(std::string_view customID) {
    // The test is made before cleaning: a custom id of blanks alone is used and becomes an empty
    // id, not the engine's model.
    return customID.empty() ? QualityCleanID(Engine::SystemInfo::deviceModel()) : QualityCleanID(customID);
}

// The Android lists in search order, with the tier each gives.
struct QualityAndroidList {
    std::span<const std::string_view> entries;
    std::int32_t tier;
};
// The search stops at the first match, so the order decides for an entry that stands in two lists.
// DuplicatesAndroid reports positions in this array, where position 0 is tier 2.
const std::array<QualityAndroidList, 3>& QualityAndroidLists() {
    static const std::array<QualityAndroidList, 3> lists = {{{DevicesLists_Android::veryHighQuality, 2},
                                                             {DevicesLists_Android::highQuality, 1},
                                                             {DevicesLists_Android::normalQuality, 0}}};
    return lists;
}

// The last character read as a decimal digit; -1 when it is none (or for an empty text).
int QualityLastNumber(std::string_view text) {
    if (text.empty() || text.back() < '0' || text.back() > '9') return -1;
    return text.back() - '0';
}

std::string_view QualityWithoutLastNumber(std::string_view text) { return text.empty() ? text : text.substr(0, text.size() - 1); }

bool QualityOverrideMatches(const QualitySettingsManager::GPUQualityOverride& o, const std::string& id, const std::string& gpu) {
    // Empty conditions are skipped and the set ones must all pass, so an override with none set
    // would otherwise match each device.
    if (o.deviceNameContains.empty() && o.gpuNameEquals.empty() && o.gpuNameContains.empty()) return false;
    if (!o.deviceNameContains.empty()) {
        const std::string d = QualityCleanID(o.deviceNameContains);
        bool passes = id.find(d) != std::string::npos;
        // An older model has a lower last digit in the same place. With d "abc-7" and id "abc-5x",
        // the first five characters of the id end in 5, which is below 7, and the id holds "abc-",
        // so it passes; "abc-9" does not. Only one digit is compared.
        if (!passes && o.alsoApplyToOlderModels) {
            // An id shorter than d is compared as a whole.
            const int a = QualityLastNumber(d);
            const int b = QualityLastNumber(std::string_view(id).substr(0, std::min(id.size(), d.size())));
            passes = a >= 0 && b >= 0 && b < a && id.find(QualityWithoutLastNumber(d)) != std::string::npos;
        }
        if (!passes) return false;
    }
    if (!o.gpuNameEquals.empty() && gpu.find(QualityCleanID(o.gpuNameEquals)) == std::string::npos) return false;
    if (!o.gpuNameContains.empty() && gpu.find(QualityCleanID(o.gpuNameContains)) == std::string::npos) return false;
    return true;
}

}  // namespace

QualitySettingsManager::QualitySettingsManager() : QualitySettingsManager({{"Low"}, {"Medium"}, {"High"}}) {}

QualitySettingsManager::QualitySettingsManager(std::vector<QualityLevel> levels) : qualityLevels(std::move(levels)) {}

void QualitySettingsManager::Awake() {
    CheckConfiguration();
    for (const QualityLevel& level : qualityLevels) availableQualities.push_back(level.name);
    // With the name empty, ApplyQualityLevel raises onQualityChanged at start-up even when the
    // engine already runs at the chosen level.
    currentQualityName.clear();
    const std::int32_t engineLevel = Engine::QualitySettings::GetQualityLevel();
    const std::vector<std::string>& names = Engine::QualitySettings::names();
    currentQualityIndex = engineLevel < 0 ? 0 : EngineLevelOf(names[static_cast<std::size_t>(engineLevel)]);
    if (AppVersion::IsEditor() && Engine::Preferences::HasKey(EDITOR_QUALITY_LEVEL_KEY))
        currentQualityIndex = Engine::Preferences::GetInt(EDITOR_QUALITY_LEVEL_KEY);
    defaultQualityIndex = ChooseQualityLevelFromDeviceSpecs({});
    // The device's tier takes over only while the key has no text; the version name stored here
    // ends that, so later starts keep the level found above.
    if (!Engine::Preferences::HasKey(deviceModelCheckedKey) || Engine::Preferences::GetString(deviceModelCheckedKey).empty()) {
        currentQualityIndex = defaultQualityIndex;
        Engine::Preferences::SetString(deviceModelCheckedKey, AppVersion::VersionName());
    }
    // The index may be -1 or beyond the configured levels here; ApplyQuality brings it into range.
    ApplyQuality(currentQualityIndex);
    isInitialized = true;
}

void QualitySettingsManager::CheckConfiguration() const {
    const auto count = static_cast<std::int32_t>(qualityLevels.size());
    if (count < 3) Log::ErrorCategory(LogCategory, "{0} quality levels are configured; the tiers need 3", count);
    const std::int32_t engineLevel = Engine::QualitySettings::GetQualityLevel();
    if (engineLevel >= count)
        Log::ErrorCategory(LogCategory, "The engine's quality level {0} is beyond the {1} configured levels", engineLevel, count);
    for (const QualityLevel& level : qualityLevels)
        if (EngineLevelOf(level.name) < 0) Log::ErrorCategory(LogCategory, "Quality {0} is no level of the engine", level.name);
}

void QualitySettingsManager::ApplyQuality(std::int32_t index) {
    if (qualityLevels.empty()) {
        Log::ErrorCategory(LogCategory, "No quality level is configured");
        return;
    }
    // With three levels, 7 becomes 2 and -1 becomes 0. The empty case has to leave earlier, since
    // std::clamp is undefined when the upper bound is below the lower.
    currentQualityIndex = std::clamp(index, 0, static_cast<std::int32_t>(qualityLevels.size()) - 1);
    ApplyQualityLevel(qualityLevels[static_cast<std::size_t>(currentQualityIndex)]);
}

void QualitySettingsManager::ApplyQuality(std::string_view name) {
    const auto found = std::find_if(qualityLevels.begin(), qualityLevels.end(), [name](const QualityLevel& l) { return l.name == name; });
    if (found == qualityLevels.end()) {
        Engine::Debug::LogError("Quality " + std::string(name) + " not found");
        return;
    }
    ApplyQualityLevel(*found);
}

void QualitySettingsManager::CycleQualityLevels() {
    if (qualityLevels.empty()) {
        Log::ErrorCategory(LogCategory, "No quality level is configured");
        return;
    }
    // With three levels the index runs 0, 1, 2 and back to 0.
    const auto count = static_cast<std::int32_t>(qualityLevels.size());
    // An index outside the levels (a broken configuration) starts again from the first.
    currentQualityIndex = currentQualityIndex < 0 || currentQualityIndex + 1 >= count ? 0 : currentQualityIndex + 1;
    ApplyQualityLevel(qualityLevels[static_cast<std::size_t>(currentQualityIndex)]);
}

bool QualitySettingsManager::CanAccessExperimentalOptions() const { return currentQualityIndex == 4; }

void QualitySettingsManager::ApplyQualityLevel(const QualityLevel& level) {
    // Stored before the engine lookup, so it holds the requested level even when the engine has no
    // level of that name.
    currentQualityLevel = level;
    const std::int32_t index = EngineLevelOf(level.name);
    if (index < 0) {
        Log::ErrorCategory(LogCategory, "Quality {0} is no level of the engine", level.name);
        return;
    }
    if (index != Engine::QualitySettings::GetQualityLevel()) {
        Log::DebugCategory(LogCategory, "QualitySettings.SetQualityLevel({0}, true)", index);
        Engine::QualitySettings::SetQualityLevel(index, true);
        if (AppVersion::IsEditor()) Engine::Preferences::SetInt(EDITOR_QUALITY_LEVEL_KEY, index);
    }
    const std::string& engineName = Engine::QualitySettings::names()[static_cast<std::size_t>(index)];
    if (currentQualityName == engineName) return;
    // Subscribers run before currentQualityName changes, so one that reads it still sees the
    // previous name; the new one is the argument.
    onQualityChanged.Raise(level.name);
    currentQualityName = engineName;
    Engine::Debug::Log("changed quality to " + currentQualityName);
}

std::int32_t QualitySettingsManager::ChooseQualityLevelFromDeviceSpecs(std::string_view customAndroidID) {
    // A custom id forces the Android tables on any platform, the editor included.
    if ((AppVersion::IsAndroid() && !AppVersion::IsEditor()) || !customAndroidID.empty()) {
        isKnownPhone = false;
        // The strict pass goes through all lists before the loose one starts, so an exact entry in
        // a low tier beats a fragment in a high one: with "abc 5" in tier 2 and "abc 5 lite" in
        // tier 0, the id "abc 5 lite" gets 0.
        std::int32_t tier = ChooseQualityLevelAndroid(true, customAndroidID);
        if (tier < 0) tier = ChooseQualityLevelAndroid(false, customAndroidID);
        if (tier < 0) return 0;
        isKnownPhone = true;
        return tier;
    }
    if (AppVersion::IsIPhone() && !AppVersion::IsEditor()) return ChooseQualityLevelIOS({});
    isKnownPhone = true;
    return 2;
}

std::int32_t QualitySettingsManager::ChooseQualityLevelAndroid(bool strictCheck, std::string_view customID) const {
    const std::string id = QualityDeviceID(customID);
    for (const QualityAndroidList& list : QualityAndroidLists()) {
        for (std::string_view entry : list.entries) {
            // An entry "#abc" matches the id "abc" in the strict pass and is skipped in the loose
            // one, where "abc" without the mark also matches "abc pro".
            const bool exactOnly = !entry.empty() && entry.front() == '#';
            const bool matches = strictCheck ? (exactOnly ? entry.substr(1) == id : entry == id)
                                             : !exactOnly && id.find(entry) != std::string::npos;
            if (matches) return list.tier;
        }
    }
    return -1;
}

std::int32_t QualitySettingsManager::ChooseQualityLevelIOS(std::string_view customID) {
    const std::string id = QualityDeviceID(customID);
    Log::DebugCategory(LogCategory, "ChooseQualityLevelIOS deviceID=" + id);
    isKnownPhone = true;
    const std::pair<std::span<const std::string_view>, std::int32_t> lists[] = {
        {DevicesLists_IOS::veryHighQuality, 2}, {DevicesLists_IOS::normalQuality, 1}, {DevicesLists_IOS::lowQuality, 0}};
    // Highest tier first, as fragments overlap between lists. Some entries have capitals and the
    // id is lower case, so each is cleaned before the search.
    for (const auto& [entries, tier] : lists)
        for (std::string_view entry : entries)
            if (id.find(QualityCleanID(entry)) != std::string::npos) return tier;
    isKnownPhone = false;
    // An unlisted device gets the top tier here, while the Android choice falls back to 0;
    // isKnownPhone tells such a fallback from a listed match.
    return 2;
}

// The first match wins, so narrower overrides must stand before broader ones. The pointer refers
// to the element in overrides and is good only while that container is unchanged.
const QualitySettingsManager::GPUQualityOverride* QualitySettingsManager::ApplyGPUSpecificOverrides() const {
    const std::string id = QualityDeviceID({});
    const std::string gpu = QualityCleanID(Engine::SystemInfo::graphicsDeviceName());
    for (const GPUQualityOverride& o : overrides)
        if (QualityOverrideMatches(o, id, gpu)) return &o;
    return nullptr;
}

std::vector<std::string> QualitySettingsManager::DuplicatesAndroid() {
    std::vector<std::string> lines;
    const auto& lists = QualityAndroidLists();
    for (std::size_t i = 0; i < lists.size(); ++i) {
        for (std::string_view entry : lists[i].entries) {
            // Starting at i + 1 looks at each pair of lists once. An entry in lists 0 and 2 gives
            // one line naming 0 and 2; the "#" is part of the comparison, so "#abc" and "abc" are
            // different entries.
            for (std::size_t k = i + 1; k < lists.size(); ++k) {
                const auto& later = lists[k].entries;
                if (std::find(later.begin(), later.end(), entry) == later.end()) continue;
                std::string line = std::string(entry) + " is present in quality lists " + std::to_string(i) + " and " + std::to_string(k);
                // Once per pair of lists, however often the entry stands in either.
                if (std::find(lines.begin(), lines.end(), line) == lines.end()) lines.push_back(std::move(line));
            }
        }
    }
    return lines;
}

void QualitySettingsManager::LogDuplicatesAndroid() {
    for (const std::string& line : DuplicatesAndroid()) Log::Warning(line);
}

void QualitySettingsManager::Reflect(TypeBuilder<QualitySettingsManager>& t) {
    t.Name("Framework.Diagnostics", "QualitySettingsManager")
        .Field("defaultQualityIndex", &QualitySettingsManager::defaultQualityIndex)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("currentQualityName", &QualitySettingsManager::currentQualityName)
        .Attribute(ReadOnlyAttribute::Make());
}

}  // namespace Framework::Diagnostics
