#pragma once
// The render-quality manager: a scene singleton (found, never made) holding the configured
// quality levels, lowest first, named and ordered as the engine's levels (by default the
// three "Low", "Medium" and "High"; at least three are expected).
//
// At its creation it takes the engine's level in force (inside the editor the one stored
// under "EditorQualityLevel"), sorts the device into a tier by its model name against the
// tier tables (defaultQualityIndex, isKnownPhone), and on a start at which the preference
// "d_model_checked" is missing or empty takes the tier instead and stores the application's
// version under that key (only its presence counts). It applies that level and becomes
// initialised. Afterwards ApplyQuality (by index or by name) and CycleQualityLevels apply
// levels on request.
//
// Tiers: on Android (outside the editor), or for a custom Android model, the Android tables
// are searched strictly (equal entries, "#" entries without their "#") through the very-high,
// high and normal lists, then loosely (entries the model contains, "#" entries skipped); no
// match is tier 0 with isKnownPhone false. On iOS the model is searched for the lower-cased
// entries of the very-high, normal and low lists; no match is tier 2, isKnownPhone false.
// Elsewhere (the editor included) tier 2. Models are compared lower-cased (ASCII) and
// stripped of white space at both ends.
//
// onQualityChanged is raised, with the level's configured name, whenever a level whose
// engine name differs from the one applied last is applied, the first one at the creation
// included (before isInitialized is set). Applying the level already applied switches
// nothing, raises nothing and logs nothing. Handlers run inside the applying call, when the
// engine and currentQualityIndex already hold the new level. Main thread only.
//
// A configuration with fewer than three levels, an engine level beyond them or a level name
// the engine lacks is reported at the creation; indices are clamped to the configured levels
// and a level the engine lacks is never switched to.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/Handle.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::Diagnostics {

class QualitySettingsManager : public Framework::MonoSingleton<QualitySettingsManager> {
public:
    static constexpr const char* LogCategory = "QUALITY";
    static constexpr const char* deviceModelCheckedKey = "d_model_checked";
    static constexpr const char* EDITOR_QUALITY_LEVEL_KEY = "EditorQualityLevel";

    // One configured level: the name of one of the engine's levels, and its render-pipeline
    // asset (kept for the scene; nothing here reads it).
    struct QualityLevel {
        QualityLevel(std::string levelName = {}, Engine::Handle<Engine::AssetObject> pipeline = {})
            : name(std::move(levelName)), pipelineAsset(std::move(pipeline)) {}
        std::string name;
        Engine::Handle<Engine::AssetObject> pipelineAsset;
    };

    // A graphics-processor specific override; ApplyGPUSpecificOverrides finds the first that
    // matches the device and changes nothing yet.
    struct GPUQualityOverride {
        std::string name;
        std::string deviceNameContains;
        std::string gpuNameEquals;
        std::string gpuNameContains;
        std::int32_t maxDPI = 0;
        bool alsoApplyToOlderModels = false;
    };

    // The default levels.
    QualitySettingsManager();
    explicit QualitySettingsManager(std::vector<QualityLevel> levels);

    // Clamps the index to the configured levels, records it as currentQualityIndex and
    // applies that level. Without levels nothing happens (logged).
    void ApplyQuality(std::int32_t index);
    // Applies the first configured level of exactly that name; currentQualityIndex stays.
    // An unknown name is logged ("Quality NAME not found") and changes nothing.
    void ApplyQuality(std::string_view name);
    // The next configured level after currentQualityIndex (the first after the last).
    void CycleQualityLevels();
    // Whether currentQualityIndex is 4.
    bool CanAccessExperimentalOptions() const;

    // The device's tier (0 to 2), setting isKnownPhone; a non-empty customAndroidID is
    // classified by the Android rule instead of the device's model, on any platform.
    std::int32_t ChooseQualityLevelFromDeviceSpecs(std::string_view customAndroidID);

    // The first override that matches the device and its graphics processor (nullptr when
    // none does); nothing is changed.
    const GPUQualityOverride* ApplyGPUSpecificOverrides() const;

    // Warns, once per pair of Android lists, of each entry that also stands in a later list.
    static void LogDuplicatesAndroid();
    // Those warnings' texts, in the order they are logged.
    static std::vector<std::string> DuplicatesAndroid();

    // The tier chosen from the device model at this start.
    std::int32_t defaultQualityIndex = 0;
    // The index of the level in force: 0 the lowest (low), 1 medium, 2 high.
    std::int32_t currentQualityIndex = 0;
    // Whether the tier tables knew the device model.
    bool isKnownPhone = false;
    // The engine's name of the level applied last; empty before the first.
    std::string currentQualityName;
    // The configured levels' names, in order (filled at the creation).
    std::vector<std::string> availableQualities;
    std::vector<QualityLevel> qualityLevels;
    std::vector<GPUQualityOverride> overrides;
    // The level applied last.
    QualityLevel currentQualityLevel;
    // Kept for the scene; nothing reads it.
    bool preloadFXs = true;

    // Kept for the scene; nothing reads it.
    static inline bool downgradeIOSLevelsSinceMetalWasDisabled = true;
    // True once a manager has applied its first level; never cleared by the manager.
    static inline bool isInitialized = false;
    static inline Framework::HandlerList<const std::string&> onQualityChanged;

    // The two fields shown read-only for inspection.
    static void Reflect(TypeBuilder<QualitySettingsManager>& t);

protected:
    void Awake() override;

private:
    void ApplyQualityLevel(const QualityLevel& level);
    // The tier of the Android lists (-1 without a match) in one pass.
    std::int32_t ChooseQualityLevelAndroid(bool strictCheck, std::string_view customID) const;
    std::int32_t ChooseQualityLevelIOS(std::string_view customID);
    // Reports a configuration that breaks the rules above.
    void CheckConfiguration() const;
};

}  // namespace Framework::Diagnostics
