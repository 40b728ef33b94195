#include "framework/diagnostics/debug/AutoTestManager.h"

#include "core/Log.h"
#include "core/util/ExtensionsLinq.h"
#include "core/util/JsonText.h"

namespace Framework::Diagnostics {

std::string AutoTestReport::ResultText(const std::vector<AutoTestJob::Result>& results) {
    std::vector<std::string> pairs;
    pairs.reserve(results.size());
    for (const auto& [key, value] : results) {
        std::string pair;
        AppendJsonString(pair, key);
        pair += ": ";
        if (value.HasValue())
            AppendJsonString(pair, value.ToString());
        else
            pair += "null";
        pairs.push_back(std::move(pair));
    }
    return "{" + ExtensionsLinq::AggregateAuto(pairs, ",\n").value_or("") + "}";
}

void AutoTestReport::Report(const std::vector<AutoTestJob::Result>& results) {
    const std::string text = ResultText(results);
    Log::TraceCategory(LogId, "{0}", text);
    TestLabHelper::SetScenarioResults(text);
    TestLabHelper::EndCurrentScenario();
}

void AutoTestReport::LogNotStarted(bool hasUpdater, int scenario, std::size_t jobs) {
    if (!hasUpdater)
        Log::ErrorCategory(LogId, "No update component to run the tests on");
    else
        Log::ErrorCategory(LogId, "No test job for scenario {0} ({1} jobs)", scenario, static_cast<int>(jobs));
}

}  // namespace Framework::Diagnostics
