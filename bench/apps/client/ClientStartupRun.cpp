/*
 * Reads a run's output line by line, matching each whole line against three patterns and skipping
 * those that fit none.
 */
#include "bench/apps/client/ClientStartupRun.h"

#include <regex>
#include <sstream>

namespace ClientApp::Bench {

std::optional<StartupTimes> ParseStartupLines(const std::string& out) {
    static const std::regex total(R"(startup: total ([0-9.]+) ms(, slowest .*)?)");
    static const std::regex task(R"(startup: (task \S+) frame [0-9]+ ([0-9.]+) ms)");
    static const std::regex step(R"(startup: (.+) ([0-9.]+) ms)");
    StartupTimes times;
    bool menu = false;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        std::smatch m;
        // The order matters, because `step` is the loosest pattern: it would also take the total
        // line as a part named "total", and "task QRDs frame 3 4.5 ms" as one named "task QRDs
        // frame 3".
        if (std::regex_match(line, m, total)) {
            times.MenuMs = std::stod(m[1]);
            menu = true;
        } else if (std::regex_match(line, m, task) || std::regex_match(line, m, step)) {
            times.Parts.emplace_back(m[1], std::stod(m[2]));
        }
    }
    if (!menu) return std::nullopt;
    return times;
}

}  // namespace ClientApp::Bench
