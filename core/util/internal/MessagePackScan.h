#pragma once
// The checks the MessagePack reader makes before it decodes anything: the header of the
// item at a position, and the extent of a complete item. Nothing announced is trusted: a
// header that runs past the end, a length longer than the bytes left, a count of elements
// larger than the bytes left (every element takes at least one byte) and nesting deeper
// than the limit are refused with a MessagePackException. The walk keeps only one counter
// per open container, so a hostile count costs no memory.

#include <cstddef>
#include <cstdint>
#include <span>

namespace Varnok::Serialization::Internal {

enum class HeaderKind : std::uint8_t { Nil, Bool, Int, UInt, Float, String, Binary, Extension, Array, Map };

struct ItemHeader {
    HeaderKind kind = HeaderKind::Nil;
    // Bytes of the marker and of the length and type fields.
    std::size_t headerSize = 1;
    // Bytes of content after the header (numbers, text, bytes); 0 for containers.
    std::uint64_t contentSize = 0;
    // Elements of an array, entries of a map; 0 otherwise.
    std::uint64_t count = 0;
};

// The header of the item that starts at `position` (which is inside `bytes`, or at its end:
// then the data is reported as ending inside an item).
ItemHeader ReadHeader(std::span<const std::uint8_t> bytes, std::size_t position);

// Refuses a container header whose count could not fit the bytes left after it (every
// element takes at least one byte; a map entry two).
void CheckContainerCount(std::span<const std::uint8_t> bytes, std::size_t position, const ItemHeader& header);

// The position just after the complete item that starts at `position`.
std::size_t ItemEnd(std::span<const std::uint8_t> bytes, std::size_t position, int maxDepth);

}  // namespace Varnok::Serialization::Internal
