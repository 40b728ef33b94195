/*
 * Thin forwards that keep the two log headers out of UtilLog.h: plain errors go to Log, warnings
 * and exceptions to CoreLog.
 */
#include "core/util/internal/UtilLog.h"

#include "core/CoreLog.h"
#include "core/Log.h"

namespace Framework::Internal {

void UtilLogError(const std::string& message) { Log::Error(Base::FormatArg(message)); }

void UtilLogWarning(const std::string& message) { Varnok::Core::CoreLog::Warning(message); }

void UtilLogException(const std::exception& error, const std::string& intro) {
    Varnok::Core::CoreLog::Exception(error, intro);
}

}  // namespace Framework::Internal
