/*
 * Holds memory as a list of byte vectors, grown by direct calls or by a coroutine on the update
 * loop that makes the same call at each step.
 */
#include "framework/app/MemoryHelper.h"

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "platform/engine/MemoryManager.h"
#include "platform/engine/Waits.h"

namespace Framework {

namespace {
// Keeps a plain pointer, so the helper must outlive the routine. The first block comes after one
// full wait.
Engine::Routine Grow(MemoryHelper* helper, std::int64_t sizePerStep, float stepSeconds) {
    Engine::WaitForSeconds step(stepSeconds);
    while (true) {
        co_await step;
        helper->GrowMemoryTest(sizePerStep);
    }
}
}  // namespace

void MemoryHelper::GrowMemoryTest(std::int64_t size) {
    if (size > 0) _blocks.emplace_back(static_cast<std::size_t>(size));
}

void MemoryHelper::ScheduleMemoryTestGrowth(std::int64_t sizePerSecond, int framePerSecond) {
    if (framePerSecond <= 0) {
        Log::ErrorCategory("MemoryHelper", "Cannot grow the memory test at {0} steps per second", framePerSecond);
        return;
    }
    SystemUpdaterComponent* updater = SystemUpdaterComponent::Instance();
    if (updater == nullptr) {
        Log::ErrorCategory("MemoryHelper", "Cannot grow the memory test without the update loop");
        return;
    }
    // Integer division: 3 bytes per second at 4 steps gives 0, which GrowMemoryTest ignores, so
    // nothing grows.
    _growth = updater->StartCoroutine(Grow(this, sizePerSecond / framePerSecond, 1.0f / static_cast<float>(framePerSecond)));
}

void MemoryHelper::ReleaseMemoryTest(bool forceGC) {
    // A growth routine already started keeps running and fills the list again.
    _blocks = {};
    if (forceGC) Engine::MemoryManager::Collect();
}

std::int64_t MemoryHelper::GetMemoryTestSize() const {
    std::int64_t total = 0;
    for (const auto& block : _blocks) total += static_cast<std::int64_t>(block.size());
    return total;
}

}  // namespace Framework
