#pragma once
// The second leaderboard service's MessagePack records: each is a map with string keys in
// the order of its fields. An entity is whatever a board ranks (a profile id or a clan id).
// Texts, lists and byte arrays without a value go out as nil.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/DummyObject.h"
#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

// Adds IncrementBy to the entity's score.
struct IncrementScoreQuery {
    std::string LeaderboardName;
    std::string TargetEntityId;
    std::int64_t IncrementBy = 0;
    std::optional<std::string> Metadata;
    std::optional<std::string> TargetEntityCountry;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ldb_name", &IncrementScoreQuery::LeaderboardName),
                                 Key("id", &IncrementScoreQuery::TargetEntityId),
                                 Key("increment_value", &IncrementScoreQuery::IncrementBy),
                                 Key("meta", &IncrementScoreQuery::Metadata),
                                 Key("target_Country", &IncrementScoreQuery::TargetEntityCountry));
    }
};

// Sets the entity's score.
struct RegisterScoreQuery {
    std::string LeaderboardName;
    std::string EntityId;
    std::int64_t Score = 0;
    std::optional<std::string> Metadata;
    std::optional<std::string> ClanId;
    std::optional<std::string> Country;
    std::optional<std::string> ClanCountry;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ldb_name", &RegisterScoreQuery::LeaderboardName),
                                 Key("id", &RegisterScoreQuery::EntityId), Key("score", &RegisterScoreQuery::Score),
                                 Key("meta", &RegisterScoreQuery::Metadata), Key("clan_id", &RegisterScoreQuery::ClanId),
                                 Key("country", &RegisterScoreQuery::Country),
                                 Key("clan_country", &RegisterScoreQuery::ClanCountry));
    }
};

// Count entries from Offset, best first unless Ascending, below ReferenceScore when given,
// within Country when given.
struct LeaderboardRangeQuery {
    std::string LeaderboardName;
    std::optional<std::int64_t> ReferenceScore;
    std::int32_t Count = 50;
    std::int32_t Offset = 0;
    bool Ascending = false;
    std::optional<std::string> Country;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ldb_name", &LeaderboardRangeQuery::LeaderboardName),
                                 Key("ref_score", &LeaderboardRangeQuery::ReferenceScore),
                                 Key("count", &LeaderboardRangeQuery::Count), Key("offset", &LeaderboardRangeQuery::Offset),
                                 Key("ascending", &LeaderboardRangeQuery::Ascending),
                                 Key("country", &LeaderboardRangeQuery::Country));
    }
};

struct GetRanksByScoresQuery {
    std::string LeaderboardName;
    std::optional<std::vector<std::int64_t>> Scores;
    std::optional<std::string> Country;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ldb_name", &GetRanksByScoresQuery::LeaderboardName),
                                 Key("scores", &GetRanksByScoresQuery::Scores),
                                 Key("country", &GetRanksByScoresQuery::Country));
    }
};

struct GetRanksByScoresAnswer {
    std::string LeaderboardName;
    std::optional<std::map<std::int64_t, std::int64_t>> Ranks;

    // The rank stored for the score; -1 when there is none.
    std::int64_t GetRankOfScore(std::int64_t score) const;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ldb_name", &GetRanksByScoresAnswer::LeaderboardName),
                                 Key("ranks", &GetRanksByScoresAnswer::Ranks));
    }
};

struct GetRanksByIdsQuery {
    std::string LeaderboardName;
    std::optional<std::vector<std::string>> Ids;
    std::optional<std::string> Country;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("ldb_name", &GetRanksByIdsQuery::LeaderboardName),
                                 Key("ids", &GetRanksByIdsQuery::Ids), Key("country", &GetRanksByIdsQuery::Country));
    }
};

// One entry of a board.
struct LeaderboardEntityObject {
    std::string EntityId;
    std::int64_t Rank = 0;
    std::int64_t Score = 0;
    std::optional<std::vector<std::uint8_t>> Metadata;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("id", &LeaderboardEntityObject::EntityId), Key("rank", &LeaderboardEntityObject::Rank),
                                 Key("score", &LeaderboardEntityObject::Score),
                                 Key("meta", &LeaderboardEntityObject::Metadata));
    }
};

struct LeaderboardCountAnswer {
    std::int32_t count = 0;

    static auto MessagePackKeys() { return MessagePackObject(Key("count", &LeaderboardCountAnswer::count)); }
};

// The shapes of the answers, declared for the encoder; never sent. The map's values may be
// of any kind (skipped on reading).
struct DummyForMsgPack {
    std::vector<LeaderboardEntityObject> Dummy1;
    std::map<std::string, DummyObject> Dummy2;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("dummy", &DummyForMsgPack::Dummy1), Key("dummy2", &DummyForMsgPack::Dummy2));
    }
};

}  // namespace Framework::Online
