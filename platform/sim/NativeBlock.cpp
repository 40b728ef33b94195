/*
 * Owns one aligned heap allocation and hands it on by move, never by copy construction. A block is
 * either allocated or holds a null pointer with size 0, and Free, the moves and Zero all rely on
 * that pair.
 */
#include "platform/sim/NativeBlock.h"

#include <cstring>
#include <new>
#include <utility>

namespace Lockstep {

NativeBlock::NativeBlock(size_t size, size_t alignment) : _size(size), _alignment(alignment) {
    Assert(alignment != 0 && (alignment & (alignment - 1)) == 0, "NativeBlock: alignment must be a power of two");
    // A block of size 0 still gets real memory, so IsAllocated is true for it while Size reports
    // 0.
    const size_t allocated = size == 0 ? alignment : size;
    _data = static_cast<std::byte*>(::operator new(allocated, std::align_val_t(alignment)));
    std::memset(_data, 0, allocated);
}

NativeBlock::~NativeBlock() { Free(); }

NativeBlock::NativeBlock(NativeBlock&& other) noexcept
    : _data(std::exchange(other._data, nullptr)), _size(std::exchange(other._size, 0)), _alignment(other._alignment) {}

NativeBlock& NativeBlock::operator=(NativeBlock&& other) noexcept {
    if (this != &other) {
        Free();
        _data = std::exchange(other._data, nullptr);
        _size = std::exchange(other._size, 0);
        _alignment = other._alignment;
    }
    return *this;
}

void NativeBlock::Zero() {
    if (_data != nullptr) {
        std::memset(_data, 0, _size);
    }
}

void NativeBlock::CopyFrom(const NativeBlock& other) {
    // Sizes must match, but alignments may differ.
    Assert(_data != nullptr && other._data != nullptr && _size == other._size, "NativeBlock: copy between blocks of different sizes");
    if (this != &other) {
        std::memcpy(_data, other._data, _size);
    }
}

void NativeBlock::Free() {
    // The aligned delete needs the alignment used for the allocation, which is why a move carries
    // it along with the pointer.
    if (_data != nullptr) {
        ::operator delete(_data, std::align_val_t(_alignment));
        _data = nullptr;
        _size = 0;
    }
}

}  // namespace Lockstep
