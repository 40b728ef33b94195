#pragma once
// LogCapture: collects what the simulation logs while it lives (errors apart from the rest).

#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/Log.h"

namespace Lockstep::Testing {

class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            (level == LogLevel::Error ? Errors : Warnings).emplace_back(message);
        });
    }
    ~LogCapture() { Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Errors;
    std::vector<std::string> Warnings;
};

}  // namespace Lockstep::Testing
