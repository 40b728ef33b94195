#pragma once
// Storage for the clip-list engine's handles. Every play hands out a new handle made with
// std::allocate_shared through HandleBlockAllocator: the block it asks for (the handle with
// its counts) is kept on a free list once the last holder drops the handle, and the next play
// takes it again, so a play in a warm game allocates nothing while a handle is still made new,
// and destroyed with its last holder, as before.
//
// The list keeps blocks of one size, the first asked for; a block of another size comes from
// and goes back to the heap. It lives as long as the program, so a handle may outlive the
// engine that gave it out.

#include <cstddef>

#include "platform/base/FreeBlockList.h"

namespace Framework {

class HandleBlocks {
public:
    static HandleBlocks& Instance();

    void* Take(std::size_t size) { return _blocks.Take(size); }
    void Give(void* block, std::size_t size) noexcept { _blocks.Give(block, size); }

    // The blocks waiting on the free list.
    int FreeCount() { return _blocks.FreeCount(); }

private:
    HandleBlocks() = default;

    Base::FreeBlockList _blocks;
};

template <class T>
struct HandleBlockAllocator {
    using value_type = T;

    HandleBlockAllocator() = default;
    template <class U>
    HandleBlockAllocator(const HandleBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(HandleBlocks::Instance().Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { HandleBlocks::Instance().Give(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const HandleBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Framework
