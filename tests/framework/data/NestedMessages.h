#pragma once
// Builds deeply nested Protocol Buffers input for the readers' depth tests, in time linear in
// its size (inputs of 100,000 levels are made, not stored).

#include <algorithm>
#include <cstdint>
#include <vector>

namespace DataTests {

using Bytes = std::vector<std::uint8_t>;

// `levels` length-delimited fields, each holding the next, around `inner`; their headers
// cycle through `headers` from the outermost in.
inline Bytes Nest(const std::vector<Bytes>& headers, int levels, const Bytes& inner = {}) {
    Bytes reversed(inner.rbegin(), inner.rend());
    for (int level = levels - 1; level >= 0; --level) {
        std::uint64_t length = reversed.size();
        Bytes varint;
        do {
            varint.push_back(static_cast<std::uint8_t>((length & 0x7F) | (length > 0x7F ? 0x80 : 0)));
            length >>= 7;
        } while (length != 0);
        reversed.insert(reversed.end(), varint.rbegin(), varint.rend());
        const Bytes& header = headers[static_cast<std::size_t>(level) % headers.size()];
        reversed.insert(reversed.end(), header.rbegin(), header.rend());
    }
    std::reverse(reversed.begin(), reversed.end());
    return reversed;
}

// `levels` groups of field 50, each holding the next, around a varint field 1.
inline Bytes NestedGroups(int levels) {
    Bytes bytes;
    for (int i = 0; i < levels; ++i) bytes.insert(bytes.end(), {0x93, 0x03});
    bytes.insert(bytes.end(), {0x08, 0x01});
    for (int i = 0; i < levels; ++i) bytes.insert(bytes.end(), {0x94, 0x03});
    return bytes;
}

inline Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace DataTests
