/*
 * Builds a channel message by appending to the caller's buffer: the name with its variable-length
 * prefix, then a fixed four-byte payload length, then the payload. Bytes already in the buffer
 * stay in front, so messages can be written one after another.
 */
#include "framework/diagnostics/remote/internal/WireFormat.h"

#include <algorithm>

#include "platform/base/Encoding.h"

namespace Framework::Diagnostics::Remote::Internal {

namespace {

void AppendWireLengthPrefix(std::vector<std::uint8_t>& out, std::uint32_t value) {
    while (value >= 0x80) {
        // The cast keeps the low eight bits and the OR marks that more follow: 300 goes out as
        // 0xAC, then 0x02.
        out.push_back(static_cast<std::uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(value));
}

void AppendWireName(std::vector<std::uint8_t>& out, std::string_view name) {
    // ASCII names, the usual ones, go out as they are; others through the encoder, which
    // replaces what is not UTF-8.
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        AppendWireLengthPrefix(out, static_cast<std::uint32_t>(name.size()));
        out.insert(out.end(), name.begin(), name.end());
        return;
    }
    const std::vector<std::uint8_t> bytes = Base::Encoding::UTF8.GetBytes(name);
    // Counts the encoded bytes, since replacing invalid input can change the length.
    AppendWireLengthPrefix(out, static_cast<std::uint32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

void AppendMessage(std::vector<std::uint8_t>& out, std::string_view name, std::span<const std::uint8_t> payload) {
    AppendWireName(out, name);
    const auto length = static_cast<std::uint32_t>(payload.size());
    // Shifting fixes the byte order on any machine: 258 becomes 02 01 00 00.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(length >> shift));
    out.insert(out.end(), payload.begin(), payload.end());
}

}  // namespace Framework::Diagnostics::Remote::Internal
