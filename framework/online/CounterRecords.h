#pragma once
// The counter service's MessagePack records: each is a map with string keys in the order of
// its fields, sent as the body and answered back (filled in by the backend) as the data of
// the answer envelope. Texts and byte arrays without a value go out as nil.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

// A contribution of Value to the item's counter; the backend answers the new Total.
struct Contribution {
    std::string Category;
    std::string ItemId;
    std::optional<std::vector<std::uint8_t>> MetaData;
    std::int64_t Value = 1;
    std::int64_t Total = 0;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("category", &Contribution::Category), Key("item_id", &Contribution::ItemId),
                                 Key("meta", &Contribution::MetaData), Key("value", &Contribution::Value),
                                 Key("total", &Contribution::Total));
    }
};

// Sets the item's score to Value for TTL days.
struct ScoreSetRqObj {
    std::string Category;
    std::string ItemId;
    std::optional<std::vector<std::uint8_t>> MetaData;
    std::int64_t Value = 1;
    std::int32_t TTL = 10;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("category", &ScoreSetRqObj::Category), Key("item_id", &ScoreSetRqObj::ItemId),
                                 Key("meta", &ScoreSetRqObj::MetaData), Key("value", &ScoreSetRqObj::Value),
                                 Key("ttl_days", &ScoreSetRqObj::TTL));
    }
};

// One item, with its rank when GetRank is asked.
struct GetItem {
    std::string Category;
    std::string ItemId;
    bool GetRank = false;
    std::optional<std::vector<std::uint8_t>> MetaData;
    std::optional<std::int64_t> Score = 0;
    std::optional<std::int64_t> Rank = 0;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("category", &GetItem::Category), Key("item_id", &GetItem::ItemId),
                                 Key("get_rank", &GetItem::GetRank), Key("meta", &GetItem::MetaData),
                                 Key("score", &GetItem::Score), Key("rank", &GetItem::Rank));
    }
};

// One item of a list.
struct ItemScore {
    std::string ItemId;
    std::optional<std::int64_t> Score = 0;
    std::optional<std::vector<std::uint8_t>> MetaData;

    // "id: <item id> with score : <score>" (the score empty when absent).
    std::string ToString() const;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("item_id", &ItemScore::ItemId), Key("score", &ItemScore::Score),
                                 Key("meta", &ItemScore::MetaData));
    }
};

// Count items of the category by rank, from Offset.
struct GetRange {
    std::string Category;
    std::int32_t Offset = 0;
    std::int32_t Count = 50;
    std::optional<std::vector<ItemScore>> Entries;

    // "empty" without an entry list, else each entry's text followed by a line feed.
    std::string ToString() const;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("category", &GetRange::Category), Key("offset", &GetRange::Offset),
                                 Key("count", &GetRange::Count), Key("entries", &GetRange::Entries));
    }
};

// The items of the category whose score lies within the bounds (none: open).
struct GetScoreRange {
    std::string Category;
    std::optional<std::int32_t> Min;
    std::optional<std::int32_t> Max;
    std::optional<std::vector<ItemScore>> Entries;

    // As GetRange's.
    std::string ToString() const;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("category", &GetScoreRange::Category), Key("min", &GetScoreRange::Min),
                                 Key("max", &GetScoreRange::Max), Key("entries", &GetScoreRange::Entries));
    }
};

// How many items of the category have a score within the bounds (none: open).
struct GetCount {
    std::string Category;
    std::optional<std::int32_t> Min;
    std::optional<std::int32_t> Max;
    std::int32_t Count = 0;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("category", &GetCount::Category), Key("min", &GetCount::Min),
                                 Key("max", &GetCount::Max), Key("count", &GetCount::Count));
    }
};

}  // namespace Framework::Online
