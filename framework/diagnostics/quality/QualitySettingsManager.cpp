#include "framework/diagnostics/quality/QualitySettingsManager.h"

#include <algorithm>
#include <utility>

#include "core/Log.h"
#include "platform/engine/Debug.h"
#include "platform/engine/QualitySettings.h"

namespace Framework::Diagnostics {

namespace {
// The position of the name among the engine's levels (the first, for a repeated name); -1.
std::int32_t EngineLevelOf(const std::string& name) {
    const std::vector<std::string>& names = Engine::QualitySettings::names();
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<std::int32_t>(found - names.begin());
}
}  // namespace

QualitySettingsManager::QualitySettingsManager() : QualitySettingsManager({{"Low"}, {"Medium"}, {"High"}}) {}

QualitySettingsManager::QualitySettingsManager(std::vector<QualityLevel> levels) : qualityLevels(std::move(levels)) {}

void QualitySettingsManager::Awake() {
    for (const QualityLevel& level : qualityLevels) availableQualities.push_back(level.name);
    currentQualityName.clear();
    const std::int32_t engineLevel = Engine::QualitySettings::GetQualityLevel();
    const std::vector<std::string>& names = Engine::QualitySettings::names();
    currentQualityIndex = engineLevel < 0 ? 0 : EngineLevelOf(names[static_cast<std::size_t>(engineLevel)]);
    ApplyQuality(currentQualityIndex);
    isInitialized = true;
}

void QualitySettingsManager::ApplyQuality(std::int32_t index) {
    if (qualityLevels.empty()) {
        Log::ErrorCategory(LogCategory, "No quality level is configured");
        return;
    }
    currentQualityIndex = std::clamp(index, 0, static_cast<std::int32_t>(qualityLevels.size()) - 1);
    ApplyQualityLevel(qualityLevels[static_cast<std::size_t>(currentQualityIndex)]);
}

void QualitySettingsManager::ApplyQualityLevel(const QualityLevel& level) {
    currentQualityLevel = level;
    const std::int32_t index = EngineLevelOf(level.name);
    if (index < 0) {
        Log::ErrorCategory(LogCategory, "Quality {0} is no level of the engine", level.name);
        return;
    }
    if (index != Engine::QualitySettings::GetQualityLevel()) {
        Log::DebugCategory(LogCategory, "QualitySettings.SetQualityLevel({0}, true)", index);
        Engine::QualitySettings::SetQualityLevel(index, true);
    }
    const std::string& engineName = Engine::QualitySettings::names()[static_cast<std::size_t>(index)];
    if (currentQualityName == engineName) return;
    onQualityChanged.Raise(level.name);
    currentQualityName = engineName;
    Engine::Debug::Log("changed quality to " + currentQualityName);
}

}  // namespace Framework::Diagnostics
