/*
 * Converts texts to and from raw bytes, and builds or takes apart strings for literals, paths and
 * lists. The functions keep no state and can be called in any order; the one link between them is
 * that RemoveUtf8Bom relies on HasUtf8Bom. GetBytes and GetString work in 16-bit units, while the
 * byte-order-mark functions handle UTF-8 bytes and copy them without recoding.
 */
#include "core/util/StringHelper.h"

#include <algorithm>

#include "platform/base/Encoding.h"
#include "platform/base/Utf16.h"
#include "platform/base/Exception.h"

namespace Framework {

std::vector<std::uint8_t> StringHelper::GetBytes(std::string_view str) { return Base::Encoding::Unicode.GetBytes(str); }

void StringHelper::GetBytesInto(std::string_view str, std::vector<std::uint8_t>& out) {
    // AppendLe adds behind what is already there, so a reused vector has to be emptied first.
    out.clear();
    Base::Utf16::AppendLe(str, out);
}

std::string StringHelper::GetString(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0)
        throw Base::ArgumentException("The byte count must be even: two bytes per character.", "bytes");
    return Base::Encoding::Unicode.GetString(bytes);
}

bool StringHelper::HasUtf8Bom(std::span<const std::uint8_t> data) {
    // The size test comes first so that a shorter input is not indexed; a mark with no text behind
    // it still counts.
    return data.size() > 2 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF;
}

std::vector<std::uint8_t> StringHelper::RemoveUtf8Bom(std::vector<std::uint8_t> data) {
    if (HasUtf8Bom(data)) data.erase(data.begin(), data.begin() + 3);
    return data;
}

std::vector<std::uint8_t> StringHelper::WithUtf8Bom(std::string_view text) {
    std::vector<std::uint8_t> bytes(3 + text.size());
    bytes[0] = 0xEF;
    bytes[1] = 0xBB;
    bytes[2] = 0xBF;
    std::copy(text.begin(), text.end(), bytes.begin() + 3);
    return bytes;
}

std::string StringHelper::ToLiteral(std::string_view input) {
    std::string out;
    out.reserve(input.size() + 2);
    out += '"';
    for (const char c : input) {
        switch (c) {
            case '\\':
            case '"':
                out += '\\';
                out += c;
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            default:
                out += c;
        }
    }
    out += '"';
    return out;
}

// For "a,,b" and ',' the pieces are "a", "" and "b". A separator at the very end leaves `start`
// equal to the size, where substr still gives an empty last part.
std::vector<std::string> StringHelper::Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::string StringHelper::Join(std::span<const std::string> parts, std::string_view separator) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += separator;
        text += parts[i];
    }
    return text;
}

std::string StringHelper::CombinePath(std::span<const std::string> parts) {
    if (parts.empty()) return {};
    std::string path = parts.front();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        if (part.empty()) continue;
        // The parts "a", "/b", "c" give "/b/c". An empty path takes the part as it is, so an empty
        // first part does not produce a leading "/".
        if (part.front() == '/' || path.empty()) {
            path = part;
        } else {
            if (path.back() != '/') path += '/';
            path += part;
        }
    }
    return path;
}

std::int32_t StringHelper::CountOccurences(std::string_view str, std::string_view searched) {
    // An empty `searched` would match at the same position again and again, and the loop would not
    // end.
    if (searched.empty()) return 0;
    std::int32_t count = 0;
    for (std::size_t at = str.find(searched); at != std::string_view::npos; at = str.find(searched, at + searched.size()))
        ++count;
    return count;
}

}  // namespace Framework
