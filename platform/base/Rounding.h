#pragma once
// Banker's rounding: to the nearest integer, a half going to the even neighbour
// (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). NaN and infinities are returned unchanged.
// Independent of the floating-point rounding mode in effect.

#include <cmath>

namespace Base {

inline double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double awayFromZero = std::round(value);
    if (std::fabs(value - std::trunc(value)) != 0.5) return awayFromZero;
    return 2.0 * std::round(value / 2.0);
}

}  // namespace Base
