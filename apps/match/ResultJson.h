#pragma once
// ResultJson: the result of a match as one JSON object, for --json:
//   {"seed": 1, "mode": "timed", "ticks": 12601, "checksum": 1234567890123456789,
//    "actors": [{"kind": "inmate", "nickname": "BigRat", "player": null, "kills": 2,
//                "deaths": 0, "escaped": true, "points": 0}, ...]}
// "player" is the human's player slot, null for a bot or a wave cop; the checksum is the
// final frame's 64-bit checksum as an unsigned number. After a sync test the object also
// holds "syncTest": {"rollbackTicks", "mismatches", "firstMismatchTick" (null without one)}.

#include <string>

#include <nlohmann/json.hpp>

#include "apps/match/MatchResult.h"

namespace MatchApp {

nlohmann::ordered_json ResultJson(const MatchResult& result);

}  // namespace MatchApp
