#pragma once
// A second classifier of the device, by fragments of its model name: 3 when the lower-cased
// model name holds an entry of highQuality, else 2 when it holds one of normalQuality, else
// 1. The lists are built on first use and never change; an entry may stand twice in a list,
// none stands in both. Nothing in the game calls it. Main thread only.

#include <string>
#include <string_view>
#include <vector>

namespace Framework::Diagnostics {

class DevicePerformanceDetection {
public:
    static const std::vector<std::string>& highQuality();
    static const std::vector<std::string>& normalQuality();

    // The level of the device model the engine reports (read anew on every call).
    static int DetectQualityLevel();
    // The level of that model name (lower-cased here, not trimmed).
    static int DetectQualityLevelOf(std::string_view modelName);
};

}  // namespace Framework::Diagnostics
