/*
 * Logs the tuning SDK's initialisation report and passes on only its settings text; the baseline
 * flag and segment name end in the trace.
 */
#include "framework/app/startup/LiveTuneHelper.h"

#include "core/Log.h"

namespace Framework {

void LiveTuneHelper::OnInitializationEnd(const std::string& settingsJson, bool isBaseline, const std::string& segmentName) {
    Log::TraceCategory("LiveTuneHelper", "settingsJson={0} isBaseLine={1} segmentName={2}", settingsJson, isBaseline,
                       segmentName);
    Initialized().TriggerEvent(settingsJson);
}

}  // namespace Framework
