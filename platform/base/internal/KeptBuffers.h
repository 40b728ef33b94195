#pragma once
// Buffers (texts, byte vectors) kept for reuse by their owner. Take hands out one, empty but
// with the capacity an earlier use gave it; Give takes it back. Once as many are out at the
// same time as ever will be, and each has grown to the largest size it holds, neither
// allocates. Several can be out at once (a write made from inside another write), and from
// several threads.

#include <mutex>
#include <utility>
#include <vector>

namespace Base::Internal {

template <class Buffer>
class KeptBuffers {
public:
    Buffer Take() {
        std::lock_guard guard(_lock);
        if (_free.empty()) return Buffer();
        Buffer buffer = std::move(_free.back());
        _free.pop_back();
        return buffer;
    }
    void Give(Buffer&& buffer) {
        buffer.clear();
        std::lock_guard guard(_lock);
        _free.push_back(std::move(buffer));
    }

    // One buffer for the length of a scope.
    class Lease {
    public:
        explicit Lease(KeptBuffers& owner) : _owner(owner), _buffer(owner.Take()) {}
        ~Lease() { _owner.Give(std::move(_buffer)); }
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Buffer& operator*() { return _buffer; }
        Buffer* operator->() { return &_buffer; }

    private:
        KeptBuffers& _owner;
        Buffer _buffer;
    };

private:
    std::mutex _lock;
    std::vector<Buffer> _free;
};

}  // namespace Base::Internal
