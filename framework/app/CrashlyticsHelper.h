#pragma once
// The hand-off of non-fatal exceptions to crash reporting. Crash reporting is off until the
// crash-reporting service's start-up check has succeeded (SetInitialized); this build has no
// such service, so it stays off unless the program switches it on. While it is off every
// operation does nothing. Safe from any thread.

#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Framework {

class CrashlyticsHelper {
public:
    // False at start.
    static bool IsInitialized();
    static void SetInitialized(bool value);

    using Pair = std::pair<std::string, std::string>;
    struct RecordedEvent {
        std::string Name;
        std::map<std::string, std::string> Parameters;
    };

    // When crash reporting is on: records the event with the pairs whose name is not empty.
    // Otherwise nothing.
    static void LogEvent(const std::string& name, const Pair& p1 = {}, const Pair& p2 = {}, const Pair& p3 = {},
                         const Pair& p4 = {}, const Pair& p5 = {});
    // The events recorded so far (this build has no crash-reporting service to send them
    // to), and their reset.
    static std::vector<RecordedEvent> RecordedEvents();
    static void ClearRecordedEvents();

    // When crash reporting is on: reports the exception and writes it to the framework log
    // (Log::Exception). Otherwise nothing, not even the log. Never throws.
    static void LogException(const std::exception& e) noexcept;

private:
    static bool Enabled();
};

}  // namespace Framework
