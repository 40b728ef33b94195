/*
 * Sorts a device into level 3, 2 or 1 by searching its lowered model name for listed fragments.
 */
#include "framework/diagnostics/quality/DevicePerformanceDetection.h"

#include "platform/base/Culture.h"
#include "platform/engine/SystemInfo.h"

namespace Framework::Diagnostics {

namespace {
bool DetectionListHoldsPartOf(const std::vector<std::string>& list, std::string_view name) {
    for (const std::string& entry : list)
        if (name.find(entry) != std::string_view::npos) return true;
    return false;
}
}  // namespace

int DevicePerformanceDetection::DetectQualityLevel() { return DetectQualityLevelOf(Engine::SystemInfo::deviceModel()); }

int DevicePerformanceDetection::DetectQualityLevelOf(std::string_view modelName) {
    const std::string name = Base::Culture::Current().ToLower(modelName);
    // Searched first, so a name holding fragments from both lists gets 3. Only the name is
    // lowered, so an entry with a capital letter would not match.
    if (DetectionListHoldsPartOf(highQuality(), name)) return 3;
    if (DetectionListHoldsPartOf(normalQuality(), name)) return 2;
    return 1;
}

}  // namespace Framework::Diagnostics
