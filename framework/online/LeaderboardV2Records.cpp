/*
 * Looks a score up in the answer's rank map; a missing map and a missing score both give -1.
 */
#include "framework/online/LeaderboardV2Records.h"

namespace Framework::Online {

std::int64_t GetRanksByScoresAnswer::GetRankOfScore(std::int64_t score) const {
    if (!Ranks) return -1;
    const auto found = Ranks->find(score);
    return found == Ranks->end() ? -1 : found->second;
}

}  // namespace Framework::Online
