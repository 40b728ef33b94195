#pragma once
// A command-line word as a script value: a whole number that fits 32 bits is an int, another
// number written with digits (and a "." or an exponent) a float, "true" and "false" are
// bools, anything else a text.

#include <string>

#include "core/util/Any.h"

namespace ScriptApp {

Framework::Any ScriptArgument(const std::string& word);

}  // namespace ScriptApp
