/*
 * Writes the switches as one fixed sequence of bytes and reads back only that sequence. Both
 * directions share Prefix, which holds everything ahead of the values, so the reader needs no
 * parser: it compares the prefix, then checks the value bytes and the end byte. MemberNames and
 * Members are parallel lists; the first goes into the prefix, the second moves the values.
 */
#include "game/common/internal/CheatsRecord.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Game::Internal {

namespace {

// Part of the compared prefix: a client built with another text here refuses the record.
constexpr std::string_view LibraryName = "Cellblock.Simulation, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view ClassName = "Match.Cheats";
// Entry i names the switch at entry i of Members. A new switch needs an entry in both lists and a
// new count in both array types.
constexpr std::array<std::string_view, 9> MemberNames{"useFastTimers", "bypassSpawnInmates", "bypassSpawnCops",
                                                      "bypassSpawnPickups", "godMod", "noDamagesOnAI",
                                                      "noReload", "noAmmoBurn", "goldEscape"};
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t ObjectId = 1;
constexpr std::uint8_t SerializedStreamHeader = 0x00;
constexpr std::uint8_t ClassWithMembersAndTypes = 0x05;
constexpr std::uint8_t MessageEnd = 0x0B;
constexpr std::uint8_t BinaryLibrary = 0x0C;
constexpr std::uint8_t BinaryTypePrimitive = 0;
constexpr std::uint8_t PrimitiveBoolean = 1;

void Int32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    // The lowest byte goes first: 1 gives 01 00 00 00 and -1 gives FF FF FF FF.
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(u >> shift));
}

void Text(std::vector<std::uint8_t>& out, std::string_view text) {
    std::size_t length = text.size();
    // Seven bits per byte, lowest first, with the top bit set while more follow: length 12 gives
    // 0C, length 200 gives C8 01. Testing at the end makes an empty text still write one zero
    // byte.
    do {
        std::uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out.push_back(group);
    } while (length != 0);
    out.insert(out.end(), text.begin(), text.end());
}

// The members in declared order, beside their names.
constexpr std::array<bool Match::Cheats::*, 9> Members{
    &Match::Cheats::useFastTimers, &Match::Cheats::bypassSpawnInmates, &Match::Cheats::bypassSpawnCops,
    &Match::Cheats::bypassSpawnPickups, &Match::Cheats::godMod, &Match::Cheats::noDamagesOnAI,
    &Match::Cheats::noReload, &Match::Cheats::noAmmoBurn, &Match::Cheats::goldEscape};

// Everything before the nine value bytes; the same for every record.
const std::vector<std::uint8_t>& Prefix() {
    static const std::vector<std::uint8_t> prefix = [] {
        std::vector<std::uint8_t> out;
        out.push_back(SerializedStreamHeader);
        Int32(out, ObjectId);  // root id
        Int32(out, -1);        // header id
        Int32(out, 1);         // major version
        Int32(out, 0);         // minor version
        out.push_back(BinaryLibrary);
        Int32(out, LibraryId);
        Text(out, LibraryName);
        out.push_back(ClassWithMembersAndTypes);
        Int32(out, ObjectId);
        Text(out, ClassName);
        Int32(out, static_cast<std::int32_t>(MemberNames.size()));
        for (std::string_view name : MemberNames) Text(out, name);
        out.insert(out.end(), MemberNames.size(), BinaryTypePrimitive);
        out.insert(out.end(), MemberNames.size(), PrimitiveBoolean);
        Int32(out, LibraryId);
        return out;
    }();
    return prefix;
}

}  // namespace

std::vector<std::uint8_t> WriteCheatsRecord(const Match::Cheats& cheats) {
    // A copy, since the shared prefix must stay unchanged for later calls.
    std::vector<std::uint8_t> out = Prefix();
    for (bool Match::Cheats::*member : Members) out.push_back(cheats.*member ? 1 : 0);
    out.push_back(MessageEnd);
    return out;
}

std::optional<Match::Cheats> ReadCheatsRecord(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t>& prefix = Prefix();
    // The exact size comes first: std::equal takes its length from the prefix alone, and back and
    // subspan need the bytes to be there. It also refuses trailing data.
    if (bytes.size() != prefix.size() + MemberNames.size() + 1) return std::nullopt;
    if (!std::equal(prefix.begin(), prefix.end(), bytes.begin())) return std::nullopt;
    if (bytes.back() != MessageEnd) return std::nullopt;
    const std::span<const std::uint8_t> values = bytes.subspan(prefix.size(), MemberNames.size());
    // The conversion below would take 2 to 255 as true; refusing them keeps one byte form per set
    // of switches.
    if (std::any_of(values.begin(), values.end(), [](std::uint8_t v) { return v > 1; })) return std::nullopt;
    Match::Cheats cheats;
    for (std::size_t i = 0; i < Members.size(); ++i) cheats.*Members[i] = values[i] != 0;
    return cheats;
}

}  // namespace Game::Internal
