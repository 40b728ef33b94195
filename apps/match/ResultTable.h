#pragma once
// ResultTable: the readable end of a match: a heading line with the match's settings and how
// it ended, a table with one row per actor, the final frame checksum and, after a sync test,
// its finding:
//   Match: seed 1, timed mode, 16 players (0 humans), 12601 ticks (210.0 s), game over
//     #  kind    nickname      player  kills  deaths  escaped  points
//     1  inmate  BigRat             -      2       0  yes           0
//   Checksum: 1234567890123456789
//   Sync test: rolled back 7 ticks after every tick, 0 mismatches

#include <string>

#include "apps/match/MatchResult.h"

namespace MatchApp {

std::string ResultTable(const MatchResult& result);

}  // namespace MatchApp
