#pragma once
// Raw byte forms of texts (their 16-bit code units, low byte first), the UTF-8 byte-order
// mark, the quoted literal form of a text as the script language reads it, path joining
// and counting occurrences.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

class StringHelper {
public:
    // Two bytes per 16-bit code unit, low byte first; no byte-order mark, no terminator.
    static std::vector<std::uint8_t> GetBytes(std::string_view str);
    // GetBytes into a kept vector: `out` is cleared and filled, keeping its storage.
    static void GetBytesInto(std::string_view str, std::vector<std::uint8_t>& out);
    // The reverse of GetBytes; an odd number of bytes is an ArgumentException.
    static std::string GetString(std::span<const std::uint8_t> bytes);
    // Whether the bytes begin with EF BB BF.
    static bool HasUtf8Bom(std::span<const std::uint8_t> data);
    // The bytes without a leading byte-order mark (unchanged when there is none).
    static std::vector<std::uint8_t> RemoveUtf8Bom(std::vector<std::uint8_t> data);
    // The text's UTF-8 bytes behind a byte-order mark.
    static std::vector<std::uint8_t> WithUtf8Bom(std::string_view text);
    // The text between double quotes, with a backslash before every backslash and double
    // quote, a tab written \t and a line feed \n; every other character as it is.
    static std::string ToLiteral(std::string_view input);
    // The parts joined as a file path: a part starting with "/" replaces what came before,
    // an empty part adds nothing, and "/" goes between two parts unless the first ends
    // with it. No parts give the empty text.
    static std::string CombinePath(std::span<const std::string> parts);
    // The parts with `separator` between each two of them; no parts give the empty text.
    static std::string Join(std::span<const std::string> parts, std::string_view separator);
    // The text cut at every `separator`, every part kept (empty ones too); a text without it
    // is one part.
    static std::vector<std::string> Split(const std::string& text, char separator);
    // How often `searched` occurs in `str`, matches searched from the left without overlap
    // ("aaaa" holds "aa" twice); an empty `searched` occurs 0 times.
    static std::int32_t CountOccurences(std::string_view str, std::string_view searched);
};

}  // namespace Framework
