#include "platform/backend/internal/BodyDecoder.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Backend::Internal {

namespace {

// What one MessagePack header announces.
struct Header {
    std::size_t size = 1;        // header bytes, with any payload that follows inline
    std::uint64_t children = 0;  // items inside, for a container
    bool container = false;
};

std::optional<std::uint64_t> BigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    if (at + width > bytes.size()) return std::nullopt;
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// A scalar of `payload` bytes after a `lengthWidth`-byte length (and `extra` fixed bytes).
std::optional<Header> Sized(std::string_view bytes, std::size_t at, std::size_t lengthWidth, std::size_t extra = 0) {
    const std::optional<std::uint64_t> length = BigEndian(bytes, at + 1, lengthWidth);
    if (!length) return std::nullopt;
    return Header{1 + lengthWidth + extra + static_cast<std::size_t>(*length), 0, false};
}

std::optional<Header> Container(std::string_view bytes, std::size_t at, std::size_t countWidth, bool map) {
    const std::optional<std::uint64_t> count = BigEndian(bytes, at + 1, countWidth);
    if (!count) return std::nullopt;
    return Header{1 + countWidth, map ? 2 * *count : *count, true};
}

// The header at `at`; nothing when the bytes end inside it or it is not MessagePack.
std::optional<Header> HeaderAt(std::string_view bytes, std::size_t at) {
    if (at >= bytes.size()) return std::nullopt;
    const std::uint8_t b = static_cast<std::uint8_t>(bytes[at]);
    if (b <= 0x7f || b >= 0xe0) return Header{};                    // fixint
    if (b <= 0x8f) return Header{1, 2u * (b & 0x0fu), true};         // fixmap
    if (b <= 0x9f) return Header{1, b & 0x0fu, true};                // fixarray
    if (b <= 0xbf) return Header{1u + (b & 0x1fu), 0, false};        // fixstr
    switch (b) {
        case 0xc0: case 0xc2: case 0xc3: return Header{};            // nil, false, true
        case 0xc4: case 0xd9: return Sized(bytes, at, 1);            // bin 8, str 8
        case 0xc5: case 0xda: return Sized(bytes, at, 2);
        case 0xc6: case 0xdb: return Sized(bytes, at, 4);
        case 0xc7: return Sized(bytes, at, 1, 1);                    // ext 8, 16, 32
        case 0xc8: return Sized(bytes, at, 2, 1);
        case 0xc9: return Sized(bytes, at, 4, 1);
        case 0xca: case 0xce: case 0xd2: return Header{5, 0, false};  // 32-bit numbers
        case 0xcb: case 0xcf: case 0xd3: return Header{9, 0, false};  // 64-bit numbers
        case 0xcc: case 0xd0: return Header{2, 0, false};
        case 0xcd: case 0xd1: return Header{3, 0, false};
        case 0xd4: return Header{3, 0, false};                       // fixext 1, 2, 4, 8, 16
        case 0xd5: return Header{4, 0, false};
        case 0xd6: return Header{6, 0, false};
        case 0xd7: return Header{10, 0, false};
        case 0xd8: return Header{18, 0, false};
        case 0xdc: return Container(bytes, at, 2, false);
        case 0xdd: return Container(bytes, at, 4, false);
        case 0xde: return Container(bytes, at, 2, true);
        case 0xdf: return Container(bytes, at, 4, true);
        default: return std::nullopt;                                // 0xc1 is never used
    }
}

}  // namespace

bool MessagePackDeeperThan(std::string_view bytes, int maxDepth) {
    // Items still to come in each open container, outermost first.
    std::vector<std::uint64_t> open;
    std::size_t at = 0;
    while (true) {
        const std::optional<Header> header = HeaderAt(bytes, at);
        if (!header) return false;
        at += header->size;
        if (header->container && open.size() + 1 > static_cast<std::size_t>(maxDepth)) return true;
        if (header->container && header->children > 0) {
            open.push_back(header->children);
            continue;
        }
        // One item is complete; so is every container it completes.
        while (!open.empty() && --open.back() == 0) open.pop_back();
        if (open.empty()) return false;
    }
}

bool JsonTextDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

DecodedBody DecodeBody(const std::string& body, int maxDepth) {
    // A callback on the JSON parser would bound the depth too, but the parser that takes one
    // walks the enclosing container after every element: a long flat body would cost its
    // length squared. The text is counted first instead, in one pass.
    const bool deepText = JsonTextDeeperThan(body, maxDepth);
    if (!deepText) {
        nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
        if (!json.is_discarded()) return {BodyVerdict::Decoded, std::move(json)};
    }
    if (MessagePackDeeperThan(body, maxDepth)) return {BodyVerdict::TooDeep, nullptr};
    nlohmann::json json = nlohmann::json::from_msgpack(body, true, false);
    if (!json.is_discarded()) return {BodyVerdict::Decoded, std::move(json)};
    // JSON text too deep to parse is no MessagePack either (it starts with a lone integer).
    return {deepText ? BodyVerdict::TooDeep : BodyVerdict::Undecodable, nullptr};
}

}  // namespace Backend::Internal
