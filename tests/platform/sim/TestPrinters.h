#pragma once
// Readable GoogleTest output for the simulation's value types.

#include <ostream>

#include "platform/sim/FP.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

inline void PrintTo(const FP& value, std::ostream* out) { *out << value.ToString() << " (raw " << value.RawValue << ")"; }
inline void PrintTo(const FPVector2& value, std::ostream* out) { *out << value.ToString(); }

}  // namespace Lockstep
