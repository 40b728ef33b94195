#pragma once
// Collects the log lines of the core utilities for the duration of a test.

#include <string>
#include <vector>

#include "core/util/internal/UtilLog.h"

namespace UtilTest {

class LogCapture {
public:
    LogCapture() {
        Framework::Internal::SetUtilLogSink(
            [this](Framework::Internal::UtilLogLevel level, const std::string& text) { lines.push_back({level, text}); });
    }
    ~LogCapture() { Framework::Internal::SetUtilLogSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        Framework::Internal::UtilLogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
};

}  // namespace UtilTest
