#include "apps/match/ResultJson.h"

namespace MatchApp {

nlohmann::ordered_json ResultJson(const MatchResult& result) {
    nlohmann::ordered_json actors = nlohmann::ordered_json::array();
    for (const ActorResult& actor : result.Actors) {
        actors.push_back({{"kind", actor.Kind},
                          {"nickname", actor.Nickname},
                          {"player", actor.Player ? nlohmann::ordered_json(*actor.Player) : nlohmann::ordered_json()},
                          {"kills", actor.Kills},
                          {"deaths", actor.Deaths},
                          {"escaped", actor.Escaped},
                          {"points", actor.Points}});
    }
    nlohmann::ordered_json json = {{"seed", result.Seed},
                                   {"mode", std::string(EscapeModeName(result.Mode))},
                                   {"ticks", result.Ticks},
                                   {"checksum", result.Checksum},
                                   {"actors", std::move(actors)}};
    if (result.SyncTest) {
        const SyncTestReport& report = *result.SyncTest;
        json["syncTest"] = {{"rollbackTicks", report.RollbackTicks},
                            {"mismatches", report.Outcome.Mismatches},
                            {"firstMismatchTick", report.Outcome.Mismatches > 0 ? nlohmann::ordered_json(report.Outcome.FirstMismatchTick)
                                                                        : nlohmann::ordered_json()}};
    }
    return json;
}

}  // namespace MatchApp
