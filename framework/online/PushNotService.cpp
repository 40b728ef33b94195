#include "framework/online/PushNotService.h"

#include <utility>

#include "framework/online/OnlineConstants.h"
#include "framework/online/OnlineSettings.h"

namespace Framework::Online {

void PushNotService::PushMessage(std::string profileId, std::string tag, std::string message) {
    StartCoroutine(RunPushNotification(std::move(profileId), std::move(tag), std::move(message), nullptr));
}

Engine::Routine PushNotService::RunPushNotification(std::string profileId, std::string tag, std::string message,
                                                    OperationResult<DummyObject>* result) {
    OperationResult<DummyObject> own;
    if (result == nullptr) result = &own;
    if (profileId.empty()) co_return;
    PushPost post;
    post.ApplicationId = OnlineSettings::ApplicationId;
    post.Tag = std::move(tag);
    post.Contents.emplace(std::string(contentLanguage), std::move(message));
    post.ProfileId = std::move(profileId);
    const std::string json = MessagePack().SerializeJson(post);
    RequestParams request;
    request.Method = "POST";
    request.Url = MakeFunctionUrl(functionName);
    request.ContentType = std::string(OnlineConstants::JsonContentType);
    request.Body.assign(json.begin(), json.end());
    co_await RunRequest(std::move(request), result);
    result->Finish();
}

}  // namespace Framework::Online
