#pragma once
// Three device queries of the QA tools: the Java heap in use, the battery temperature and the
// number of scene objects. Main thread only.

#include <cstdint>

namespace Engine {
class Transform;
}

namespace Framework::Diagnostics {

class PerformanceHelper {
public:
    // The Java heap in use (total - free memory of the Java runtime) in whole megabytes of
    // 10^6 bytes; 0 when the bridge has no Java runtime.
    static float GetCurrentMemUsage();
    // The battery service's temperature as it reports it (-1: no reading); -1 while the
    // application has registered no battery service.
    static float GetBatteryTemperature();
    using TemperatureSource = float (*)();
    static inline TemperatureSource batteryTemperature = nullptr;
    // Every object of the loaded scenes under an active root, and the active ones among them;
    // an inactive root and everything below it count nothing.
    static void GetGameObjectCount(std::int32_t& totalCount, std::int32_t& activeCount);
    // Adds the object and, depth first, everything below it.
    static void Traverse(const Engine::Transform* transform, std::int32_t& totalCount, std::int32_t& activeCount);
};

}  // namespace Framework::Diagnostics
