#pragma once
// The remote configuration: a small record fetched from the backend's cloud function
// "remote-config", the last good answer kept in the patch folder's "remoteConfig.json"
// (JSON; written to a new file, then renamed over the old one), and every answer handed to
// the registered readers. Each reader adds its part to the request and takes its part of the
// response (none after a failed fetch).
//
//   RemoteConfig::configs().push_back(&reader);   // before Initialize
//   RemoteConfig::Initialize();                   // the cache to the readers, then a global update
//   RemoteConfig::ScheduleCustomUpdate([](RemoteConfig::Request& r) { ... },
//                                      [](const RemoteConfig::Response* answer) { ... });
//
// Global updates are de-duplicated (an ask while one runs waits for it and sends nothing);
// custom updates run one after another, each with its own request, and their answers are
// neither cached nor given to the readers. The routines run on SystemCore's update loop and
// wait frame by frame for the cloud-function service. Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/startup/DeprecationRecords.h"
#include "framework/data/KeyedRecordFormatter.h"
#include "framework/util/JsonConverter.h"
#include "platform/engine/Routine.h"

namespace Framework::Online {
template <class T>
class OperationResult;
}

namespace Framework {

class RemoteConfig {
public:
    static constexpr const char* LogId = "RemoteConfig";
    static constexpr const char* configFileName = "remoteConfig.json";
    static constexpr const char* functionName = "remote-config";

    struct Request {
        std::optional<DeprecatedVersions::DeprecationRequest> deprecation;
        static auto MessagePackKeys() { return Online::MessagePackObject(Online::Key("deprecation", &Request::deprecation)); }
        friend bool operator==(const Request&, const Request&) = default;
    };
    struct Response {
        std::optional<DeprecatedVersions::DeprecationResponse> deprecation;
        static auto MessagePackKeys() { return Online::MessagePackObject(Online::Key("deprecation", &Response::deprecation)); }
        friend bool operator==(const Response&, const Response&) = default;
    };

    using RequestInitializer = std::function<void(Request&)>;
    using ResponseHandler = std::function<void(const Response*)>;

    // A reader of the remote configuration.
    class IRemoteConfig {
    public:
        virtual ~IRemoteConfig() = default;
        virtual void FillRequest(Request& request) = 0;
        // nullptr after a failed or empty fetch.
        virtual void ParseResponse(const Response* response) = 0;
    };

    // The registered readers, in registration order. Kept for the whole process, so that a
    // reader leaving during the process's exit still finds the list.
    static std::vector<IRemoteConfig*>& configs();
    // The last response read from the cache or received by a global update.
    static inline std::optional<Response> currentConfig;
    static inline bool isUpdatingGlobal = false;
    static inline bool isUpdatingCustom = false;
    static inline ResponseHandler onCustomResponseReceived;

    // The cache file: the patch content folder's "remoteConfig.json".
    static std::string configFilePath();
    // Removes a reader (a reader going away); nothing when it is not registered.
    static void Unregister(IRemoteConfig* reader);

    // Loads the cache and hands it to the readers (a missing or unreadable cache is a
    // warning), then ScheduleUpdate.
    static void Initialize();
    // Starts a global update on the update loop.
    static void ScheduleUpdate();
    static void ScheduleCustomUpdate(RequestInitializer requestInitializer, ResponseHandler onResponseReceived);
    // The custom update itself, for callers that run it inside their own routine; it ends
    // once the request is sent.
    static Engine::Routine ScheduleCustomUpdateProcess(RequestInitializer requestInitializer, ResponseHandler onResponseReceived);

    // Tests: forgets the readers, the current answer and the flags.
    static void Reset();

private:
    static Engine::Routine GlobalUpdate();
    static void OnGlobalUpdateReceived(Online::OperationResult<Response>& result);
    static void OnCustomUpdateReceived(Online::OperationResult<Response>& result);
    static bool WriteCache(const Response& response);
};

void to_json(Json& json, const RemoteConfig::Response& response);
void from_json(const Json& json, RemoteConfig::Response& response);
void to_json(Json& json, const RemoteConfig::Request& request);
void from_json(const Json& json, RemoteConfig::Request& request);

}  // namespace Framework
