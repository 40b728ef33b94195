#pragma once
// The hand-off of non-fatal exceptions to crash reporting. Crash reporting is off until the
// crash-reporting service's start-up check has succeeded (SetInitialized); this build has no
// such service, so it stays off unless the program switches it on. While it is off every
// operation does nothing. Safe from any thread.

#include <exception>

namespace Framework {

class CrashlyticsHelper {
public:
    // False at start.
    static bool IsInitialized();
    static void SetInitialized(bool value);

    // When crash reporting is on: reports the exception and writes it to the framework log
    // (Log::Exception). Otherwise nothing, not even the log. Never throws.
    static void LogException(const std::exception& e) noexcept;

private:
    static bool Enabled();
};

}  // namespace Framework
