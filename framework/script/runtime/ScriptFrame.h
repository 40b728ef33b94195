#pragma once
// The slots of the script function now running. Every call of a script function (and every
// routine, for its whole run) has a frame of its own: its return variable, parameters and
// locals, at the indices the function gave them (FunctionDefinition). A variable of the
// program's top level has no index and keeps its one shared slot.
//
// Frames of ordinary calls are cut from one growable stack per thread, made of blocks that
// never move, so that entering a function again (recursion, a host callback into the same
// script) gets fresh slots without allocating once the stack has grown; a routine keeps its
// frame in its enumerator. `Enter` makes a frame current for its lifetime and restores the
// caller's after, however the call ends.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/util/Any.h"

namespace QuorScript {

class ScriptFrame {
public:
    // The slots of the frame now running on this thread, or null outside script functions.
    static Framework::Any* Current() { return _current; }

    // Makes `slots` the current frame until destroyed.
    class Enter {
    public:
        explicit Enter(Framework::Any* slots) : _previous(_current) { _current = slots; }
        ~Enter() { _current = _previous; }
        Enter(const Enter&) = delete;
        Enter& operator=(const Enter&) = delete;

    private:
        Framework::Any* _previous;
    };

    // `count` slots taken from this thread's stack, all absent, given back (emptied) when
    // destroyed. Frames are given back in the reverse order of taking.
    class Slice {
    public:
        explicit Slice(std::size_t count);
        ~Slice();
        Slice(const Slice&) = delete;
        Slice& operator=(const Slice&) = delete;
        Framework::Any* data() const { return _slots; }

    private:
        Framework::Any* _slots;
        std::size_t _count;
        std::size_t _block;
        std::size_t _used;
    };

private:
    // Constant-initialised, so every reader reaches it without a thread-local init call.
    static inline constinit thread_local Framework::Any* _current = nullptr;
};

}  // namespace QuorScript
