#pragma once
// Cultures the tests of this library run under.

#include "platform/base/Culture.h"

namespace Base::Testing {

// Writes "1.234,5" (comma decimals, point groups) and dates "dd.MM.yyyy HH:mm:ss".
inline Culture CommaCulture() {
    return Culture("de-DE", Culture::NumberFormat{.decimalSeparator = ",", .groupSeparator = "."},
                   Culture::DateTimeFormat{.shortDatePattern = "dd.MM.yyyy"});
}

}  // namespace Base::Testing
