/*
 * Answers its queries on demand: the heap figure comes from Java through the Android bridge, the
 * temperature through a registered function pointer, and the object counts from a recursive walk
 * of the scene's transforms.
 */
#include "framework/diagnostics/profiling/PerformanceHelper.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/android/AndroidJava.h"

namespace Framework::Diagnostics {

float PerformanceHelper::GetCurrentMemUsage() {
    using namespace Engine::Android;
    try {
        const std::shared_ptr<JavaObject> runtime = AsObject(JavaClass::Find("java.lang.Runtime")->Call("getRuntime"));
        if (runtime == nullptr) return 0;
        const auto total = std::get<std::int64_t>(runtime->Call("totalMemory"));
        const auto free = std::get<std::int64_t>(runtime->Call("freeMemory"));
        // The division is done on integers, so the fraction is dropped: 50,000,000 total with
        // 12,300,000 free gives 37.
        return static_cast<float>((total - free) / 1000000);
    } catch (const AndroidJavaException&) {
        return 0;
    } catch (const std::bad_variant_access&) {
        // std::get throws this when a call returned something other than a 64-bit integer.
        return 0;
    }
}

float PerformanceHelper::GetBatteryTemperature() { return batteryTemperature != nullptr ? batteryTemperature() : -1.0f; }

void PerformanceHelper::GetGameObjectCount(std::int32_t& totalCount, std::int32_t& activeCount) {
    totalCount = 0;
    activeCount = 0;
    // Only roots start a walk, since Traverse reaches the children itself; starting at each object
    // would count nested ones repeatedly.
    for (Engine::GameObject* object : Engine::Runtime::GameObjects())
        if (object->parent() == nullptr && object->activeSelf() && !object->isTemplate())
            Traverse(object->transform(), totalCount, activeCount);
}

void PerformanceHelper::Traverse(const Engine::Transform* transform, std::int32_t& totalCount, std::int32_t& activeCount) {
    ++totalCount;
    if (transform->gameObject()->activeInHierarchy()) ++activeCount;
    for (int i = 0; i < transform->childCount(); ++i) Traverse(transform->GetChild(i), totalCount, activeCount);
}

}  // namespace Framework::Diagnostics
