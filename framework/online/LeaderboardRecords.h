#pragma once
// The leaderboard service's MessagePack records: each is a map with string keys in the order
// of its fields. Texts and byte arrays without a value go out as nil; the score mode goes out
// by name ("LATEST").

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Registration.h"
#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

enum class LeaderboardScoreMode : std::int32_t { LATEST = 0 };

// A score to post; UserId is filled in from the connection when absent.
struct ScoreUpdate {
    LeaderboardScoreMode Mode = LeaderboardScoreMode::LATEST;
    std::string LeaderboardName;
    std::optional<std::string> UserId;
    std::int64_t Score = 0;
    bool Cheater = false;
    std::optional<std::vector<std::uint8_t>> Metadata;
    std::optional<std::string> Group;
    std::optional<std::string> ApplicationId;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("mode", &ScoreUpdate::Mode), Key("leaderboardName", &ScoreUpdate::LeaderboardName),
                                 Key("pid", &ScoreUpdate::UserId), Key("score", &ScoreUpdate::Score),
                                 Key("cheater", &ScoreUpdate::Cheater), Key("metadata", &ScoreUpdate::Metadata),
                                 Key("group", &ScoreUpdate::Group), Key("appId", &ScoreUpdate::ApplicationId));
    }
};

// One row of a leaderboard.
struct LeaderboardScore {
    std::string UserId;
    std::int64_t Score = 0;
    std::int64_t Rank = 0;
    bool Cheater = false;
    std::optional<std::vector<std::uint8_t>> Metadata;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("pid", &LeaderboardScore::UserId), Key("score", &LeaderboardScore::Score),
                                 Key("rank", &LeaderboardScore::Rank), Key("cheater", &LeaderboardScore::Cheater),
                                 Key("metadata", &LeaderboardScore::Metadata));
    }
};

struct LeaderboardScorePack {
    std::string Name;
    std::optional<std::vector<LeaderboardScore>> Scores;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("name", &LeaderboardScorePack::Name), Key("scores", &LeaderboardScorePack::Scores));
    }
};

// A page of a leaderboard: Count rows from Offset, below Score, best first unless Ascending.
struct LeaderboardQuery {
    static constexpr std::int64_t MaxScore = 999999999;

    std::string Name;
    std::int32_t Count = 50;
    std::int32_t Offset = 0;
    std::int64_t Score = MaxScore;
    bool Ascending = false;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("name", &LeaderboardQuery::Name), Key("count", &LeaderboardQuery::Count),
                                 Key("offset", &LeaderboardQuery::Offset), Key("score", &LeaderboardQuery::Score),
                                 Key("ascending", &LeaderboardQuery::Ascending));
    }
};

// A rank lookup, asked with Name and Scores and answered with Ranks: the rank of each score
// under the score's decimal text.
struct LeaderboardScoreRanks {
    std::string Name;
    std::vector<std::int64_t> Scores;
    std::optional<std::map<std::string, std::int64_t>> Ranks;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("name", &LeaderboardScoreRanks::Name), Key("scores", &LeaderboardScoreRanks::Scores),
                                 Key("ranks", &LeaderboardScoreRanks::Ranks));
    }
};

}  // namespace Framework::Online

template <>
struct Framework::TypeDescription<Framework::Online::LeaderboardScoreMode> {
    static void Describe(TypeBuilder<Framework::Online::LeaderboardScoreMode>& t) {
        t.Name("Framework.Online", "LeaderboardScoreMode").Value("LATEST", Framework::Online::LeaderboardScoreMode::LATEST);
    }
};
