#pragma once
// The settings of the Protocol Buffers reader, set at start-up before any file is read.

namespace Framework::Data {

struct ProtoSettings {
    // The deepest nesting a read accepts: every sub-message and every group is one level (the
    // stream itself is level 0). Deeper input is refused with an error naming the bound, so
    // the readers of nested records, which recurse once per level, never run out of stack.
    // The game's own files nest fewer than ten levels.
    static inline int MaxDepth = 256;
};

}  // namespace Framework::Data
