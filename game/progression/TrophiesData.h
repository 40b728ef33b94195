#pragma once
// The trophy rules: the league thresholds and the trophies a match gains or loses. A data
// asset loaded once from the engine's resource "TrophiesData" (data/client/TrophiesData.json).
//
// trophiesByLeagues[L] is the trophy count above which league L begins (entry 0 is the lowest
// league); a count exactly on a threshold still belongs to the league below. An empty table
// is a data fault: the league is then 0, its threshold 0 and its progress 0, with one error
// logged per call. Main thread only.

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/ClientJsonReader.h"
#include "platform/engine/AnimationCurve.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/MinMaxCurve.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

class TrophiesData final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "TrophiesData";
    static constexpr const char* LogId = "TrophiesData";
    // The ranks beyond this one gain what it gains.
    static constexpr std::int32_t WorstRank = 16;
    // The leagues over which the gain curve blends from its lower to its upper bound.
    static constexpr std::int32_t FirstBlendedLeague = 1;
    static constexpr std::int32_t LastBlendedLeague = 14;

    // Trophies gained (negative for a loss) against the final rank, blended by the league.
    Engine::MinMaxCurve trophiesCurve;
    // Threshold against the league number; read only by the editor tool.
    Engine::AnimationCurve leagueCurve;
    std::vector<std::int32_t> trophiesByLeagues;
    // Inputs and switch of the editor tool.
    std::int32_t rank = 0;
    float lerp = 0;
    bool testAglo = false;

    // The asset under "TrophiesData", loaded on first use; null, logged, without it.
    static TrophiesData* Instance();
    // Reads the asset of a client data file (ClientData's reader of "TrophiesData").
    static TrophiesData* Read(const nlohmann::json& root, ClientJsonReader& reader);

    // The threshold of the league: the table's entry min(league, count - 1) (a negative
    // league reads entry 0).
    std::int32_t GetMinTrophiesFromLeague(std::int32_t league) const;
    // The highest league whose threshold is below the trophies; 0 when none is.
    std::int32_t GetLeagueFromTrophies(std::int32_t trophies) const;
    // Progress through the league, 0 to 1: (trophies - a) / (b - a) clamped, where a and b are
    // the thresholds of the league and of the next; 0 when they are equal (the last league).
    float CalculateSpecificLeagueCompletion(std::int32_t trophies, std::int32_t league) const;
    // The smallest integer not below the gain curve at rank min(16, rank), blended by
    // (league - 1) / 13 (the curve clamps the blend: leagues 0 and 1 take the lower bound,
    // 14 and above the upper one).
    std::int32_t CalculateTrophyGains(std::int32_t league, std::int32_t rank) const;

    // The editor tool: logs the gain at (rank, lerp), then makes the thresholds anew from
    // leagueCurve: for t = 1, 2, ... up to the time of its last key, the largest integer not
    // above leagueCurve(t); then marks the asset changed for the editor.
    void TestAlgo();
    // The editor's step after an edit: runs the tool while testAglo is set.
    void OnValidate();

    // The editor's view: testAglo as the button of TestAlgo.
    static void Reflect(Framework::TypeBuilder<TrophiesData>& t);

private:
    // True, with the error logged, when the table is empty.
    bool TableIsEmpty(const char* operation) const;
    std::int32_t Threshold(std::int32_t league) const;
};

}  // namespace Game
