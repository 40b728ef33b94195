#pragma once
// A recorder for named profiler samples: it counts samples by name and tracks nesting.
// Main thread only (the callers only sample there); it takes no lock.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Profiler {
public:
    static void BeginSample(std::string_view name);
    // Ends the innermost open sample; without one it only counts an unmatched end.
    static void EndSample();

    // How many samples of this name were begun.
    static std::int64_t SampleCount(std::string_view name);
    static std::int64_t TotalSamples();
    static std::int64_t UnmatchedEnds();
    static int Depth();
    static int MaxDepth();
    // The open samples, outermost first.
    static std::vector<std::string> OpenSamples();
    static void Clear();
};

}  // namespace Engine
