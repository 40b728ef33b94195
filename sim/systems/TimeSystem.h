#pragma once
// TimeSystem: advances the match time. Each tick it adds the frame's tick length to
// elapsedTime of the global record (which starts at 0 and is never reset); it stops when
// the match ends and the game's systems are disabled.

#include "sim/state/SystemBase.h"

namespace Match {

class TimeSystem : public SystemBase {
public:
    void Update(Frame& f) override;
};

}  // namespace Match
