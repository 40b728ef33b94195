#pragma once
// A text as a JSON string, exactly as the JSON library writes it (quotes, backslashes and
// control characters escaped, every other byte as it is), but only for well-formed UTF-8
// (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF), which is all the
// library writes; its error for anything else is left to the library.

#include <string>
#include <string_view>

namespace Framework::Save::Internal {

// Appends the quoted text and answers true; false, with nothing appended, for a text that
// is not UTF-8.
bool AppendUtf8JsonString(std::string& out, std::string_view text);

}  // namespace Framework::Save::Internal
