#pragma once
// The remote-tuning SDK's entry points. On Android the SDK's calls do nothing; its end of
// initialisation still arrives (OnInitializationEnd) and is handed on as the one-shot event
// Initialized with the settings text: waiting listeners are called once, later ones at once
// with the kept text. Main thread only.

#include <cstdint>
#include <string>

#include "core/Singleton.h"
#include "framework/util/OnceEvent.h"

namespace Framework {

class LiveTuneHelper : public Singleton<LiveTuneHelper> {
public:
    static OnceEvent<std::string>& Initialized() { return Instance()->_initialized; }

    static void Initialize(const std::string& defaultSettings) { (void)defaultSettings; }
    static void StartSnapshot(const std::string& name, std::int64_t duration) { (void)name, (void)duration; }
    static void StopSnapshot() {}
    static void SettingsOverridedByPlayer(bool isOverride) { (void)isOverride; }

    // The SDK's report that it is initialised: traced in "LiveTuneHelper", then Initialized
    // is triggered with the settings.
    static void OnInitializationEnd(const std::string& settingsJson, bool isBaseline, const std::string& segmentName);

private:
    OnceEvent<std::string> _initialized;
};

}  // namespace Framework
