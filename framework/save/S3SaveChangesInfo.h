#pragma once
// One reusable entry of the pending-change queue of an object-storage back end: the one
// change it holds, cleared by Reset before the entry goes back to its pool.

#include "framework/save/SaveChangesInfo.h"

namespace Framework::Save {

class S3SaveChangesInfo final {
public:
    SaveChangesInfo SaveChange;

    // No storage, no data, frame time 0, operation None.
    void Reset() { SaveChange = SaveChangesInfo(); }
};

}  // namespace Framework::Save
