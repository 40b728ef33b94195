#pragma once
// Letter-case changes of nicknames under invariant rules: only the ASCII letters change,
// every other byte (digits, separators, UTF-8 sequences) is kept as it is. The bots' names
// and the players' generated nicknames use the same rules.

#include <string>
#include <string_view>

namespace Match::InvariantCase {

char ToLower(char c);
char ToUpper(char c);
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
// The first letter of each word upper case, the rest lower case; words are separated by
// anything that is not a letter or a digit.
std::string Title(std::string_view text);
// The first character in lower case, the rest unchanged; a text shorter than 2 characters
// is returned unchanged.
std::string Camel(std::string_view text);

}  // namespace Match::InvariantCase
