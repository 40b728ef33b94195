#pragma once
// Floating-point numbers to whole numbers.
//
// RoundHalfEven: banker's rounding, to the nearest integer, a half going to the even
// neighbour (2.5 gives 2, 3.5 gives 4, -2.5 gives -2). NaN and infinities are returned
// unchanged. Independent of the floating-point rounding mode in effect.
//
// TruncateToInt: towards zero into an int, saturating at the int range instead of the
// undefined behaviour of a plain cast (NaN gives 0).

#include <cmath>
#include <limits>

namespace Base {

inline double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    const double awayFromZero = std::round(value);
    if (std::fabs(value - std::trunc(value)) != 0.5) return awayFromZero;
    return 2.0 * std::round(value / 2.0);
}

inline int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace Base
