#pragma once
// Wildcard rules of the file searches as regular expressions: "**" stands for any text,
// "*" for any text without "/", and every other character stands for itself (characters
// that mean something to a regular expression are escaped, so "a.b" matches only "a.b").

#include <string>
#include <string_view>

namespace Framework::Internal {

// The ECMAScript regular expression of a wildcard rule.
std::string WildcardToRegex(std::string_view rule);

}  // namespace Framework::Internal
