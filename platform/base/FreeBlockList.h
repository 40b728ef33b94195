#pragma once
// Blocks of memory kept for reuse, for objects that are made and dropped again and again. A
// block given back is kept on the list when it has the list's size (the size of the first
// block asked for, or the size the list was made with) and is handed out by the next Take of
// that size; a block of any other size comes from and goes back to the heap. The blocks on
// the list go back to the heap only when the list is destroyed. Thread safe.
//
// FreeListAllocator<T> takes each one-object block of T from the list of T (one list per
// type, never destroyed, so that an object may outlive every other static): std::allocate_shared through it makes the object with
// its counts in a block that the next one made takes again once the last holder drops it, so
// a warm program makes such objects without the heap while each is still made new and
// destroyed with its last holder.

#include <cstddef>
#include <mutex>
#include <new>

namespace Base {

class FreeBlockList {
public:
    // A list of blocks of `size` bytes; 0 takes the size of the first block asked for.
    explicit FreeBlockList(std::size_t size = 0) : _size(size) {}
    FreeBlockList(const FreeBlockList&) = delete;
    FreeBlockList& operator=(const FreeBlockList&) = delete;
    ~FreeBlockList();

    void* Take(std::size_t size);
    void Give(void* block, std::size_t size) noexcept;

    // The blocks waiting on the list.
    int FreeCount();

private:
    struct FreeBlock {
        FreeBlock* next;
    };

    std::mutex _mutex;
    FreeBlock* _free = nullptr;
    std::size_t _size;
    int _freeCount = 0;
};

// The list of the one-object blocks of T.
template <class T>
FreeBlockList& FreeBlocksOf() {
    static FreeBlockList* const list = new FreeBlockList(sizeof(T));
    return *list;
}

template <class T>
struct FreeListAllocator {
    using value_type = T;
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "blocks have the heap's alignment");

    FreeListAllocator() = default;
    template <class U>
    FreeListAllocator(const FreeListAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(FreeBlocksOf<T>().Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { FreeBlocksOf<T>().Give(block, n * sizeof(T)); }

    template <class U>
    bool operator==(const FreeListAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Base
