#include "platform/engine/internal/RoutineFrames.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

#include "platform/engine/internal/GrowRoom.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ROUTINE_FRAME_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define ROUTINE_FRAME_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define ROUTINE_FRAME_POISON(block, size) ((void)(block), (void)(size))
#define ROUTINE_FRAME_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace Engine::Internal {

namespace {

constexpr std::size_t frameClassBytes = 64;
constexpr std::size_t frameClasses = 32;  // up to 2 KiB

// The waiting blocks of each class, held outside the blocks themselves (so a poisoned block
// holds nothing the leak checker needs to see through).
// A class's list has room for every block of the class made, from the moment it is made, so
// a routine that ends (perhaps in a frame that starts none) never allocates.
struct FrameLists {
    std::mutex mutex;
    std::array<std::vector<void*>, frameClasses> waiting;
    std::array<std::size_t, frameClasses> made{};
};

// Never destroyed: frames may still be freed while the program's statics go, and the blocks
// stay reachable for the leak checker to the end.
FrameLists& Lists() {
    static FrameLists* lists = new FrameLists;
    return *lists;
}

// The size class of a frame of `size` bytes (its block holds classBytes × (class + 1)), or
// frameClasses for one too large for the lists.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / frameClassBytes; }

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= frameClasses) return ::operator new(size);
    const std::size_t blockBytes = (sizeClass + 1) * frameClassBytes;
    FrameLists& lists = Lists();
    {
        std::lock_guard lock(lists.mutex);
        std::vector<void*>& waiting = lists.waiting[sizeClass];
        if (!waiting.empty()) {
            void* block = waiting.back();
            waiting.pop_back();
            ROUTINE_FRAME_UNPOISON(block, blockBytes);
            return block;
        }
        GrowRoom(waiting, lists.made[sizeClass] + 1);
        void* block = ::operator new(blockBytes);
        ++lists.made[sizeClass];
        return block;
    }
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
    if (frame == nullptr) return;
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= frameClasses) {
        ::operator delete(frame, size);
        return;
    }
    FrameLists& lists = Lists();
    std::lock_guard lock(lists.mutex);
    try {
        lists.waiting[sizeClass].push_back(frame);
    } catch (...) {  // no room to keep it: back to the heap
        ::operator delete(frame);
        return;
    }
    ROUTINE_FRAME_POISON(frame, (sizeClass + 1) * frameClassBytes);
}

}  // namespace Engine::Internal
