#pragma once
// One named cloud function of the backend: its address (fixed when the object is made, on the
// functions host in use then), method and content type. Calls run as routines and finish the
// caller's result once, at their end.
//
//   CloudFunction scores("leaderboard-write");                 // POST, MessagePack
//   co_await scores.Call<ScoreUpdate, ScoreAnswer>(update, &result);
//
// The body follows the content type: MessagePack for "application/x-msgpack", the JSON text
// of the query's MessagePack form (its MessagePack keys) for "application/json"; any other
// type sends nothing and leaves the result untouched. A JSON answer (a content type starting
// with "application/json") is read by the record's JSON names, any other as MessagePack of
// the answer type. An answer of 200 that does not decode leaves the code and no data.
// While no CloudFunctionService is available after one frame the call sets 421 (400 for the
// bodiless call and CallWithAuth) without finishing.

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/Log.h"
#include "framework/data/MessagePackHelper.h"
#include "framework/online/AuthInfo.h"
#include "framework/online/OnlineConstants.h"
#include "framework/online/OperationResult.h"
#include "framework/online/RequestParams.h"
#include "framework/online/ServiceComponent.h"
#include "framework/util/JsonUtils.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Framework::Online {

namespace Internal {
// The registered CloudFunctionService's availability and codec (nullptr without one).
bool CloudFunctionServiceAvailable();
const MessagePackHelper* CloudFunctionCodec();
void WarnUnknownResponseType(std::string_view contentType);
}  // namespace Internal

class CloudFunction {
public:
    static constexpr std::string_view ContentJson = OnlineConstants::JsonContentType;
    static constexpr std::string_view ContentMsgpack = OnlineConstants::MessagePackContentType;

    // POST, MessagePack.
    explicit CloudFunction(std::string_view name)
        : _url(MakeUrl(name)), _contentType(ContentMsgpack), _method("POST") {}
    CloudFunction(std::string_view name, std::string method, std::string contentType)
        : _url(MakeUrl(name)), _contentType(std::move(contentType)), _method(std::move(method)) {}

    // "https://{FunctionHostPath}/{Env}-{name}".
    static std::string MakeUrl(std::string_view name) { return ServiceComponentBase::MakeFunctionUrl(name); }

    const std::string& Url() const { return _url; }
    const std::string& ContentType() const { return _contentType; }
    const std::string& Method() const { return _method; }

    // The results (may be nullptr) must outlive the routines.
    template <class TReq, class TResp>
    Engine::Routine Call(TReq query, OperationResult<TResp>* result) const {
        return Run<TReq, TResp>(*this, std::make_optional(std::move(query)), std::nullopt, result, 421);
    }
    // Without a query: no body, sent as "GET".
    template <class TResp>
    Engine::Routine Call(OperationResult<TResp>* result) const {
        return Run<int, TResp>(*this, std::nullopt, std::nullopt, result, 400);
    }
    // As the identity of `auth` instead of the logged-in one.
    template <class TReq, class TResp>
    Engine::Routine CallWithAuth(TReq query, AuthInfo auth, OperationResult<TResp>* result) const {
        return Run<TReq, TResp>(*this, std::make_optional(std::move(query)), std::move(auth), result, 400);
    }

private:
    template <class TReq, class TResp>
    static Engine::Routine Run(CloudFunction function, std::optional<TReq> query, std::optional<AuthInfo> auth,
                               OperationResult<TResp>* result, int unavailableCode) {
        OperationResult<TResp> own;
        if (result == nullptr) result = &own;
        if (!Internal::CloudFunctionServiceAvailable()) {
            co_await Engine::NextFrame{};
            if (!Internal::CloudFunctionServiceAvailable()) {
                result->Code = unavailableCode;
                co_return;
            }
        }
        const MessagePackHelper& codec = *Internal::CloudFunctionCodec();
        RequestParams request;
        request.Url = function._url;
        request.ContentType = function._contentType;
        if (auth) {
            request.Headers.emplace_back(std::string(OnlineConstants::AuthorizationHeader),
                                         OnlineCore::FormatAuthTokenHeader(auth->ApiToken));
            request.Headers.emplace_back(std::string(OnlineConstants::ProfileIdHeader), auth->ProfileId);
        }
        if (query) {
            request.Method = function._method;
            if (function._contentType == ContentMsgpack) {
                request.Body = codec.Serialize(*query);
            } else if (function._contentType == ContentJson) {
                const std::string json = codec.SerializeJson(*query);
                request.Body.assign(json.begin(), json.end());
            } else {
                co_return;
            }
        }
        co_await ServiceComponentBase::RunRequest(std::move(request), result);
        if (result->Successful()) result->Data = Decode<TResp>(codec, function._contentType, result->ResponseData);
        result->Finish();
    }

    template <class TResp>
    static std::optional<TResp> Decode(const MessagePackHelper& codec, const std::string& contentType,
                                       const std::vector<std::uint8_t>& bytes) {
        try {
            if (contentType.starts_with(ContentJson)) {
                if constexpr (nlohmann::detail::has_from_json<Json, TResp>::value) {
                    return Json::parse(bytes.begin(), bytes.end()).template get<TResp>();
                } else {
                    Log::Error("[Online] The answer type has no JSON form");
                    return std::nullopt;
                }
            }
            if (contentType != ContentMsgpack) Internal::WarnUnknownResponseType(contentType);
            return codec.Deserialize<TResp>(bytes);
        } catch (const std::exception& e) {
            Log::Exception(e, "[Online] Cloud function answer of {0}", contentType);
            return std::nullopt;
        }
    }

    std::string _url;
    std::string _contentType;
    std::string _method;
};

}  // namespace Framework::Online
