#pragma once
// Hexadecimal digits ("1F", "ff00") read as an unsigned bit pattern: no prefix, no sign, no
// blanks. BadFormat for an empty text or a character that is no digit; Overflow for a value
// wider than `bits` (4 to 64) bits. Callers raise their own exception texts.

#include <cstdint>
#include <string_view>

#include "platform/base/Parse.h"

namespace Base {

ParseDetail::Outcome ParseHexDigits(std::string_view digits, int bits, std::uint64_t& value);

}  // namespace Base
