#pragma once
// The constant a String, Number or Boolean token stands for.
//
// Booleans: "true"/"false". Strings: the text, except the quoted text null, which is the null
// reference (absent). Numbers, by the first rule that fits the (lower-case) text:
//   0x...ul -> ulong, 0x...l -> long, 0x... -> int (hexadecimal digits);
//   with "." and ending "f" -> float, with "." -> double;
//   ...ul -> ulong, ...l -> long, ...f -> float, otherwise int (decimal).
// Decimal points are "." on every device. A text that does not read under its rule raises the
// number-format error (Base::FormatException) or, out of range, Base::OverflowException; these
// are not compile errors and carry no line.

#include "core/util/Any.h"
#include "framework/script/runtime/Token.h"

namespace QuorScript {

Framework::Any LiteralValue(const Token& token);

}  // namespace QuorScript
