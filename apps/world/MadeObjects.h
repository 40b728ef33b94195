#pragma once
// MadeObjects: how many objects (scene objects, components, asset objects) the runtime made
// between two reads, for the allocation test and the frame benchmark, which leave the frames
// that made objects out of their "allocates nothing" count. Instance ids are handed out in
// order and never reused, so each read makes one empty probe object (destroyed at once) and
// compares its id with the previous probe's; the ids the probes take themselves are left
// out. A read allocates (the probe); the code between two reads is what is watched.

#include <cstdint>

namespace WorldApp {

class MadeObjects {
public:
    MadeObjects();
    // Objects made since the previous read (or the construction), the probes left out.
    std::int64_t Read();

private:
    static std::int64_t Probe();

    std::int64_t _last = 0;
    std::int64_t _probeIds = 0;
};

}  // namespace WorldApp
