/*
 * Recycles frames through a stack of owned pointers, calling the factory only when that stack is
 * empty.
 */
#include "platform/sim/FramePool.h"

#include "platform/sim/Assert.h"

namespace Lockstep {

FramePool::FramePool(Factory factory) : _factory(std::move(factory)) {}

FramePool::~FramePool() {
    // Only frames that were given back are freed here; one still held by a caller is the caller's
    // to free.
    for (auto& frame : _free) {
        frame->Free();
    }
}

std::unique_ptr<FrameBase> FramePool::Acquire() {
    if (!_free.empty()) {
        std::unique_ptr<FrameBase> frame = std::move(_free.back());
        _free.pop_back();
        // Reset runs on reuse, not on release, so a waiting frame keeps its old contents until
        // then.
        frame->Reset();
        return frame;
    }
    std::unique_ptr<FrameBase> frame = _factory();
    Assert(frame != nullptr, "FramePool: the factory made no frame");
    ++_created;
    return frame;
}

void FramePool::Release(std::unique_ptr<FrameBase> frame) {
    if (frame != nullptr) {
        _free.push_back(std::move(frame));
    }
}

}  // namespace Lockstep
