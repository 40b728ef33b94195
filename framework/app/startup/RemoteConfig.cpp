/*
 * Keeps a configuration delivered by a cloud function up to date. Initialize gives the registered
 * readers the cached copy and schedules GlobalUpdate, which lets them fill one shared request; the
 * completion stores the answer, caches it and passes it on. Custom updates call the same function
 * with their own request and handler and leave the stored configuration and the cache alone. One
 * flag for each kind admits a single call at a time, and the completion clears it to let waiting
 * routines go on.
 */
#include "framework/app/startup/RemoteConfig.h"

#include <algorithm>
#include <exception>
#include <span>
#include <string_view>

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "framework/app/SystemCore.h"
#include "framework/assets/patch/PatchManager.h"
#include "framework/online/CloudFunctionService.h"
#include "core/IOException.h"
#include "platform/base/File.h"
#include "platform/base/FileSystem.h"
#include "platform/engine/Waits.h"

namespace Framework {

namespace {

using Online::CloudFunctionService;
using Online::OperationResult;

// Starts the routine on the framework's update loop; false (logged) without one.
bool StartOnUpdater(Engine::Routine routine) {
    SystemUpdaterComponent* updater = SystemCore::Updater.Get();
    if (updater == nullptr) {
        Log::WarningCategory(RemoteConfig::LogId, "No update loop to run the remote configuration on");
        return false;
    }
    updater->StartCoroutine(std::move(routine));
    return true;
}

// The answer a completion passes on: the data of a successful call, else none (logged).
const RemoteConfig::Response* Answer(OperationResult<RemoteConfig::Response>& result) {
    if (!result.Successful()) {
        Log::TraceCategory(RemoteConfig::LogId, "Fetch failed");
        return nullptr;
    }
    if (!result.Data) {
        Log::TraceCategory(RemoteConfig::LogId, "Fetched data is null");
        return nullptr;
    }
    // Points into the result, so it is valid only during the completion; whoever needs the data
    // longer has to copy it.
    return &*result.Data;
}

void TellReaders(const RemoteConfig::Response* response) {
    // Works on a copy, so a reader may register or unregister inside ParseResponse without
    // upsetting the loop. The response is null after a failed fetch, and readers must accept that.
    const std::vector<RemoteConfig::IRemoteConfig*> readers = RemoteConfig::configs();
    for (RemoteConfig::IRemoteConfig* reader : readers) reader->ParseResponse(response);
}

}  // namespace

namespace {

// Both records hold one optional member, "deprecation".
template <class Record>
void WriteRecord(Json& json, const Record& record) {
    json = Json::object();
    if (record.deprecation)
        json["deprecation"] = *record.deprecation;
    else
        json["deprecation"] = nullptr;
}

template <class Record>
void ReadRecord(const Json& json, Record& record) {
    // Cleared first, so a missing key and a null value both leave the member empty, even in a
    // record that was filled before.
    record = {};
    const auto it = json.find("deprecation");
    if (it != json.end() && !it->is_null()) record.deprecation = it->get<typename decltype(record.deprecation)::value_type>();
}

}  // namespace

// The Json type finds these four overloads by argument type; Json(response), get<Response>() and
// the cloud call's records rely on them.
void to_json(Json& json, const RemoteConfig::Response& response) { WriteRecord(json, response); }
void from_json(const Json& json, RemoteConfig::Response& response) { ReadRecord(json, response); }
void to_json(Json& json, const RemoteConfig::Request& request) { WriteRecord(json, request); }
void from_json(const Json& json, RemoteConfig::Request& request) { ReadRecord(json, request); }

std::string RemoteConfig::configFilePath() {
    return Base::Path::Combine(Patch::PatchManager::ContentPath(), configFileName);
}

std::vector<RemoteConfig::IRemoteConfig*>& RemoteConfig::configs() {
    static auto* readers = new std::vector<IRemoteConfig*>();  // never freed: see the header
    return *readers;
}

// Removes every entry equal to the pointer and does nothing when there is none.
void RemoteConfig::Unregister(IRemoteConfig* reader) { std::erase(configs(), reader); }

void RemoteConfig::Reset() {
    configs().clear();
    currentConfig.reset();
    isUpdatingGlobal = isUpdatingCustom = false;
    onCustomResponseReceived = nullptr;
}

void RemoteConfig::Initialize() {
    // A cached copy that is missing, unreadable or malformed is only logged. The assignment comes
    // after parsing, so a failure leaves currentConfig as it was, and the update below is
    // scheduled in any case.
    try {
        Base::FileError error;
        const auto bytes = Base::FileSystem::Current()->ReadAllBytes(configFilePath(), &error);
        if (!bytes) throw IOException(error.Message.empty() ? "Could not read " + configFilePath() : error.Message);
        currentConfig = Json::parse(bytes->begin(), bytes->end()).get<Response>();
        // Readers can be called twice in a session: here with the cached copy and again when the
        // fetch completes.
        if (currentConfig) TellReaders(&*currentConfig);
    } catch (const std::exception& e) {
        Log::WarningCategory(LogId, "Could not file local copy of {0} from Exception:\n{1}", std::string(configFileName),
                             Log::FormatInnerException(e));
    }
    ScheduleUpdate();
}

void RemoteConfig::ScheduleUpdate() { StartOnUpdater(GlobalUpdate()); }

Engine::Routine RemoteConfig::GlobalUpdate() {
    // A second caller sends nothing. It waits for the running update and returns, because that
    // answer goes to all readers anyway.
    if (isUpdatingGlobal) {
        while (isUpdatingGlobal) co_await Engine::NextFrame{};
        co_return;
    }
    // Set before waiting for the service, so that callers arriving during the wait join this
    // update and do not start another.
    isUpdatingGlobal = true;
    while (CloudFunctionService::Instance() == nullptr) co_await Engine::NextFrame{};
    Request request;
    for (IRemoteConfig* reader : std::vector<IRemoteConfig*>(configs())) reader->FillRequest(request);
    CloudFunctionService::CallNamed<Request, Response>(functionName, std::move(request), &RemoteConfig::OnGlobalUpdateReceived);
}

void RemoteConfig::OnGlobalUpdateReceived(OperationResult<Response>& result) {
    const Response* response = Answer(result);
    if (response != nullptr) {
        // Stored before the readers are told, so currentConfig already holds the new data inside
        // ParseResponse. After a failed fetch the previous configuration and its cache file stay.
        currentConfig = *response;
        WriteCache(*response);
    }
    TellReaders(response);
    // Cleared last, so that routines waiting in GlobalUpdate resume after the readers have been
    // told.
    isUpdatingGlobal = false;
}

bool RemoteConfig::WriteCache(const Response& response) {
    const std::string path = configFilePath();
    // The text goes to a file beside the real one first, so a failed write leaves the old cache
    // untouched.
    const std::string fresh = path + ".new";
    const std::string text = Json(response).dump();
    // Only a view of text, which must stay alive until the write is done.
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    const auto files = Base::FileSystem::Current();
    Base::FileError error;
    files->CreateDirectory(Patch::PatchManager::ContentPath(), &error);
    if (!files->WriteAllBytes(fresh, bytes, &error)) {
        Log::WarningCategory(LogId, "Could not write {0}: {1}", fresh, error.Message);
        return false;
    }
    // The old file is given up only now that the new one is fully written; it has to go before the
    // rename can take its name.
    if (files->Exists(path) && !files->Delete(path, &error)) {
        Log::WarningCategory(LogId, "Could not replace {0}: {1}", path, error.Message);
        return false;
    }
    if (!files->Rename(fresh, path, &error)) {
        Log::WarningCategory(LogId, "Could not rename {0}: {1}", fresh, error.Message);
        return false;
    }
    return true;
}

void RemoteConfig::ScheduleCustomUpdate(RequestInitializer requestInitializer, ResponseHandler onResponseReceived) {
    StartOnUpdater(ScheduleCustomUpdateProcess(std::move(requestInitializer), std::move(onResponseReceived)));
}

// Both callbacks are taken by value, since the routine has to own them across its waits.
Engine::Routine RemoteConfig::ScheduleCustomUpdateProcess(RequestInitializer requestInitializer,
                                                         ResponseHandler onResponseReceived) {
    while (isUpdatingCustom) co_await Engine::NextFrame{};
    isUpdatingCustom = true;
    // The completion is a plain function without captures, so the handler travels in this one
    // static slot. That is why custom updates queue up, each sending its own request in turn.
    onCustomResponseReceived = std::move(onResponseReceived);
    while (CloudFunctionService::Instance() == nullptr) co_await Engine::NextFrame{};
    Request request;
    // Without an initializer the request goes out with an empty "deprecation".
    if (requestInitializer) requestInitializer(request);
    CloudFunctionService::CallNamed<Request, Response>(functionName, std::move(request), &RemoteConfig::OnCustomUpdateReceived);
}

void RemoteConfig::OnCustomUpdateReceived(OperationResult<Response>& result) {
    const Response* response = Answer(result);
    // The slot is emptied before the call, so the handler and what it captures are released when
    // this function returns.
    const ResponseHandler handler = std::exchange(onCustomResponseReceived, nullptr);
    if (handler) handler(response);
    // Cleared after the handler has run: a handler that schedules another custom update finds the
    // flag still set, and the new routine waits for a later frame.
    isUpdatingCustom = false;
}

}  // namespace Framework
