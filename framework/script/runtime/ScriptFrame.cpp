/*
 * Hands out runs of slots from a per-thread stack of blocks, each slice remembering the previous
 * top so that its destructor can restore it.
 */
#include "framework/script/runtime/ScriptFrame.h"

#include <algorithm>

namespace QuorScript {

namespace {

struct Block {
    std::unique_ptr<Framework::Any[]> slots;
    std::size_t size = 0;
};

// One thread's stack: blocks kept once made; `block` and `used` mark the top.
struct ValueStack {
    std::vector<Block> blocks;
    std::size_t block = 0;
    std::size_t used = 0;
};

ValueStack& ThreadStack() {
    thread_local ValueStack stack;
    return stack;
}

constexpr std::size_t kBlockSize = 1024;

}  // namespace

ScriptFrame::Slice::Slice(std::size_t count) : _count(count) {
    ValueStack& s = ThreadStack();
    _block = s.block;
    _used = s.used;
    if (s.blocks.empty()) s.blocks.push_back({std::make_unique<Framework::Any[]>(kBlockSize), kBlockSize});
    std::size_t b = s.block;
    std::size_t at = s.used;
    // A slice must be contiguous, so one that does not fit moves to the next block: with 1000 of
    // 1024 slots used, a request for 100 starts at slot 0 of the next block and leaves 24 unused.
    // A request for 3000 gets a new block of 3000 unless a later block is large enough.
    while (at + count > s.blocks[b].size) {
        ++b;
        at = 0;
        if (b == s.blocks.size()) {
            const std::size_t size = std::max(kBlockSize, count);
            s.blocks.push_back({std::make_unique<Framework::Any[]>(size), size});
        }
    }
    _slots = s.blocks[b].slots.get() + at;
    s.block = b;
    s.used = at + count;
}

ScriptFrame::Slice::~Slice() {
    // Slots are emptied before the top moves back, so a slice taken while a value is being
    // released cannot overlap them.
    for (std::size_t i = 0; i < _count; ++i) _slots[i] = Framework::Any();
    ValueStack& s = ThreadStack();
    s.block = _block;
    s.used = _used;
}

}  // namespace QuorScript
