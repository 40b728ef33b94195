#pragma once
// The printed form of one record: its text form on a line, then one indented line per field
// and property ("  Name: value", "null" for an absent value); a map, such as a language
// file's texts, as "  Name: N entries" and one line "    key: value" per entry.

#include <ostream>

#include "core/util/Any.h"

namespace DataApp {

void DumpRecord(const Framework::Any& record, std::ostream& out);

}  // namespace DataApp
