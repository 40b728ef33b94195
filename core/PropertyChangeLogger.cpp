/*
 * Narrows the file logger to property changes: the message and exception methods do nothing, and
 * AddContextProperty alone hands a record to the inherited WriteRecord.
 */
#include "core/PropertyChangeLogger.h"

#include <utility>

namespace Framework {

PropertyChangeLogger::PropertyChangeLogger(std::string filePath) : FileLogger(std::move(filePath), nullptr, 2000000) {}

bool PropertyChangeLogger::IsLogTypeAllowed(LogSeverity level) const {
    (void)level;
    return true;
}

void PropertyChangeLogger::Log(LogSeverity level, const std::string& message, const Engine::Object* context,
                               const std::string* stacktrace) {
    (void)level;
    (void)message;
    (void)context;
    (void)stacktrace;
}

void PropertyChangeLogger::LogException(const std::exception& exception, const Engine::Object* context) {
    (void)exception;
    (void)context;
}

void PropertyChangeLogger::AddContextProperty(const std::string& key, const Base::FormatArg& value) {
    // Key and value go in as arguments, not as part of the pattern, so braces inside them are not
    // read as placeholders. Key "level" with value 3 gives "level = 3".
    const Base::FormatArg args[] = {Base::FormatArg(key), value};
    WriteRecord(LogSeverity::Log, Base::Format("{0} = {1}", args), nullptr);
}

}  // namespace Framework
