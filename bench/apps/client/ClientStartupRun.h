#pragma once
// What the "startup:" lines of a run of cellblock-client tell (the time to the menu and the
// time of each step and initialisation task), and the fresh persistent folder of one run.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ClientApp::Bench {

struct StartupTimes {
    // From the entry object's creation to the menu ("startup: total").
    double MenuMs = 0;
    // Each step ("InitializeFramework") and task ("task QRDs"), in the order printed.
    std::vector<std::pair<std::string, double>> Parts;
};

// The times of the "startup:" lines of a run's output; none without the total line.
std::optional<StartupTimes> ParseStartupLines(const std::string& out);

}  // namespace ClientApp::Bench
