#pragma once
// A memory test: blocks of bytes kept alive on purpose, to see how the application behaves
// when memory runs short. Main thread only.
//
//   MemoryHelper::Instance()->GrowMemoryTest(1 << 20);           // one more megabyte held
//   MemoryHelper::Instance()->ScheduleMemoryTestGrowth(4096, 4);  // 1024 bytes every 1/4 s
//   MemoryHelper::Instance()->ReleaseMemoryTest(true);           // all dropped, then reclaimed

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

namespace Framework {

class MemoryHelper : public Singleton<MemoryHelper> {
public:
    // One more block of `size` bytes, for a size above 0; otherwise nothing.
    void GrowMemoryTest(std::int64_t size);
    // Starts a routine on the update loop that, for ever, waits 1 / framePerSecond seconds and
    // grows the test by sizePerSecond / framePerSecond bytes (rounded toward zero). Nothing
    // stops it; a later call starts another beside it. A rate of 0 steps or less is refused
    // (logged).
    void ScheduleMemoryTestGrowth(std::int64_t sizePerSecond, int framePerSecond);
    // Drops every block; with forceGC the memory manager then reclaims at once.
    void ReleaseMemoryTest(bool forceGC);
    // The bytes held (0 when none).
    std::int64_t GetMemoryTestSize() const;

private:
    std::vector<std::vector<std::uint8_t>> _blocks;
    Engine::RoutineHandle _growth;
};

}  // namespace Framework
