#pragma once
// The base of every backend service: a scene component on the online object, beside
// OnlineCore, that registers itself as the one instance of its kind when it wakes, builds
// the backend's addresses and sends requests.
//
//     class BlobStorage : public ServiceComponent<BlobStorage> { ... };
//     if (BlobStorage::Available()) ...
//
// What goes on the wire (FireRequest): the description's headers in order, then
// "Content-Type" (the description's content type, "application/x-msgpack" when it has none;
// also on a bodiless GET, and in place of one in the headers), then the logged-in profile's
// "X-VK-ProfileId" and "Authorization" ("kez <token>") unless the description brings its
// own, and only for https addresses of the backend's hosts (internal/IdentityTarget.h).
// Nothing is sent while online access is off or no OnlineCore has woken.
//
// The routines run on the main thread and wait by yielding frames. RunRequest with a result
// retries by the result's policy: every answer counts one attempt, any answer other than
// 200 (no answer: 0; a sign-in page: 500) is sent again after NextRetryDelay seconds of real
// time, at least one second, while attempts are left. The routines never finish the result:
// the service operation that started them decodes what it needs and calls Finish. A failed
// answer is logged as a warning with its code, error, address (without its query), method
// and answer text; request headers and bodies are never logged.

#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Log.h"
#include "core/Loom.h"
#include "framework/data/MessagePackHelper.h"
#include "framework/online/OnlineCore.h"
#include "framework/online/OperationResult.h"
#include "framework/online/RequestParams.h"
#include "framework/online/RetryStatus.h"
#include "framework/util/JsonUtils.h"
#include "platform/base/Demangle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Waits.h"

namespace Engine {
class WebRequest;
}

namespace Framework::Online {

class ServiceComponentBase : public Engine::Behaviour {
public:
    using Bytes = std::vector<std::uint8_t>;

    // "{Protocol}://{MetaApiHost}/api/{service}{path}"; the path carries its own leading "/"
    // (an empty path ends the address with the service name).
    static std::string MakeGameApiUrl(std::string_view service, std::string_view path);
    // "https://{FunctionHostPath}/{Env}-{name}".
    static std::string MakeFunctionUrl(std::string_view name);

    // Sends one request and counts it; nullptr when nothing was sent.
    static std::shared_ptr<Engine::WebRequest> FireRequest(const RequestParams& request);

    // Sends once and logs a failed answer; no retry, no result.
    static Engine::Routine RunRequest(RequestParams request);
    // Sends with retries by the result's policy and leaves the code and the answer's bytes in
    // the result (nullptr: a result of the routine's own). Nothing sent: the result is left
    // as it was. The result must outlive the routine.
    template <class T>
    static Engine::Routine RunRequest(RequestParams request, OperationResult<T>* result) {
        OperationResult<T> own;
        if (result == nullptr) result = &own;
        co_await RunAttempts(std::move(request), result->Code, result->ResponseData, result->Retry);
    }
    // RunRequest, then a successful answer decoded as JSON into Data; an answer that does
    // not decode leaves Data unset (logged) and the code at 200.
    template <class T>
    static Engine::Routine RunJsonRequest(RequestParams request, OperationResult<T>* result) {
        OperationResult<T> own;
        if (result == nullptr) result = &own;
        co_await RunRequest(std::move(request), result);
        if (result->Successful()) result->Data = DecodeJson<T>(result->ResponseData);
    }
    // The same with the decoding on a worker thread; the routine checks once a frame whether
    // the worker has ended. The worker decodes a copy of the bytes into state of its own, so
    // a routine that is stopped meanwhile leaves it nothing freed to write to.
    template <class T>
    static Engine::Routine RunJsonRequestAsync(RequestParams request, OperationResult<T>* result) {
        OperationResult<T> own;
        if (result == nullptr) result = &own;
        co_await RunRequest(std::move(request), result);
        if (!result->Successful()) co_return;
        auto decoding = std::make_shared<AsyncDecoding<T>>();
        decoding->bytes = result->ResponseData;
        Loom::RunAsync([decoding] {
            decoding->data = DecodeJson<T>(decoding->bytes);
            decoding->bytes = {};
            decoding->done.store(true);
        });
        AsyncDecoding<T>* state = decoding.get();
        co_await Engine::WaitUntil([state] { return state->done.load(); });
        result->Data = std::move(decoding->data);
    }
    // Sends once; the answer is never looked at.
    void FireAndForget(RequestParams request);

    // JSON text of a value and back, with the JSON library's defaults (members with no value
    // are written). A text that does not decode gives none.
    template <class T>
    static std::string SerializeAsString(const T& value) {
        return Json(value).dump();
    }
    template <class T>
    static std::optional<T> DeserializeFromString(std::string_view text) {
        try {
            return Json::parse(text).template get<T>();
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    // The stored text of the key decoded by DeserializeFromString when the engine's
    // preferences hold the key; none otherwise.
    template <class T>
    static std::optional<T> GetPlayerPref(const std::string& key) {
        if (!Engine::Preferences::HasKey(key)) return std::nullopt;
        return DeserializeFromString<T>(Engine::Preferences::GetString(key));
    }
    // Stores SerializeAsString of the value under the key and saves the preferences at once.
    template <class T>
    static void SetPlayerPref(const std::string& key, const T& value) {
        Engine::Preferences::SetString(key, SerializeAsString(value));
        Engine::Preferences::Save();
    }
    static void ClearPlayerPref(const std::string& key) { Engine::Preferences::DeleteKey(key); }

    // The JSON text decoded with the framework's settings; none (logged "From type <T>")
    // when it does not decode.
    template <class T>
    static std::optional<T> DecodeJson(std::span<const std::uint8_t> bytes) {
        try {
            return JsonUtils::ApplyReadSettings(Json::parse(bytes.begin(), bytes.end())).template get<T>();
        } catch (const std::exception& e) {
            Log::Exception(e, "From type {0}", Base::DemangledName(typeid(T)));
            return std::nullopt;
        }
    }
    // The data of a MessagePack answer envelope; none (logged) when the bytes do not decode.
    template <class T>
    std::optional<T> DecodeResponse(std::span<const std::uint8_t> bytes) const {
        try {
            return MessagePack().DeserializeResponse<T>(bytes);
        } catch (const std::exception& e) {
            Log::Exception(e, "From type {0}", Base::DemangledName(typeid(T)));
            return std::nullopt;
        }
    }

    // A POST of `body` as MessagePack to the game API's `path` of `service`.
    template <class TBody>
    RequestParams MessagePackPost(std::string_view service, std::string_view path, const TBody& body) const {
        RequestParams request;
        request.Method = "POST";
        request.Url = MakeGameApiUrl(service, path);
        request.Body = MessagePack().Serialize(body);
        return request;
    }

    // The OnlineCore of the same scene object; nullptr when it has none.
    OnlineCore* Core() const { return _core.Get(); }
    const MessagePackHelper& MessagePack() const { return _messagePack; }

protected:
    // Finds the sibling OnlineCore and makes the service's codec.
    void InitBase();

private:
    template <class T>
    struct AsyncDecoding {
        Bytes bytes;
        std::optional<T> data;
        std::atomic<bool> done{false};
    };

    static Engine::Routine RunAttempts(RequestParams request, std::int64_t& code, Bytes& responseData,
                                       RetryStatus& retry);

    Engine::Handle<OnlineCore> _core;
    MessagePackHelper _messagePack;
};

template <class T>
class ServiceComponent : public ServiceComponentBase {
public:
    // The registered instance of this kind; nullptr before one woke and once it is destroyed.
    static T* Instance() { return Registered().Get(); }
    // Online access is on and an instance is registered.
    static bool Available() { return OnlineSettings::OnlineEnabled && Instance() != nullptr; }

    // Runs the action only when Available.
    template <class Action>
        requires std::is_void_v<decltype(std::declval<const Action&>()())>
    static void IfAvailable(const Action& action) {
        if (Available()) action();
    }
    // The provider's value when Available (not called otherwise), else its type's default.
    template <class Provider>
        requires(!std::is_void_v<decltype(std::declval<const Provider&>()())>)
    static auto IfAvailable(const Provider& provider) -> decltype(provider()) {
        if (!Available()) return {};
        return provider();
    }

protected:
    void Awake() override { InitComponent(static_cast<T*>(this)); }
    // Stores the instance as the one of its kind, finds the sibling OnlineCore and makes the
    // service's codec.
    virtual void InitComponent(T* instance) {
        Registered() = Engine::Handle<T>(instance);
        InitBase();
    }

private:
    static Engine::Handle<T>& Registered() {
        static Engine::Handle<T> instance;
        return instance;
    }
};

}  // namespace Framework::Online
