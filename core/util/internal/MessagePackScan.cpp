#include "core/util/internal/MessagePackScan.h"

#include <string>
#include <vector>

#include "core/util/MessagePackException.h"

namespace Varnok::Serialization::Internal {

namespace {

[[noreturn]] void ThrowTruncated(std::size_t start) {
    throw MessagePackException("The MessagePack data ends inside the item at byte " + std::to_string(start) + ".");
}

std::string HexByte(std::uint8_t b) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[b >> 4] + digits[b & 0x0F];
}

// A big-endian unsigned number of `width` bytes at `at`, when the bytes are there.
std::uint64_t ReadBigEndian(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t width, std::size_t start) {
    if (at > bytes.size() || bytes.size() - at < width) ThrowTruncated(start);
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < width; ++i) value = value << 8 | bytes[at + i];
    return value;
}

ItemHeader Fixed(HeaderKind kind, std::uint64_t contentSize) { return ItemHeader{kind, 1, contentSize, 0}; }

// A string, byte string or container whose length field of `width` bytes follows the marker.
ItemHeader Sized(std::span<const std::uint8_t> bytes, std::size_t position, HeaderKind kind, std::size_t width) {
    const std::uint64_t n = ReadBigEndian(bytes, position + 1, width, position);
    ItemHeader h{kind, 1 + width, 0, 0};
    if (kind == HeaderKind::Array || kind == HeaderKind::Map)
        h.count = n;
    else
        h.contentSize = n;
    return h;
}

// An extension with a length field of `width` bytes (0: a fixed length), then a type byte.
ItemHeader Ext(std::span<const std::uint8_t> bytes, std::size_t position, std::size_t width, std::uint64_t fixedLength) {
    const std::uint64_t n = width == 0 ? fixedLength : ReadBigEndian(bytes, position + 1, width, position);
    return ItemHeader{HeaderKind::Extension, 1 + width + 1, n, 0};
}

}  // namespace

ItemHeader ReadHeader(std::span<const std::uint8_t> bytes, std::size_t position) {
    if (position >= bytes.size()) ThrowTruncated(position);
    const std::uint8_t b = bytes[position];
    if (b <= 0x7F) return Fixed(HeaderKind::Int, 0);
    if (b >= 0xE0) return Fixed(HeaderKind::Int, 0);
    if (b <= 0x8F) return ItemHeader{HeaderKind::Map, 1, 0, static_cast<std::uint64_t>(b & 0x0F)};
    if (b <= 0x9F) return ItemHeader{HeaderKind::Array, 1, 0, static_cast<std::uint64_t>(b & 0x0F)};
    if (b <= 0xBF) return ItemHeader{HeaderKind::String, 1, static_cast<std::uint64_t>(b & 0x1F), 0};
    switch (b) {
        case 0xC0: return Fixed(HeaderKind::Nil, 0);
        case 0xC2:
        case 0xC3: return Fixed(HeaderKind::Bool, 0);
        case 0xC4: return Sized(bytes, position, HeaderKind::Binary, 1);
        case 0xC5: return Sized(bytes, position, HeaderKind::Binary, 2);
        case 0xC6: return Sized(bytes, position, HeaderKind::Binary, 4);
        case 0xC7: return Ext(bytes, position, 1, 0);
        case 0xC8: return Ext(bytes, position, 2, 0);
        case 0xC9: return Ext(bytes, position, 4, 0);
        case 0xCA: return Fixed(HeaderKind::Float, 4);
        case 0xCB: return Fixed(HeaderKind::Float, 8);
        case 0xCC: return Fixed(HeaderKind::Int, 1);
        case 0xCD: return Fixed(HeaderKind::Int, 2);
        case 0xCE: return Fixed(HeaderKind::Int, 4);
        case 0xCF: {
            // Values above the signed range are the only unsigned ones.
            const std::uint64_t v = ReadBigEndian(bytes, position + 1, 8, position);
            return Fixed(v >> 63 ? HeaderKind::UInt : HeaderKind::Int, 8);
        }
        case 0xD0: return Fixed(HeaderKind::Int, 1);
        case 0xD1: return Fixed(HeaderKind::Int, 2);
        case 0xD2: return Fixed(HeaderKind::Int, 4);
        case 0xD3: return Fixed(HeaderKind::Int, 8);
        case 0xD4: return Ext(bytes, position, 0, 1);
        case 0xD5: return Ext(bytes, position, 0, 2);
        case 0xD6: return Ext(bytes, position, 0, 4);
        case 0xD7: return Ext(bytes, position, 0, 8);
        case 0xD8: return Ext(bytes, position, 0, 16);
        case 0xD9: return Sized(bytes, position, HeaderKind::String, 1);
        case 0xDA: return Sized(bytes, position, HeaderKind::String, 2);
        case 0xDB: return Sized(bytes, position, HeaderKind::String, 4);
        case 0xDC: return Sized(bytes, position, HeaderKind::Array, 2);
        case 0xDD: return Sized(bytes, position, HeaderKind::Array, 4);
        case 0xDE: return Sized(bytes, position, HeaderKind::Map, 2);
        case 0xDF: return Sized(bytes, position, HeaderKind::Map, 4);
        default: break;  // 0xC1 is never used
    }
    throw MessagePackException("Byte " + std::to_string(position) + " (" + HexByte(b) +
                               ") does not begin a MessagePack item.");
}

void CheckContainerCount(std::span<const std::uint8_t> bytes, std::size_t position, const ItemHeader& header) {
    const std::size_t left = bytes.size() - position - header.headerSize;
    const bool isMap = header.kind == HeaderKind::Map;
    if (header.count > left / (isMap ? 2 : 1))
        throw MessagePackException("The MessagePack " + std::string(isMap ? "map" : "array") + " at byte " +
                                   std::to_string(position) + " announces " + std::to_string(header.count) +
                                   (isMap ? " entries" : " elements") + " but only " + std::to_string(left) +
                                   " bytes are left.");
}

std::size_t ItemEnd(std::span<const std::uint8_t> bytes, std::size_t position, int maxDepth) {
    const std::size_t start = position;
    // Items still to read in each open container, outermost first.
    std::vector<std::uint64_t> open;
    while (true) {
        const ItemHeader h = ReadHeader(bytes, position);
        if (h.kind == HeaderKind::Array || h.kind == HeaderKind::Map) {
            if (static_cast<int>(open.size()) >= maxDepth)
                throw MessagePackException("The MessagePack item at byte " + std::to_string(start) +
                                           " is nested deeper than " + std::to_string(maxDepth) + " levels.");
            CheckContainerCount(bytes, position, h);
            position += h.headerSize;
            if (h.count > 0) {
                open.push_back(h.kind == HeaderKind::Map ? h.count * 2 : h.count);
                continue;
            }
        } else {
            const std::size_t left = bytes.size() - position;
            if (h.headerSize > left || h.contentSize > left - h.headerSize) ThrowTruncated(start);
            position += h.headerSize + static_cast<std::size_t>(h.contentSize);
        }
        // One item is complete: close every container it completes.
        while (!open.empty() && --open.back() == 0) open.pop_back();
        if (open.empty()) return position;
    }
}

}  // namespace Varnok::Serialization::Internal
