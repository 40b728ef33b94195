// The text forms of the interval and decay value types.
#include "framework/data/DecayData.h"
#include "framework/data/FloatInterval.h"
#include "framework/data/IntInterval.h"
#include "framework/data/internal/TextForm.h"

namespace Framework::Data {

std::string IntInterval::ToString() const { return Internal::Join(";", min, max); }
std::string FloatInterval::ToString() const { return Internal::Join(";", min, max); }
std::string DecayData::ToString() const { return Internal::Join("; ", d0, d1, d2, d3, d4, d5); }

}  // namespace Framework::Data
