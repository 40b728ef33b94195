#pragma once
// The render-quality manager: a scene singleton (found, never made) holding the configured
// quality levels, lowest first, named and ordered as the engine's levels (by default the
// three "Low", "Medium" and "High"). At its creation it applies the level the engine has in
// force and becomes initialised; afterwards ApplyQuality applies a level on request.
//
// onQualityChanged is raised, with the level's configured name, whenever a level whose
// engine name differs from the one applied last is applied, the first one at the creation
// included (before isInitialized is set). Applying the level already applied switches
// nothing, raises nothing and logs nothing. Handlers run inside the applying call, when the
// engine and currentQualityIndex already hold the new level. Main thread only.
//
// The device tier chosen from the model tables, the preference keys and the level by name
// come with the device-quality tables; this form applies what the engine has in force.

#include <cstdint>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"

namespace Framework::Diagnostics {

class QualitySettingsManager : public Framework::MonoSingleton<QualitySettingsManager> {
public:
    static constexpr const char* LogCategory = "QUALITY";

    // One configured level: the name of one of the engine's levels.
    struct QualityLevel {
        std::string name;
    };

    // The default levels.
    QualitySettingsManager();
    explicit QualitySettingsManager(std::vector<QualityLevel> levels);

    // Clamps the index to the configured levels, records it as currentQualityIndex and
    // applies that level. Without levels nothing happens (logged).
    void ApplyQuality(std::int32_t index);

    // The index of the level in force: 0 the lowest (low), 1 medium, 2 high.
    std::int32_t currentQualityIndex = 0;
    // The engine's name of the level applied last; empty before the first.
    std::string currentQualityName;
    // The configured levels' names, in order (filled at the creation).
    std::vector<std::string> availableQualities;
    std::vector<QualityLevel> qualityLevels;
    // The level applied last.
    QualityLevel currentQualityLevel;

    // True once a manager has applied its first level; never cleared by the manager.
    static inline bool isInitialized = false;
    static inline Framework::HandlerList<const std::string&> onQualityChanged;

protected:
    void Awake() override;

private:
    void ApplyQualityLevel(const QualityLevel& level);
};

}  // namespace Framework::Diagnostics
