#pragma once
// ResultJson: the result of a match as one JSON object, for --json:
//   {"seed": 1, "mode": "timed", "players": 16, "humans": 1, "ticks": 12601, "end": "gameOver",
//    "checksum": "1234567890123456789",
//    "actors": [{"kind": "inmate", "nickname": "BigRat", "player": null, "kills": 2,
//                "deaths": 0, "escaped": true, "points": 0}, ...]}
// "end" says how the run ended: "gameOver", "timeRanOut", "tickLimit" or "syncTestMismatch".
// "player" is the human's player slot, null for a bot or a wave cop; the checksum is the
// final frame's 64-bit checksum as a decimal string (beyond 2^53, a number would be rounded
// by many readers). After a sync test the object also holds "syncTest": {"rollbackTicks",
// "mismatches", "firstMismatchTick" (null without one)}.

#include <string>

#include <nlohmann/json.hpp>

#include "apps/match/MatchResult.h"

namespace MatchApp {

nlohmann::ordered_json ResultJson(const MatchResult& result);

}  // namespace MatchApp
