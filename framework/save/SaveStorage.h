#pragma once
// The backend's keeping of one whole save per player, through three cloud functions (POST,
// MessagePack, names used as they stand): "save-write" stores a pack, "save-metadata" and
// "save-content" read the metadata and the files of the stored save. The cloud save uploads
// and downloads through it; the login reads the metadata of the player's other identities
// with their own credentials.
//
//   Framework::Online::OperationResult<Framework::Online::ServiceResponse<SaveMetadata>> result;
//   co_await SaveStorage::Instance()->FetchMetadata(&result);          // the current player
//   co_await SaveStorage::Instance()->FetchMetadata(&other, authOfB);  // identity B's save
//   if (result.Successful() && result.HasData()) ... result.Data->Data.Progress ...
//
// Each operation is a routine the caller runs and waits for; it finishes the given result
// exactly once, at its end: after an answer, and also when the call gave up without a
// request (no cloud-function service: code 421 for a push, 400 for a read with an identity).
// Nothing is retried here beyond the result's own policy, and nothing is logged: a failure
// reaches the caller as the result's Code (not 200), no Data and the answer's bytes.
//
// The functions are built when the component wakes, on the functions host in use then.
// Main thread only; results must outlive the routines.

#include <optional>

#include "framework/data/ServiceResponse.h"
#include "framework/online/AuthInfo.h"
#include "framework/online/CloudFunction.h"
#include "framework/online/OperationResult.h"
#include "framework/online/ServiceComponent.h"
#include "framework/save/SaveContent.h"
#include "framework/save/SaveMetadata.h"
#include "framework/save/SavePack.h"
#include "platform/engine/Routine.h"

namespace Framework::Save {

class SaveStorage : public Online::ServiceComponent<SaveStorage> {
public:
    template <class T>
    using Result = Online::OperationResult<T>;
    using MetadataResult = Result<Online::ServiceResponse<SaveMetadata>>;
    using ContentResult = Result<Online::ServiceResponse<SaveContent>>;

    static constexpr const char* WriteFunction = "save-write";
    static constexpr const char* ContentFunction = "save-content";
    static constexpr const char* MetadataFunction = "save-metadata";

    // Stores the pack as the current player's save; the answer is the pack the backend kept.
    Engine::Routine PushSave(SavePack pack, Result<SavePack>* result);
    // The metadata (or the files) of the save of `auth`'s identity when given, else of the
    // current player. The body is a pack with neither metadata nor content.
    Engine::Routine FetchMetadata(MetadataResult* result, std::optional<Online::AuthInfo> auth = std::nullopt);
    Engine::Routine FetchSave(ContentResult* result, std::optional<Online::AuthInfo> auth = std::nullopt);

protected:
    void InitComponent(SaveStorage* instance) override;

private:
    template <class TResp>
    Engine::Routine Read(const Online::CloudFunction& function, Result<TResp>* result,
                         std::optional<Online::AuthInfo> auth);

    std::optional<Online::CloudFunction> _write;
    std::optional<Online::CloudFunction> _content;
    std::optional<Online::CloudFunction> _metadata;
};

}  // namespace Framework::Save
