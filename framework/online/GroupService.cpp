#include "framework/online/GroupService.h"

#include <utility>

#include "core/Log.h"
#include "framework/data/KeyedRecordFormatter.h"

namespace Framework::Online {

namespace {

struct BatchQuery {
    std::vector<std::string> Names;
    std::optional<std::string> MainLdbRef;
    bool IsV2 = false;
    bool IgnoreClanTag = false;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("names", &BatchQuery::Names), Key("mainLdbRef", &BatchQuery::MainLdbRef),
                                 Key("v2", &BatchQuery::IsV2), Key("ict", &BatchQuery::IgnoreClanTag));
    }
};

}  // namespace

bool GroupService::HasProfileId() const {
    const OnlineCore* core = OnlineCore::Instance();
    return core != nullptr && !core->ProfileId.empty();
}

template <class TBody, class TAnswer>
Engine::Routine GroupService::Post(std::string_view path, std::optional<TBody> body, OperationResult<TAnswer>* result,
                                   bool decode) {
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeGameApiUrl(ServiceName, path);
    if (body) request.Body = MessagePack().Serialize(*body);
    co_await RunRequest(std::move(request), result);
    if (decode && result->Successful()) result->Data = DecodeResponse<TAnswer>(result->ResponseData);
    result->Finish();
}

Engine::Routine GroupService::CreateGroup(OperationResult<Group>* result) {
    OperationResult<Group> own;
    if (result == nullptr) result = &own;
    co_await Post<Group>("/create", std::nullopt, result, true);
}

Engine::Routine GroupService::CreateGroupWithID(OperationResult<Group>* result, std::string forcedGroupId) {
    OperationResult<Group> own;
    if (result == nullptr) result = &own;
    Group body;
    body.GroupId = std::move(forcedGroupId);
    co_await Post("/create", std::make_optional(std::move(body)), result, true);
}

Engine::Routine GroupService::SetName(std::string groupId, std::string name, OperationResult<DummyObject>* result) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    if (!HasProfileId()) co_return;
    std::optional<GroupNameUpdate> body = GroupNameUpdate{std::move(groupId), std::move(name)};
    co_await Post("/name", std::move(body), result, false);
}

Engine::Routine GroupService::SetMetadata(std::string groupId, std::optional<std::vector<std::uint8_t>> metadata,
                                          OperationResult<DummyObject>* result) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    if (!HasProfileId()) co_return;
    std::optional<MetadataUpdate> body = MetadataUpdate{std::move(groupId), std::move(metadata)};
    co_await Post("/metadata", std::move(body), result, false);
}

Engine::Routine GroupService::SetMemberMetadata(std::string groupId, std::string profileId,
                                                std::optional<std::vector<std::uint8_t>> metadata,
                                                OperationResult<DummyObject>* result) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    if (groupId.empty() || profileId.empty()) co_return;
    std::optional<MetadataUpdate> body = MetadataUpdate{std::move(groupId), std::move(metadata)};
    co_await Post("/member/metadata", std::move(body), result, false);
}

Engine::Routine GroupService::RemoveUserFromClub(std::string groupId, std::string profileId,
                                                 OperationResult<DummyObject>* result) {
    Engine::Routine removal = SetMemberRank(std::move(groupId), std::move(profileId), std::nullopt, result, false);
    co_await std::move(removal);
}

Engine::Routine GroupService::SetMemberRank(std::string groupId, std::string profileId, std::optional<std::int32_t> rank,
                                            OperationResult<DummyObject>* result, bool isForClanCleanup) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    if (groupId.empty() || profileId.empty()) co_return;
    result->ApplyRetryOptions(RetryOptions::RetryWithDefaults());
    std::optional<MemberRankUpdate> body = MemberRankUpdate{std::move(groupId), std::move(profileId), rank, isForClanCleanup};
    co_await Post("/member/rank", std::move(body), result, false);
}

Engine::Routine GroupService::GetGroups(std::vector<std::string> groupsIds, BatchOperationResult<Group>* batchResult,
                                        std::optional<std::string> refLeaderboardName, bool useLeaderboardV2,
                                        bool ignoreClanTag) {
    if (groupsIds.empty()) co_return;
    BatchOperationResult<Group> own;
    if (batchResult == nullptr) batchResult = &own;
    const BatchQuery query{std::move(groupsIds), std::move(refLeaderboardName), useLeaderboardV2, ignoreClanTag};
    std::vector<std::uint8_t> body = MessagePack().Serialize(query);
    co_await RunBatch("/batch", std::move(body), batchResult, std::nullopt);
}

Engine::Routine GroupService::QueryGroups(GroupQuery query, BatchOperationResult<Group>* batchResult,
                                          std::optional<RetryOptions> retryOptions) {
    BatchOperationResult<Group> own;
    if (batchResult == nullptr) batchResult = &own;
    if (query.Filters.empty()) co_return;
    std::vector<std::uint8_t> body = MessagePack().Serialize(query);
    co_await RunBatch("/query", std::move(body), batchResult, std::move(retryOptions));
}

Engine::Routine GroupService::RunBatch(std::string_view path, std::vector<std::uint8_t> body,
                                       BatchOperationResult<Group>* batchResult,
                                       std::optional<RetryOptions> retryOptions) {
    OperationResult<GroupPack> inner;
    if (retryOptions) inner.ApplyRetryOptions(*retryOptions);
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeGameApiUrl(ServiceName, path);
    request.Body = std::move(body);
    co_await RunRequest(std::move(request), &inner);
    batchResult->Code = inner.Code;
    batchResult->ResponseData = inner.ResponseData;
    if (inner.Successful()) {
        // None: the answer did not decode; a nil pack reads as none inside.
        std::optional<std::optional<GroupPack>> pack = DecodeResponse<std::optional<GroupPack>>(inner.ResponseData);
        if (pack) {
            inner.Data = std::move(*pack);
            batchResult->Data = inner.Data && inner.Data->Groups ? std::move(*inner.Data->Groups) : std::vector<Group>{};
            if (batchResult->ItemCallback) {
                for (Group& group : *batchResult->Data) {
                    if (!group.Members) group.Members.emplace();
                    batchResult->YieldSingle(group);
                }
            }
        }
    }
    batchResult->Finish();
}

void GroupService::LaunchSearchTest(bool useV2) {
    _searchTestV2 = useV2;
    if (_searchTestHandler) return;
    IdentityService* identity = IdentityService::Instance();
    if (identity == nullptr) {
        Log::Warning("[Online] No identity service to run the club search test on");
        return;
    }
    const Engine::Handle<GroupService> self(this);
    _searchTestHandler = [self](const AuthInfo&) {
        if (GroupService* groups = self.Get()) groups->StartCoroutine(groups->SearchTest(groups->_searchTestV2));
    };
    _searchTestIdentity = Engine::Handle<IdentityService>(identity);
    identity->OnLogin().Add(_searchTestHandler);
}

void GroupService::OnDestroy() {
    if (IdentityService* identity = _searchTestIdentity.Get()) identity->OnLogin().Remove(_searchTestHandler);
    _searchTestHandler = nullptr;
}

Engine::Routine GroupService::SearchTest(bool useV2) {
    GroupQuery query;
    query.Filters.push_back({std::string(GroupServerFields::Name), std::string(GroupQueryOperators::Like), "aze%"});
    query.IsV2 = useV2;
    BatchOperationResult<Group> result;
    result.ItemCallback = [this](const Group& group) { Log::Trace("Found group: " + MessagePack().SerializeJson(group)); };
    result.Callback = [](OperationResult<std::vector<Group>>& r) {
        if (!r.Successful())
            Log::Trace("Group Search failed");
        else if (!r.HasData())
            Log::Trace("No groups found");
        else
            Log::Trace("Found {0} groups", r.Data->size());
    };
    co_await QueryGroups(std::move(query), &result, std::nullopt);
}

}  // namespace Framework::Online
