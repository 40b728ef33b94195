#include "core/EngineLogger.h"

#include "core/Log.h"

namespace Framework {

Engine::ILogHandler* EngineLogger::logHandler() {
    static Engine::ILogHandler* handler = [] {
        Framework::Log::InitEngineLogger();
        return Framework::Log::engineDefaultLogHandler();
    }();
    return handler;
}

EngineLogger::EngineLogger() { (void)logHandler(); }

void EngineLogger::Log(LogSeverity level, const std::string& message, const Engine::Object* context,
                       const std::string* stacktrace) {
    if (!IsLogTypeAllowed(level)) return;
    if (stacktrace != nullptr && IsStacktraceAllowed(level)) {
        const Base::FormatArg args[] = {Base::FormatArg(message), Base::FormatArg(*stacktrace)};
        logHandler()->LogFormat(ToLogType(level), context, "{0}\n\n{1}", args);
    } else {
        const Base::FormatArg args[] = {Base::FormatArg(message)};
        logHandler()->LogFormat(ToLogType(level), context, "{0}", args);
    }
}

void EngineLogger::LogException(const std::exception& exception, const Engine::Object* context) {
    logHandler()->LogException(exception, context);
}

}  // namespace Framework
