/*
 * Recycles equal-sized blocks through a singly linked stack whose links live inside the free
 * blocks themselves, so keeping a block costs no extra memory. The mutex covers only the list;
 * heap calls in Take and Give run outside it.
 */
#include "platform/base/FreeBlockList.h"

namespace Base {

FreeBlockList::~FreeBlockList() {
    while (_free != nullptr) {
        FreeBlock* block = _free;
        _free = block->next;
        ::operator delete(block);
    }
}

void* FreeBlockList::Take(std::size_t size) {
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        // A block too small to hold a link never sets the list's size.
        if (_size == 0 && size >= sizeof(FreeBlock)) _size = size;
        if (size == _size && _free != nullptr) {
            FreeBlock* block = _free;
            _free = block->next;
            --_freeCount;
            return block;
        }
    }
    return ::operator new(size);
}

void FreeBlockList::Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        if (size == _size && size >= sizeof(FreeBlock)) {
            _free = new (block) FreeBlock{_free};
            ++_freeCount;
            return;
        }
    }
    ::operator delete(block);
}

int FreeBlockList::FreeCount() {
    const std::lock_guard<std::mutex> lock(_mutex);
    return _freeCount;
}

}  // namespace Base
