#pragma once
// The stand-in's clubs, on its route table. Bodies and answers are MessagePack; answers are
// the envelope around their data. Each club is kept in the store under "group/<club id>" as
// MessagePack {"gid", "name", "cheater", "metadata", "members": {profile id: {"rank",
// "metadata"}}}. A body that is not a map gets 400; a club that is not kept, 404. Every route
// is for logged-in callers (BackendServer.h); a club is changed by its members.
// - "/api/group/create" without a body, or of a club {"gid", ...}: a new club under the given
//   id (409 when it is taken) or under "g<n>"; the caller (Call::caller) joins it with
//   rank 0. Data: the club.
// - "/api/group/name" {"gid", "name"} and "/api/group/metadata" {"id", "metadata"}: set the
//   club's name or metadata (401 for a caller who is no member). Data: nil.
// - "/api/group/member/metadata" {"id", "metadata"}: the caller's membership metadata (404
//   when the caller is not a member). Data: nil.
// - "/api/group/member/rank" {"gid", "pid", "rank", "icc"}: the member's rank (a new member
//   joins); a nil rank removes the member. The caller changes its own membership, or is a
//   member (401 otherwise). Data: nil.
// - "/api/group/batch" {"names", "mainLdbRef", "v2", "ict"}: {"context": nil, "groups": the
//   kept clubs of the names in the order asked}; "ict" changes nothing here.
// - "/api/group/query" {"filters": [{"field", "operator", "value"}], "mainLdbRef", "v2"}: the
//   clubs, by id, for which every filter holds. Fields: "name" (compared as text) and
//   "membersCount" (as a number); operators "=", "!=", ">=", ">", "<=", "<" and "LIKE" ("%"
//   matches any run of characters, case ignored). Another field or operator gets 400.
// A club in an answer is {"gid", "name", "cheater", "metadata", "members": [{"pid", "gid",
// "rank", "metadata"}], "score"}: the score is the club's on the board "mainLdbRef" (a first
// leaderboard's club score, or with "v2" the club's entry on a second leaderboard) as
// decimal text, nil without one.

#include <cstdint>
#include <string>
#include <vector>

namespace Backend {

class BackendServer;
class Store;

void AddGroupRoutes(BackendServer& server);

// Keeps a club with its name and members (each with rank 0), as the routes would.
void SetGroup(Store& store, const std::string& groupId, const std::string& name,
              const std::vector<std::string>& members = {});
// The kept club's members with their ranks, by profile id; empty without the club.
std::vector<std::pair<std::string, std::int64_t>> GroupMembers(const Store& store, const std::string& groupId);

}  // namespace Backend
