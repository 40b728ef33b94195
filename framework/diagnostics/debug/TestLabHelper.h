#pragma once
// The link to a device-farm test loop. This build has none: no run is a test-loop run, the
// scenario is always the first, and results and the end of a scenario go nowhere.

#include <string>

namespace Framework::Diagnostics {

class TestLabHelper {
public:
    static bool IsTestLabTesting() { return false; }
    static int GetTestingScenarioIndex() { return 0; }
    static void SetScenarioResults(const std::string& results) { (void)results; }
    static void EndCurrentScenario() {}
};

}  // namespace Framework::Diagnostics
