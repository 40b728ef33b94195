#include "sim/state/Frame.h"

namespace Match {

// Each handler of the signal's array, in list order, while its system is enabled (the bit
// is read before each call, so a handler that disables a later system keeps the signal from
// it).
#define MATCH_SIGNAL_DISPATCH_DEF(Name, Array, Params, Args)              \
    void FrameSignals::Name(MATCH_UNPAREN Params) {                       \
        for (const auto& entry : _f->Array) {                             \
            if (_f->IsSystemEnabled(entry.RuntimeIndex)) {                \
                entry.Handler->Name(*_f, MATCH_UNPAREN Args);             \
            }                                                             \
        }                                                                 \
    }
MATCH_SIGNALS(MATCH_SIGNAL_DISPATCH_DEF)
MATCH_KIND_SIGNALS(MATCH_SIGNAL_DISPATCH_DEF)
#undef MATCH_SIGNAL_DISPATCH_DEF

}  // namespace Match
