#include "framework/online/ProfileService.h"

#include <utility>

#include "framework/online/StorageMapper.h"
#include "platform/engine/GameObject.h"

namespace Framework::Online {

void ProfileService::InitComponent(ProfileService* instance) {
    ServiceComponent<ProfileService>::InitComponent(instance);
    _identity = Engine::Handle<IdentityService>(gameObject()->GetComponent<IdentityService>());
}

Engine::Routine ProfileService::Login(OperationResult<DummyObject>* result) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeGameApiUrl(ServiceName, "/login");
    co_await RunRequest(std::move(request), result);
    result->Finish();
}

Engine::Routine ProfileService::GetProfiles(std::vector<std::string> profileIds, BatchOperationResult<Blob>* result) {
    std::vector<std::string> names;
    names.reserve(profileIds.size());
    for (std::string& id : profileIds) names.push_back(std::move(id) + std::string(ProfileBlobSuffix));
    // Without a storage the mapper logs it and the batch ends at once.
    Engine::Routine batch = StorageMapper::Mapper(StorageDurability::Best).GetBatch(std::move(names), result);
    co_await std::move(batch);
}

}  // namespace Framework::Online
