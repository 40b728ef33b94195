#pragma once
// The club service's MessagePack records: each is a map with string keys in the order of its
// fields. Texts, lists and byte arrays without a value go out as nil.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

struct GroupMember {
    std::string ProfileId;
    std::string GroupId;
    std::int32_t Rank = 0;
    std::optional<std::vector<std::uint8_t>> Metadata;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("pid", &GroupMember::ProfileId), Key("gid", &GroupMember::GroupId),
                                 Key("rank", &GroupMember::Rank), Key("metadata", &GroupMember::Metadata));
    }
};

// A club. Cheater is set by the backend; the score is the club's on the referenced board, as
// text.
struct Group {
    std::optional<std::string> GroupId;
    std::optional<std::string> Name;
    bool Cheater = false;
    std::optional<std::vector<std::uint8_t>> Metadata;
    std::optional<std::vector<GroupMember>> Members;
    std::optional<std::string> ReferencedLeaderboardScore;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("gid", &Group::GroupId), Key("name", &Group::Name), Key("cheater", &Group::Cheater),
                                 Key("metadata", &Group::Metadata), Key("members", &Group::Members),
                                 Key("score", &Group::ReferencedLeaderboardScore));
    }
};

struct GroupPack {
    std::optional<std::string> Context;
    std::optional<std::vector<Group>> Groups;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("context", &GroupPack::Context), Key("groups", &GroupPack::Groups));
    }
};

struct GroupNameUpdate {
    std::string GroupId;
    std::string Name;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("gid", &GroupNameUpdate::GroupId), Key("name", &GroupNameUpdate::Name));
    }
};

struct MetadataUpdate {
    std::string Id;
    std::optional<std::vector<std::uint8_t>> Metadata;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("id", &MetadataUpdate::Id), Key("metadata", &MetadataUpdate::Metadata));
    }
};

// A member's new rank; none removes the member. Icc marks a change made by a club clean-up.
struct MemberRankUpdate {
    std::string GroupId;
    std::string ProfileId;
    std::optional<std::int32_t> Rank;
    bool Icc = false;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("gid", &MemberRankUpdate::GroupId), Key("pid", &MemberRankUpdate::ProfileId),
                                 Key("rank", &MemberRankUpdate::Rank), Key("icc", &MemberRankUpdate::Icc));
    }
};

// One test of a club field (GroupServerFields) by an operator (GroupQueryOperators).
struct GroupQueryFilter {
    std::string Field;
    std::string Operator;
    std::string Value;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("field", &GroupQueryFilter::Field), Key("operator", &GroupQueryFilter::Operator),
                                 Key("value", &GroupQueryFilter::Value));
    }
};

// A club search: every filter must hold. MainLdbRef names the board whose scores the clubs
// carry; IsV2 says it is one of the second leaderboards.
struct GroupQuery {
    std::vector<GroupQueryFilter> Filters;
    std::optional<std::string> MainLdbRef;
    bool IsV2 = false;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("filters", &GroupQuery::Filters), Key("mainLdbRef", &GroupQuery::MainLdbRef),
                                 Key("v2", &GroupQuery::IsV2));
    }
};

struct GroupServerFields {
    static constexpr std::string_view MembersCount = "membersCount";
    static constexpr std::string_view Name = "name";
};

struct GroupQueryOperators {
    static constexpr std::string_view Equal = "=";
    static constexpr std::string_view NotEqual = "!=";
    static constexpr std::string_view GreaterOrEqual = ">=";
    static constexpr std::string_view Greater = ">";
    static constexpr std::string_view LowerOrEqual = "<=";
    static constexpr std::string_view Lower = "<";
    // The value may hold "%" wildcards.
    static constexpr std::string_view Like = "LIKE";
};

}  // namespace Framework::Online
