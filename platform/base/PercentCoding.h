#pragma once
// Percent escapes of addresses ("%20" for a space).

#include <string>
#include <string_view>

namespace Base::PercentCoding {

// The value of a hexadecimal digit (either case); -1 for any other character.
int HexValue(char c);

// Every "%" followed by two hexadecimal digits becomes that byte; anything else stays as it
// is ("%zz" and a "%" near the end included).
std::string Decode(std::string_view text);

// Every byte of the UTF-8 text but the unreserved characters (letters, digits, "-", ".",
// "_", "~") becomes "%" and two upper-case hexadecimal digits, as a query value needs.
std::string Encode(std::string_view text);

// The form encoding: as Encode, but a space becomes "+" and the hexadecimal digits are lower
// case ("a+b%2fc").
std::string EncodeForm(std::string_view text);

}  // namespace Base::PercentCoding
