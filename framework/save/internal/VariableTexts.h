#pragma once
// The text forms of the variables container's values, and their reading back.
//
// Written: a number with the invariant culture (an int as its digits, a float or double as
// the shortest text that reads back to the same value, so counts above ten million keep
// every unit), a flag as "True" or "False", a text as itself, a date as its round-trip form
// ("2024-07-01T12:30:05.1234567", with "Z" or the offset for UTC and local values), anything
// else as its own text form.
// Read: numbers with the invariant culture, white space around and a sign allowed; the
// exponent form that seven-digit floats were stored in ("1.234568E+07") reads as well.
// Dates: the round-trip form, or the general form "M/d/yyyy H:mm:ss" with an optional
// " AM"/" PM", as dates were stored before.

#include <optional>
#include <string>
#include <string_view>

#include "core/util/Any.h"
#include "platform/base/DateTime.h"

namespace Framework::Save::Internal {

// Absent for an absent value.
std::optional<std::string> VariableText(const Any& value);
std::optional<Base::DateTime> ReadDateTime(std::string_view text);

}  // namespace Framework::Save::Internal
