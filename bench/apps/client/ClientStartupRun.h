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

// A fresh persistent folder in the system's temporary folder; removed with its content.
class FreshProfile {
public:
    FreshProfile();
    ~FreshProfile();
    FreshProfile(const FreshProfile&) = delete;
    FreshProfile& operator=(const FreshProfile&) = delete;
    // Empty when no folder could be made.
    const std::string& Path() const { return _path; }

private:
    std::string _path;
};

}  // namespace ClientApp::Bench
