#pragma once
// NativeBlock: a fixed-size, zero-filled, aligned block of bytes allocated outside the
// object heap's typed objects, owned by one frame. The frame's plain-data records live in
// such blocks, so copying a frame is one byte copy per block and every byte of the state is
// deterministic (zero until a field is written).

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "platform/sim/Assert.h"

namespace Lockstep {

class NativeBlock {
public:
    static constexpr size_t DefaultAlignment = 64;

    NativeBlock() = default;
    // A zero-filled block of `size` bytes whose address is a multiple of `alignment` (a
    // power of two).
    explicit NativeBlock(size_t size, size_t alignment = DefaultAlignment);
    ~NativeBlock();
    NativeBlock(NativeBlock&& other) noexcept;
    NativeBlock& operator=(NativeBlock&& other) noexcept;
    NativeBlock(const NativeBlock&) = delete;
    NativeBlock& operator=(const NativeBlock&) = delete;

    bool IsAllocated() const { return _data != nullptr; }
    std::byte* Data() { return _data; }
    const std::byte* Data() const { return _data; }
    size_t Size() const { return _size; }
    std::span<const uint8_t> Bytes() const { return {reinterpret_cast<const uint8_t*>(_data), _size}; }

    // The block seen as one record of plain data (it must fit and be aligned).
    template <class T>
    T* As() {
        static_assert(std::is_trivially_copyable_v<T>, "a native block holds plain data only");
        Assert(_data != nullptr && sizeof(T) <= _size && alignof(T) <= _alignment, "NativeBlock: record does not fit the block");
        return reinterpret_cast<T*>(_data);
    }
    template <class T>
    const T* As() const {
        return const_cast<NativeBlock*>(this)->As<T>();
    }

    void Zero();
    // Byte copy of a block of the same size.
    void CopyFrom(const NativeBlock& other);
    // Frees the block; it is then unallocated (size 0).
    void Free();

private:
    std::byte* _data = nullptr;
    size_t _size = 0;
    size_t _alignment = DefaultAlignment;
};

}  // namespace Lockstep
