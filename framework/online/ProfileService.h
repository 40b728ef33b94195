#pragma once
// The backend's profile service (service "profile"): the login of the current profile, and
// the public profile blobs of players read from the durable blob storage.
//
//   co_await profiles->Login(nullptr);
//   BatchOperationResult<Blob> blobs;
//   co_await profiles->GetProfiles({"p1", "p2"}, &blobs);  // "p1/profile", "p2/profile"
//
// Login is a POST of "/login" without a body; the result finishes whatever the code and the
// answer is not read. GetProfiles is the storage's batch read of the names "<id>/profile", in
// the order of the ids, through the storage the mapper gives for the durability Best; the
// batch read fills and finishes the result (without a storage, logged, nothing is sent and
// the result stays unfinished). Results must outlive their routines.

#include <string>
#include <string_view>
#include <vector>

#include "framework/data/DummyObject.h"
#include "framework/online/BatchOperationResult.h"
#include "framework/online/Blob.h"
#include "framework/online/IdentityService.h"
#include "framework/online/OperationResult.h"
#include "framework/online/ServiceComponent.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class ProfileService : public ServiceComponent<ProfileService> {
public:
    static constexpr std::string_view ServiceName = "profile";
    // The ending of every profile blob's name.
    static constexpr std::string_view ProfileBlobSuffix = "/profile";

    Engine::Routine Login(OperationResult<DummyObject>* result);
    Engine::Routine GetProfiles(std::vector<std::string> profileIds, BatchOperationResult<Blob>* result);

protected:
    void InitComponent(ProfileService* instance) override;

private:
    // The identity service of the same object when the service woke; no call uses it.
    Engine::Handle<IdentityService> _identity;
};

}  // namespace Framework::Online
