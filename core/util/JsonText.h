#pragma once
// A text written as a JSON string: quoted, with quotes, backslashes and control characters
// escaped; every other byte as it is.

#include <string>
#include <string_view>

namespace Framework {

// A text as a JSON string, appended to `out`.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace Framework
