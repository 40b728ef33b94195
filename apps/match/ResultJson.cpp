/*
 * Converts a finished match into an ordered JSON object whose keys keep the order in which they
 * are added here. Each actor becomes an object in an array built first and then moved into the
 * result. An absent player or first mismatch is written as null, while the keys for a stop signal
 * and a sync test are left out altogether when they do not apply.
 */
#include "apps/match/ResultJson.h"

#include <string>
#include <string_view>

#include "platform/base/StopRequest.h"

namespace MatchApp {
namespace {

// These strings are part of the output format, so renaming one changes what readers of the JSON
// must match. The return after the switch serves only a value outside the enumerators.
std::string_view EndName(MatchEnd end) {
    switch (end) {
        case MatchEnd::GameOver:
            return "gameOver";
        case MatchEnd::TimeRanOut:
            return "timeRanOut";
        case MatchEnd::TickLimit:
            return "tickLimit";
        case MatchEnd::SyncTestMismatch:
            return "syncTestMismatch";
        case MatchEnd::Stopped:
            return "stopped";
    }
    return "";
}

}  // namespace

nlohmann::ordered_json ResultJson(const MatchResult& result) {
    // Created as an array explicitly, so that a match without actors gives [] rather than null.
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
                                   {"players", result.Players},
                                   {"humans", result.Humans},
                                   {"ticks", result.Ticks},
                                   {"end", std::string(EndName(result.End))},
                                   // A decimal string: the value is beyond what many JSON
                                   // readers hold exactly in a number (2^53).
                                   {"checksum", std::to_string(result.Checksum)},
                                   {"actors", std::move(actors)}};
    // Added after the actors, and only for a stopped run, so readers must treat the key as
    // optional.
    if (result.End == MatchEnd::Stopped) json["stoppedBy"] = Base::StopRequest::SignalName(result.StopSignal);
    if (result.SyncTest) {
        const SyncTestReport& report = *result.SyncTest;
        // The tick is null at 0 mismatches, so the field's number is never mistaken for a real
        // finding.
        json["syncTest"] = {{"rollbackTicks", report.RollbackTicks},
                            {"mismatches", report.Outcome.Mismatches},
                            {"firstMismatchTick", report.Outcome.Mismatches > 0 ? nlohmann::ordered_json(report.Outcome.FirstMismatchTick)
                                                                        : nlohmann::ordered_json()}};
    }
    return json;
}

}  // namespace MatchApp
