#pragma once
// Cultures the tests of this library run under.

#include "platform/base/Culture.h"

namespace Base::Testing {

// Writes "1.234,5" (comma decimals, point groups) and dates "dd.MM.yyyy HH:mm:ss".
inline Culture CommaCulture() {
    Culture::NumberFormat numbers;
    numbers.decimalSeparator = ",";
    numbers.groupSeparator = ".";
    Culture::DateTimeFormat dates;
    dates.shortDatePattern = "dd.MM.yyyy";
    return Culture("de-DE", numbers, dates);
}

}  // namespace Base::Testing
