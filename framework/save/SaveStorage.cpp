#include "framework/save/SaveStorage.h"

#include <memory>
#include <string>
#include <utility>

namespace Framework::Save {

namespace {

using Online::CloudFunction;

CloudFunction MakeFunction(const char* name) {
    return CloudFunction(name, "POST", std::string(CloudFunction::ContentMsgpack));
}

// Runs the call, then finishes the result unless the call has finished it already: the
// caller's callback runs once either way. While the call runs, the result's callback is a
// wrapper that notes the finish; the caller's own is put back before the end.
template <class T>
Engine::Routine FinishOnce(Engine::Routine call, Online::OperationResult<T>* result) {
    struct Watch {
        bool finished = false;
        typename Online::OperationResult<T>::CallbackType callback;
    };
    auto watch = std::make_shared<Watch>();
    watch->callback = std::move(result->Callback);
    result->Callback = [watch](Online::OperationResult<T>& finished) {
        watch->finished = true;
        if (watch->callback) watch->callback(finished);
    };
    co_await call;
    result->Callback = std::move(watch->callback);
    if (!watch->finished) result->Finish();
}

}  // namespace

void SaveStorage::InitComponent(SaveStorage* instance) {
    ServiceComponent::InitComponent(instance);
    _write.emplace(MakeFunction(WriteFunction));
    _content.emplace(MakeFunction(ContentFunction));
    _metadata.emplace(MakeFunction(MetadataFunction));
}

Engine::Routine SaveStorage::PushSave(SavePack pack, Result<SavePack>* result) {
    Result<SavePack> own;
    if (result == nullptr) result = &own;
    Engine::Routine call = _write->Call<SavePack, SavePack>(std::move(pack), result);
    co_await FinishOnce(std::move(call), result);
}

Engine::Routine SaveStorage::FetchMetadata(MetadataResult* result, std::optional<Online::AuthInfo> auth) {
    return Read(*_metadata, result, std::move(auth));
}

Engine::Routine SaveStorage::FetchSave(ContentResult* result, std::optional<Online::AuthInfo> auth) {
    return Read(*_content, result, std::move(auth));
}

template <class TResp>
Engine::Routine SaveStorage::Read(const CloudFunction& function, Result<TResp>* result,
                                  std::optional<Online::AuthInfo> auth) {
    Result<TResp> own;
    if (result == nullptr) result = &own;
    SavePack query;
    Engine::Routine call = auth ? function.CallWithAuth<SavePack, TResp>(std::move(query), std::move(*auth), result)
                                : function.Call<SavePack, TResp>(std::move(query), result);
    co_await FinishOnce(std::move(call), result);
}

}  // namespace Framework::Save
