#include "framework/online/ServiceComponent.h"

#include <memory>

#include "platform/engine/WebRequest.h"
#include "platform/engine/Waits.h"

namespace Framework::Online {

std::string ServiceComponentBase::MakeGameApiUrl(std::string_view service, std::string_view path) {
    std::string url = OnlineSettings::Protocol;
    url += "://";
    url += OnlineSettings::MetaApiHost;
    url += "/api/";
    url += service;
    url += path;
    return url;
}

Engine::Routine ServiceComponentBase::RunRequest(const RequestParams& request, std::int64_t& code,
                                                 std::vector<std::uint8_t>& responseData) {
    code = 0;
    responseData.clear();
    if (!OnlineSettings::OnlineEnabled) co_return;
    auto web = std::make_shared<Engine::WebRequest>(request.Url, request.Method, request.Body);
    if (request.Method != "GET" || !request.Body.empty()) web->SetRequestHeader("Content-Type", request.ContentType);
    for (const auto& [name, value] : request.Headers) web->SetRequestHeader(name, value);
    web->SendWebRequest();
    co_await Engine::WaitUntil([&web] { return web->isDone(); });
    code = web->responseCode();
    responseData = web->data();
}

}  // namespace Framework::Online
