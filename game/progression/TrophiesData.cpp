/*
 * Answers league and trophy questions from a threshold table and a gain curve. The public lookups
 * on the table call TableIsEmpty before Threshold indexes it, while CalculateTrophyGains needs the
 * curve alone. TestAlgo replaces the table, so it changes what later lookups return.
 */
#include "game/progression/TrophiesData.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ButtonAttribute.h"
#include "game/common/CachedResource.h"
#include "platform/engine/Debug.h"

namespace Game {

TrophiesData* TrophiesData::Instance() {
    static CachedResource<TrophiesData> _instance;
    return _instance.Get(ResourcePath, LogId);
}

TrophiesData* TrophiesData::Read(const nlohmann::json& root, ClientJsonReader& r) {
    r.CheckMembers(root, "", {"trophiesCurve", "leagueCurve", "trophiesByLeagues", "rank", "lerp", "testAglo"});
    Engine::MinMaxCurve gains = r.MinMaxCurve(root, "trophiesCurve", "");
    Engine::AnimationCurve leagues = r.Curve(root, "leagueCurve", "");
    std::vector<std::int32_t> thresholds = r.Ints(root, "trophiesByLeagues", "");
    const std::int32_t rank = r.Int(root, "rank", "");
    const float lerp = r.Number(root, "lerp", "");
    const bool testAglo = r.Flag(root, "testAglo", "");
    // All values wait in locals until this check, so a bad file leaves no partly filled asset.
    if (r.Failed()) return nullptr;
    auto* data = Engine::AssetObject::Create<TrophiesData>();
    data->trophiesCurve = std::move(gains);
    data->leagueCurve = std::move(leagues);
    data->trophiesByLeagues = std::move(thresholds);
    data->rank = rank;
    data->lerp = lerp;
    data->testAglo = testAglo;
    return data;
}

bool TrophiesData::TableIsEmpty(const char* operation) const {
    if (!trophiesByLeagues.empty()) return false;
    Framework::Log::ErrorCategory(LogId, "{0}: trophiesByLeagues is empty", operation);
    return true;
}

// Needs at least one entry: for an empty table last would be -1, and clamp is undefined when its
// lower bound exceeds its upper one. With thresholds 0, 100, 300, league 7 reads 300.
std::int32_t TrophiesData::Threshold(std::int32_t league) const {
    const std::int32_t last = static_cast<std::int32_t>(trophiesByLeagues.size()) - 1;
    return trophiesByLeagues[static_cast<std::size_t>(std::clamp(league, 0, last))];
}

std::int32_t TrophiesData::GetMinTrophiesFromLeague(std::int32_t league) const {
    if (TableIsEmpty("GetMinTrophiesFromLeague")) return 0;
    return Threshold(league);
}

std::int32_t TrophiesData::GetLeagueFromTrophies(std::int32_t trophies) const {
    if (TableIsEmpty("GetLeagueFromTrophies")) return 0;
    // Walks down from the top, so the first match is the highest league. The condition compares
    // before it decrements, so the unsigned index ends cleanly after 0. With thresholds 0, 100,
    // 300, a count of 300 gives league 1 and 301 gives league 2.
    for (std::size_t i = trophiesByLeagues.size(); i-- > 0;)
        if (trophiesByLeagues[i] < trophies) return static_cast<std::int32_t>(i);
    return 0;
}

float TrophiesData::CalculateSpecificLeagueCompletion(std::int32_t trophies, std::int32_t league) const {
    if (TableIsEmpty("CalculateSpecificLeagueCompletion")) return 0;
    const std::int32_t a = Threshold(league);
    // For the last league, Threshold clamps league + 1 back to the same entry, and the equality
    // test then prevents a division by zero. Between 100 and 300, 150 trophies give 50 / 200 =
    // 0.25.
    const std::int32_t b = Threshold(league + 1);
    if (a == b) return 0;
    const float progress = static_cast<float>(trophies - a) / static_cast<float>(b - a);
    return std::clamp(progress, 0.0f, 1.0f);
}

std::int32_t TrophiesData::CalculateTrophyGains(std::int32_t league, std::int32_t rank) const {
    const auto t = static_cast<float>(std::min(WorstRank, rank));
    // Divided as floats, because integers would give 0 for leagues 1 to 13. League 8 gives 7 / 13,
    // about 0.54.
    const float blend = static_cast<float>(league - FirstBlendedLeague) / static_cast<float>(LastBlendedLeague - FirstBlendedLeague);
    // Rounding up favours the player on both sides: 7.2 becomes 8, and -7.8 becomes -7.
    return static_cast<std::int32_t>(std::ceil(trophiesCurve.Evaluate(t, blend)));
}

void TrophiesData::TestAlgo() {
    Engine::Debug::Log(std::to_string(trophiesCurve.Evaluate(static_cast<float>(rank), lerp)));
    std::vector<std::int32_t> thresholds;
    // Guards back(), which needs a key. A curve without keys leaves the list empty, and the move
    // below then empties the table.
    if (leagueCurve.length() > 0) {
        const float end = leagueCurve.keys().back().time;
        // The value at time 1 becomes the entry of league 0. A last key at 3.5 gives three
        // entries, for times 1, 2 and 3.
        for (std::int32_t t = 1; static_cast<float>(t) <= end; ++t)
            thresholds.push_back(static_cast<std::int32_t>(std::floor(leagueCurve.Evaluate(static_cast<float>(t)))));
    }
    trophiesByLeagues = std::move(thresholds);
    // The editor's changed mark: there is no editor here.
}

void TrophiesData::OnValidate() {
    if (testAglo) TestAlgo();
}

void TrophiesData::Reflect(Framework::TypeBuilder<TrophiesData>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::ButtonAttribute;
    t.Name("Game", "TrophiesData")
        .Field("trophiesByLeagues", &TrophiesData::trophiesByLeagues)
        .Field("rank", &TrophiesData::rank)
        .Field("lerp", &TrophiesData::lerp)
        .Field("testAglo", &TrophiesData::testAglo)
        .Attribute(Annotation<ButtonAttribute>("TestAlgo", false));
}

}  // namespace Game
