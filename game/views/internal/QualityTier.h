#pragma once
// The device's quality tier as the views read it: the quality manager's current index when
// the scene has one, else the engine's own level (0 is the lowest).

#include <cstdint>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "platform/engine/QualitySettings.h"

namespace Game::Internal {

inline std::int32_t ViewQualityTier() {
    using Framework::Diagnostics::QualitySettingsManager;
    if (QualitySettingsManager* quality = QualitySettingsManager::Instance()) return quality->currentQualityIndex;
    return Engine::QualitySettings::GetQualityLevel();
}

}  // namespace Game::Internal
