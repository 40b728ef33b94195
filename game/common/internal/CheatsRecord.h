#pragma once
// The byte form of the simulation's developer switches in the room property "Options": one
// boxed record of the binary object format [MS-NRBF], exactly
//
//   serialization header   0x00, root id 1, header id -1, version 1.0 (int32s, little end)
//   library                0x0C, library id 2, library name
//   class with members     0x05, object id 1, class name, member count 9, the nine member
//   and types                names in declared order, nine member kinds 0 (primitive),
//                            nine primitive types 1 (Boolean), library id 2
//   values                 nine bytes, 0 or 1
//   message end            0x0B
//
// with names as length-prefixed UTF-8 (a 7-bit-group length). Only clients of the same build
// exchange it, so the library and class names are this program's own. The reader accepts
// exactly that shape and nothing else (no general object reader): other bytes, truncated
// ones, other names or counts, a value other than 0 or 1, or anything after the message end
// are refused.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "sim/state/RuntimeConfig.h"

namespace Game::Internal {

std::vector<std::uint8_t> WriteCheatsRecord(const Match::Cheats& cheats);
std::optional<Match::Cheats> ReadCheatsRecord(std::span<const std::uint8_t> bytes);

}  // namespace Game::Internal
