/*
 * Collects the checksums of verified ticks and turns the record into JSON.
 */
#include "apps/client/MatchRecord.h"

namespace ClientApp {

void MatchRecord::Verified(std::int32_t tick, std::uint64_t checksum) {
    if (tick % 60 == 0) checksums[tick] = checksum;
    // An older tick arriving late does not move the last one back: after 119, tick 60 still enters
    // the map but `last` stays at 119.
    if (tick >= lastTick) {
        lastTick = tick;
        lastChecksum = checksum;
    }
}

nlohmann::json MatchRecord::ToJson() const {
    nlohmann::json sums = nlohmann::json::object();
    // Checksums are written as strings because many JSON readers hold numbers as doubles, which
    // are exact only up to 2^53.
    for (const auto& [tick, checksum] : checksums) sums[std::to_string(tick)] = std::to_string(checksum);
    return {{"info", info},
            {"rank", rank},
            {"trophiesBefore", trophiesBefore},
            {"trophiesAfter", trophiesAfter},
            {"coins", coins},
            {"tokenSmall", tokenSmall},
            {"tokenBig", tokenBig},
            {"games", games},
            {"validatedTutos", validatedTutos},
            {"banners", banners},
            {"sounds", sounds},
            {"menus", menus},
            {"checksums", sums},
            {"last", {{"tick", lastTick}, {"checksum", std::to_string(lastChecksum)}}}};
}

}  // namespace ClientApp
