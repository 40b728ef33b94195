#pragma once
// Clubs on the backend (service "group"): creation (with a backend-made or a given id),
// names, club and member metadata, member ranks (removal is a nil rank), clubs by id and
// club searches.
//
//   OperationResult<Group> made([](auto& r) { if (r.Successful()) join(*r.Data->GroupId); });
//   co_await groups->CreateGroup(&made);
//   BatchOperationResult<Group> found;
//   co_await groups->GetGroups({"g1", "g2"}, &found, "clubs", true, false);
//
// Every call is a MessagePack POST whose answer envelope is decoded only where the call
// gives data (the creations: the club; the batch and the search: the club list); an answer
// that does not decode leaves no data, and the result finishes whatever the code. Guards end
// a call without sending and without finishing its result (code 0, no callback): SetName and
// SetMetadata while the connection has no profile id, the member calls without a club or
// profile id, GetGroups without ids (no result is even made), QueryGroups without a filter.
// SetMemberRank imposes the default retry policy on its result; the batch and the search run
// on an inner result without retries (the search: the options given, when given). A call
// given no result makes its own; a given one must outlive the routine.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/HandlerList.h"
#include "framework/data/DummyObject.h"
#include "framework/online/AuthInfo.h"
#include "framework/online/BatchOperationResult.h"
#include "framework/online/GroupRecords.h"
#include "framework/online/IdentityService.h"
#include "framework/online/OperationResult.h"
#include "framework/online/RetryOptions.h"
#include "framework/online/ServiceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class GroupService : public ServiceComponent<GroupService> {
public:
    static constexpr std::string_view ServiceName = "group";

    // "/create": a club with an id of the backend's.
    Engine::Routine CreateGroup(OperationResult<Group>* result);
    // "/create" of a club with only its id set.
    Engine::Routine CreateGroupWithID(OperationResult<Group>* result, std::string forcedGroupId);
    // "/name".
    Engine::Routine SetName(std::string groupId, std::string name, OperationResult<DummyObject>* result);
    // "/metadata".
    Engine::Routine SetMetadata(std::string groupId, std::optional<std::vector<std::uint8_t>> metadata,
                                OperationResult<DummyObject>* result);
    // "/member/metadata": the metadata of the caller's membership; the profile id is only
    // checked, not sent.
    Engine::Routine SetMemberMetadata(std::string groupId, std::string profileId,
                                      std::optional<std::vector<std::uint8_t>> metadata,
                                      OperationResult<DummyObject>* result);
    // SetMemberRank with no rank.
    Engine::Routine RemoveUserFromClub(std::string groupId, std::string profileId, OperationResult<DummyObject>* result);
    // "/member/rank".
    Engine::Routine SetMemberRank(std::string groupId, std::string profileId, std::optional<std::int32_t> rank,
                                  OperationResult<DummyObject>* result, bool isForClanCleanup = false);
    // "/batch": the clubs of the ids, with their scores on the referenced board.
    Engine::Routine GetGroups(std::vector<std::string> groupsIds, BatchOperationResult<Group>* batchResult,
                              std::optional<std::string> refLeaderboardName = std::nullopt,
                              bool useLeaderboardV2 = false, bool ignoreClanTag = false);
    // "/query".
    Engine::Routine QueryGroups(GroupQuery query, BatchOperationResult<Group>* batchResult,
                                std::optional<RetryOptions> retryOptions = std::nullopt);

    // On every login of the identity service, searches the clubs whose name begins with
    // "aze" and logs what it finds. Subscribes once; a later call only changes the flag.
    void LaunchSearchTest(bool useV2);

protected:
    void OnDestroy() override;

private:
    template <class TBody, class TAnswer>
    Engine::Routine Post(std::string_view path, std::optional<TBody> body, OperationResult<TAnswer>* result,
                         bool decode);
    Engine::Routine RunBatch(std::string_view path, std::vector<std::uint8_t> body,
                             BatchOperationResult<Group>* batchResult, std::optional<RetryOptions> retryOptions);
    Engine::Routine SearchTest(bool useV2);
    bool HasProfileId() const;

    Handler<const AuthInfo&> _searchTestHandler;
    Engine::Handle<IdentityService> _searchTestIdentity;
    bool _searchTestV2 = false;
};

}  // namespace Framework::Online
