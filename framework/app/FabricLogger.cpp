/*
 * Passes log context properties on as crash-report keys, which are dropped while reporting is
 * disabled.
 */
#include "framework/app/FabricLogger.h"

#include "framework/app/CrashlyticsHelper.h"

namespace Framework {

bool FabricLogger::IsLogTypeAllowed(LogSeverity level) const {
    return level == LogSeverity::Error || level == LogSeverity::Exception;
}

void FabricLogger::AddContextProperty(const std::string& key, const Base::FormatArg& value) {
    // "Null" here differs from the "null" SetCrashProperties writes for nullopt.
    CrashlyticsHelper::SetCrashProperties(key, value.IsNull() ? std::string("Null") : value.ToString());
}

}  // namespace Framework
