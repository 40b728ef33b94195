#pragma once
// FramePool: the frames of one simulation, recycled. Acquire hands out a frame that was
// given back before (Reset first, so that its delivered events go back to their pools) or,
// when none is free, a new one from the factory; Release takes a frame back. A warm runner
// therefore allocates no frames.

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/sim/FrameBase.h"

namespace Lockstep {

class FramePool {
public:
    using Factory = std::function<std::unique_ptr<FrameBase>()>;

    explicit FramePool(Factory factory);
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    std::unique_ptr<FrameBase> Acquire();
    // Null is ignored.
    void Release(std::unique_ptr<FrameBase> frame);

    // Frames made so far, and those waiting to be reused.
    size_t Created() const { return _created; }
    size_t FreeCount() const { return _free.size(); }

private:
    Factory _factory;
    std::vector<std::unique_ptr<FrameBase>> _free;
    size_t _created = 0;
};

}  // namespace Lockstep
