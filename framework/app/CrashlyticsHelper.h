#pragma once
// The hand-off of non-fatal exceptions, custom keys, log lines and events to the crash
// reporter of the app-services SDK. Crash reporting is enabled while the SDK's start-up
// check has succeeded (SetInitialized, by FirebaseHelper) and the preference
// "DisableFabricForThisInstall" holds 1 (its default when absent); DisableFabricForThisInstall
// writes 0 there, so reporting stays off for that install. While it is off every operation
// does nothing. Safe from any thread.
//
//   CrashlyticsHelper::SetCrashProperties("AmplitudeID", id);
//   CrashlyticsHelper::LogEvent("Override Social Identities", {"current", "fb"});

#include <concepts>
#include <exception>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Format.h"

namespace Framework {

class CrashlyticsHelper {
public:
    static constexpr const char* DisableKey = "DisableFabricForThisInstall";

    // False at start.
    static bool IsInitialized();
    static void SetInitialized(bool value);
    // Switches crash reporting off for this install (the preference holds 0, saved at once).
    static void DisableFabricForThisInstall();

    using Pair = std::pair<std::string, std::string>;
    // Parameters of the map form, in order; a null value is sent as "null".
    struct Parameters {
        using Entry = std::pair<std::string, Base::FormatArg>;
        Parameters() = default;
        Parameters(std::initializer_list<Entry> list) : entries(list) {}
        void Add(std::string key, Base::FormatArg value) { entries.emplace_back(std::move(key), std::move(value)); }
        std::vector<Entry> entries;
    };
    struct RecordedEvent {
        std::string Name;
        std::map<std::string, std::string> Parameters;
    };

    // When enabled: the map form with the pairs whose name is not empty, in order.
    static void LogEvent(const std::string& name, const Pair& p1 = {}, const Pair& p2 = {}, const Pair& p3 = {},
                         const Pair& p4 = {}, const Pair& p5 = {});
    // When enabled: the map form with the one entry "details". (A template, so that a
    // braced pair picks the pair form.)
    template <class Text>
        requires std::convertible_to<Text, std::string>
    static void LogEvent(const std::string& name, Text&& details) {
        LogDetails(name, std::string(std::forward<Text>(details)));
    }
    // When enabled: the event goes to the SDK's event analytics with one parameter per entry,
    // in order, each the value's text form (a null value "null"), and is recorded.
    static void LogEvent(const std::string& name, const Parameters& details);
    // The events sent so far, and their reset.
    static std::vector<RecordedEvent> RecordedEvents();
    static void ClearRecordedEvents();

    // When enabled: reports the exception to the crash reporter as non-fatal, then writes it
    // to the framework log (Log::Exception). Otherwise nothing, not even the log. Never throws.
    static void LogException(const std::exception& e) noexcept;
    // When enabled: the crash reports' custom key `key` = `value`, or "null" for none.
    static void SetCrashProperties(const std::string& key, const std::optional<std::string>& value);
    // When enabled: a line of the crash report's log.
    static void AddCrashLog(const std::string& line);

    // A developer check of the whole road: on the system updater a routine that throws a
    // GameplayException one frame later; when enabled, a non-fatal report "Was trigger by
    // <application id> at <now>\n" with the log's context properties; then throws a
    // GameplayException itself.
    static void TestLogException();
    // "================================" then "key = value\n" per log context property.
    static std::string ContextPropertiesText();

private:
    static void LogDetails(const std::string& name, const std::string& details);
    static bool Enabled();
    static void Report(const std::exception& e);
};

}  // namespace Framework
