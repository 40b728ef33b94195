#include "platform/sim_engine/FloatToFP.h"

#include <cmath>
#include <cstdint>

namespace Lockstep {

FP FloatToFP(float value) {
    if (std::isnan(value)) return FP::Zero;
    // Scaling by a power of two is exact; only the truncation drops anything.
    const double raw = std::trunc(static_cast<double>(value) * static_cast<double>(FP::RawOne));
    if (raw >= static_cast<double>(FP::UseableMax.RawValue)) return FP::UseableMax;
    if (raw <= static_cast<double>(FP::UseableMin.RawValue)) return FP::UseableMin;
    return FP::FromRaw(static_cast<int64_t>(raw));
}

}  // namespace Lockstep
