#pragma once
// The base of every backend service: a scene component that registers itself as the one
// instance of its kind when it wakes, builds game-API addresses and sends requests.
//
//     class BlobStorage : public ServiceComponent<BlobStorage> { ... };
//     if (BlobStorage::Available()) ...

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/online/OnlineSettings.h"
#include "framework/online/RequestParams.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {

class ServiceComponentBase : public Engine::Behaviour {
public:
    // "{Protocol}://{MetaApiHost}/api/{service}{path}"; the path carries its own leading "/".
    static std::string MakeGameApiUrl(std::string_view service, std::string_view path);

    // Sends the request and waits for its answer: `code` becomes the HTTP status (0 when no
    // answer came) and `responseData` the body of a 2xx answer. While online access is off
    // nothing is sent and `code` becomes 0. The request and both outputs must outlive the
    // routine.
    static Engine::Routine RunRequest(const RequestParams& request, std::int64_t& code,
                                      std::vector<std::uint8_t>& responseData);
};

template <class T>
class ServiceComponent : public ServiceComponentBase {
public:
    // The registered instance of this kind; nullptr before one woke and once it is destroyed.
    static T* Instance() { return Registered().Get(); }
    // Online access is on and an instance is registered.
    static bool Available() { return OnlineSettings::OnlineEnabled && Instance() != nullptr; }

protected:
    void Awake() override { InitComponent(static_cast<T*>(this)); }
    // Stores the instance as the one of its kind.
    virtual void InitComponent(T* instance) { Registered() = Engine::Handle<T>(instance); }

private:
    static Engine::Handle<T>& Registered() {
        static Engine::Handle<T> instance;
        return instance;
    }
};

}  // namespace Framework::Online
