/*
 * Builds addresses and carries requests from description to answer. FireRequest is the single
 * point where a request is assembled, given the identity headers, counted and sent; RunRequest,
 * RunAttempts and FireAndForget each call it, wait for the answer by yielding frames and then
 * dispose of the request. The registered OnlineCore supplies the identity and holds the counters
 * they share. A null from FireRequest means that nothing was sent, and each caller then stops
 * quietly.
 */
#include "framework/online/ServiceComponent.h"

#include <algorithm>

#include "framework/online/OnlineConstants.h"
#include "framework/online/internal/IdentityTarget.h"
#include "platform/base/Culture.h"
#include "platform/base/Format.h"
#include "platform/engine/Debug.h"
#include "platform/engine/WebRequest.h"

namespace Framework::Online {

namespace {

bool SameName(std::string_view a, std::string_view b) { return Base::Culture::Invariant().EqualsIgnoreCase(a, b); }

// The address as logged: without its query and fragment, which may carry secrets.
std::string LoggableUrl(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

std::string AnswerText(const Engine::WebRequest& web) { return web.text(); }

// The warning of an answer other than 200, counted as failed.
void ReportFailedAnswer(const RequestParams& request, const Engine::WebRequest& web) {
    OnlineCore* core = OnlineCore::Instance();
    // With no core registered a failure is neither logged nor counted. Any code but 200 is a
    // failure here, so 204 is reported as well.
    if (core == nullptr || web.responseCode() == 200) return;
    Engine::Debug::LogWarning(Base::FormatV("[Online] Request Error: {0}, error: {1},\nURL: {2},\nMethod: {3},\n{4}",
                                           web.responseCode(), web.error(), LoggableUrl(request.Url),
                                           request.Method, AnswerText(web)));
    ++core->RequestsFailed;
}

}  // namespace

void ServiceComponentBase::InitBase() {
    // Looked up once at wake, on the same object. The static senders below don't use this handle
    // but ask OnlineCore::Instance() at each call.
    _core = Engine::Handle<OnlineCore>(gameObject()->GetComponent<OnlineCore>());
    _messagePack = MessagePackHelper();
}

std::string ServiceComponentBase::MakeGameApiUrl(std::string_view service, std::string_view path) {
    return Base::FormatV(OnlineConstants::GameApiUrlFormat, OnlineSettings::Protocol, OnlineSettings::MetaApiHost,
                        service, path);
}

std::string ServiceComponentBase::MakeFunctionUrl(std::string_view name) {
    return Base::FormatV(OnlineConstants::FunctionUrlFormat, OnlineSettings::FunctionHostPath, OnlineSettings::Env,
                        name);
}

std::shared_ptr<Engine::WebRequest> ServiceComponentBase::FireRequest(const RequestParams& request) {
    OnlineCore* core = OnlineCore::Instance();
    if (!OnlineSettings::OnlineEnabled || core == nullptr) return nullptr;
    const std::string contentType = request.ContentType.value_or(std::string(OnlineConstants::MessagePackContentType));
    auto web = std::make_shared<Engine::WebRequest>(request.Url, request.Method, request.Body, contentType);
    web->SetTimeout(OnlineSettings::RequestTimeoutSeconds);
    // The content type is left out here in any letter case, because it is set once below from the
    // description's own field.
    for (const auto& [name, value] : request.Headers)
        if (!SameName(name, OnlineConstants::ContentTypeHeader)) web->SetRequestHeader(name, value);
    const std::string contentTypeHeader(OnlineConstants::ContentTypeHeader);
    const std::string profileIdHeader(OnlineConstants::ProfileIdHeader);
    const std::string authorizationHeader(OnlineConstants::AuthorizationHeader);
    web->SetRequestHeader(contentTypeHeader, contentType);
    // The profile id and token go only to addresses that pass this test; dropping it would send
    // the player's token to whatever host the address names.
    if (Internal::IsIdentityTarget(request.Url)) {
        // The description's headers are already set at this point, so a value found here is the
        // caller's own and is kept.
        if (!core->ProfileId.empty() && web->GetRequestHeader(profileIdHeader).empty())
            web->SetRequestHeader(profileIdHeader, core->ProfileId);
        if (!core->AuthToken.empty() && web->GetRequestHeader(authorizationHeader).empty())
            web->SetRequestHeader(authorizationHeader, OnlineCore::FormatAuthTokenHeader(core->AuthToken));
    }
    // Counted per send, so an operation that needs three attempts adds three.
    ++core->RequestsCount;
    web->SendWebRequest();
    return web;
}

Engine::Routine ServiceComponentBase::RunRequest(RequestParams request) {
    const std::shared_ptr<Engine::WebRequest> web = FireRequest(request);
    if (!web) co_return;
    // The raw pointer stays valid across the wait because the routine's own shared pointer holds
    // the request until it ends.
    Engine::WebRequest* waiting = web.get();
    co_await Engine::WaitUntil([waiting] { return waiting->isDone(); });
    ReportFailedAnswer(request, *web);
    web->Dispose();
}

// The three references point into the caller's result, which must live until this routine ends.
// The retry state is used up in place, so a result used again goes on with the attempts that are
// left.
Engine::Routine ServiceComponentBase::RunAttempts(RequestParams request, std::int64_t& code, Bytes& responseData,
                                                  RetryStatus& retry) {
    for (;;) {
        // Each attempt makes a new request, so a retry carries the profile id and token that the
        // core holds by then.
        const std::shared_ptr<Engine::WebRequest> web = FireRequest(request);
        // If sending becomes impossible between attempts, the code and bytes of the last answer
        // remain.
        if (!web) co_return;
        Engine::WebRequest* waiting = web.get();
        co_await Engine::WaitUntil([waiting] { return waiting->isDone(); });
        ReportFailedAnswer(request, *web);
        responseData = web->data();
        std::int64_t answered = web->responseCode();
        const std::string_view bytes(reinterpret_cast<const char*>(responseData.data()), responseData.size());
        // A sign-in page can arrive with code 200. Turning it into 500 keeps it from passing as
        // success and lets it be retried.
        if (bytes.find(OnlineConstants::SignInPageMarker) != std::string_view::npos) {
            Engine::Debug::LogWarning(Base::FormatV(
                "[Online] Request Error: Failed accessing Google service\nURL: {0},\nMethod: {1},\n{2}",
                LoggableUrl(request.Url), request.Method, AnswerText(*web)));
            if (OnlineCore* core = OnlineCore::Instance()) ++core->RequestsFailed;
            answered = 500;
        }
        code = answered;
        // Counted before the test below: a policy of 0 drops to -1 and ends after one send, while
        // 2 drops to 1 and allows one more.
        retry.Increment();
        // Comes after the last read of the answer; the bytes the caller needs are already in
        // responseData.
        web->Dispose();
        if (code == 200 || retry.Finished()) co_return;
        // A policy that starts at 0.25 seconds and doubles gives 0.5 here, which is raised to 1.
        co_await Engine::WaitForSecondsRealtime(std::max(1.0f, retry.NextRetryDelay));
    }
}

namespace {
// Takes the pointer by value so that the routine itself keeps the request alive until it is done.
Engine::Routine AwaitAndDispose(std::shared_ptr<Engine::WebRequest> web) {
    Engine::WebRequest* waiting = web.get();
    co_await Engine::WaitUntil([waiting] { return waiting->isDone(); });
    web->Dispose();
}
}  // namespace

// The request is counted as sent, but a failed answer is neither logged nor counted as failed.
void ServiceComponentBase::FireAndForget(RequestParams request) {
    if (std::shared_ptr<Engine::WebRequest> web = FireRequest(request)) StartCoroutine(AwaitAndDispose(std::move(web)));
}

}  // namespace Framework::Online
