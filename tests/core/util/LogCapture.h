#pragma once
// Collects what reaches the log front while a test runs.

#include <mutex>
#include <string>
#include <vector>

#include "core/Log.h"

namespace UtilTest {

class LogCapture {
public:
    struct Line {
        Framework::LogSeverity level;
        std::string text;
    };

    LogCapture() {
        _id = Framework::Log::RegisterLogCallback(
            [this](const std::string& message, const std::string*, Framework::LogSeverity level) {
                std::lock_guard<std::mutex> guard(_lock);
                lines.push_back({level, message});
            });
    }
    ~LogCapture() { Framework::Log::UnregisterLogCallback(_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> lines;

private:
    std::mutex _lock;
    Framework::Log::LogCallbackId _id = 0;
};

}  // namespace UtilTest
