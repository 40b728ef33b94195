#pragma once
// A file logger that records context properties only: registered with the log front, it
// writes "FRAME[<n>]: <key> = <value>" to its file each time a property is set
// (Log::AddContextProp), and ignores ordinary messages and exceptions.
//
//   Log::AddLogger(std::make_shared<PropertyChangeLogger>(folder + "/Properties.txt"));

#include <string>

#include "core/FileLogger.h"

namespace Framework {

class PropertyChangeLogger : public FileLogger {
public:
    // No filter, a size limit of 2000000 (the file is moved aside past 1000000 bytes).
    explicit PropertyChangeLogger(std::string filePath);

    // Every level, whatever logEnabled says.
    bool IsLogTypeAllowed(LogSeverity level) const override;
    // Ignored.
    void Log(LogSeverity level, const std::string& message, const Engine::Object* context,
             const std::string* stacktrace) override;
    void LogException(const std::exception& exception, const Engine::Object* context) override;
    // A record at level Log: "{0} = {1}" of the key and the value's text form.
    void AddContextProperty(const std::string& key, const Base::FormatArg& value) override;
};

}  // namespace Framework
