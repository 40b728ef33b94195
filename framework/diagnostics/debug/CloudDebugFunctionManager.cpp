#include "framework/diagnostics/debug/CloudDebugFunctionManager.h"

#include <algorithm>

#include "core/Log.h"
#include "core/SystemUpdaterComponent.h"
#include "core/util/Guid.h"
#include "core/util/Registration.h"
#include "framework/app/SystemCore.h"
#include "framework/diagnostics/DeveloperSettings.h"
#include "framework/diagnostics/debug/CloudDebugFunction.h"
#include "framework/online/OnlinePrototypeHelper.h"
#include "framework/util/JsonConverter.h"
#include "platform/base/Exception.h"
#include "platform/engine/Waits.h"

namespace Framework::Diagnostics {

namespace {

using Manager = CloudDebugFunctionManager;

constexpr const char* kTextKeys[] = {"profileId", "path", "codeText"};

std::optional<std::string>& TextOf(CloudDebugFunction& function, std::size_t key) {
    return key == 0 ? function.profileId : key == 1 ? function.path : function.codeText;
}

// Whether cloud debug code may run now; logs the warning when it may not.
bool Enabled(const char* operation) {
    if (DeveloperSettings::cloudDebugFunctions()) return true;
    Log::WarningCategory(Manager::LogId, "Cloud debug functions are off: {0} is not done", operation);
    return false;
}

// Whether the store may be asked now: the setting is on and the store is reached over https.
bool StoreReachable(const char* operation) {
    if (!Enabled(operation)) return false;
    const std::string& url = Online::OnlinePrototypeHelper::FunctionUrl;
    std::string scheme = url.substr(0, std::min<std::size_t>(url.size(), 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme == "https://") return true;
    Log::WarningCategory(Manager::LogId, "The prototype store is not reached over https: {0} is not done", operation);
    return false;
}

void StartOnUpdater(Engine::Routine routine) {
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get())
        updater->StartCoroutine(std::move(routine));
    else
        Log::ErrorCategory(Manager::LogId, "No update loop to run the store routine on");
}

std::string NewId() { return Guid::NewGuid().ToString(); }

void LoadAll(const Manager::FunctionList& list) {
    for (const std::shared_ptr<CloudDebugFunction>& function : list)
        if (function) function->PostLoading();
}

// The functions of a stored text, or none (logged) when it does not read.
std::optional<Manager::FunctionList> ReadList(const std::string& text) {
    try {
        const Json array = Json::parse(text);
        if (!array.is_array()) throw Base::FormatException("The stored functions are not a JSON array.");
        Manager::FunctionList list;
        for (const Json& item : array) {
            if (!item.is_object()) throw Base::FormatException("A stored function is not a JSON object.");
            auto function = std::make_shared<CloudDebugFunction>();
            for (std::size_t key = 0; key < std::size(kTextKeys); ++key) {
                const auto found = item.find(kTextKeys[key]);
                if (found == item.end()) continue;
                if (found->is_null()) TextOf(*function, key).reset();
                else TextOf(*function, key) = found->get<std::string>();
            }
            list.push_back(std::move(function));
        }
        return list;
    } catch (const std::exception& e) {
        Log::ExceptionCategory(Manager::LogId, e, "Failed deserialization");
        return std::nullopt;
    }
}

std::optional<std::string> WriteList(const Manager::FunctionList& list) {
    try {
        Json array = Json::array();
        for (const std::shared_ptr<CloudDebugFunction>& function : list) {
            if (!function) continue;
            Json item = Json::object();
            for (std::size_t key = 0; key < std::size(kTextKeys); ++key)
                if (const std::optional<std::string>& text = TextOf(*function, key)) item[kTextKeys[key]] = *text;
            if (function->HasProcessFunction()) item["HasProcessFunction"] = true;
            array.push_back(std::move(item));
        }
        return array.dump();
    } catch (const std::exception& e) {
        Log::ExceptionCategory(Manager::LogId, e, "Failed serialization");
        return std::nullopt;
    }
}

std::shared_ptr<CloudDebugFunction> NewFunction(const std::optional<std::string>& id, const std::optional<std::string>& path,
                                                const std::optional<std::string>& codeText) {
    auto function = std::make_shared<CloudDebugFunction>();
    function->profileId = id;
    function->path = path;
    function->codeText = codeText;
    return function;
}

// Clears the cycle flag when the cycle ends, also when its routine is stopped.
struct CycleFlag {
    CycleFlag() { Manager::isUpdating = true; }
    ~CycleFlag() { Manager::isUpdating = false; }
    CycleFlag(const CycleFlag&) = delete;
    CycleFlag& operator=(const CycleFlag&) = delete;
};

}  // namespace

CloudDebugFunctionManager::FunctionList& CloudDebugFunctionManager::functions() {
    static FunctionList list;
    return list;
}

CloudDebugFunctionManager::FunctionList CloudDebugFunctionManager::GetFunctions() {
    FunctionList& list = functions();
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        const std::string left = a ? a->path.value_or(std::string()) : std::string();
        const std::string right = b ? b->path.value_or(std::string()) : std::string();
        return left < right;
    });
    return list;
}

std::shared_ptr<CloudDebugFunction> CloudDebugFunctionManager::GetFunction(const std::optional<std::string>& id) {
    for (const std::shared_ptr<CloudDebugFunction>& function : functions()) {
        if (function && function->profileId == id) return function;
    }
    return nullptr;
}

Engine::Routine CloudDebugFunctionManager::FetchRoutine(std::function<void()> onEnd) {
    if (!StoreReachable("the fetch")) co_return;
    fetchSuccess = false;
    Online::OperationResult<std::string> result;
    // Routines are awaited by name: no temporary outlives a suspension.
    Engine::Routine download = Online::OnlinePrototypeHelper::Download(std::string(blobId), &result);
    co_await download;
    if (result.Successful()) {
        if (std::optional<FunctionList> read = ReadList(result.Data.value_or(std::string()))) {
            functions() = std::move(*read);
            LoadAll(functions());
            fetchSuccess = true;
        }
    } else if (result.Code == 404) {
        Log::TraceCategory(LogId, "No {0} stored yet: the list is empty", blobId);
        functions() = FunctionList();
        fetchSuccess = true;
    } else {
        Log::WarningCategory(LogId, "Failed fetching {0}", blobId);
    }
    if (onEnd) onEnd();
    LoadAll(FunctionList(functions()));
}

Engine::Routine CloudDebugFunctionManager::SaveRoutine() {
    if (!StoreReachable("the save")) co_return;
    saveSuccess = false;
    if (!fetchSuccess) {
        Log::ErrorCategory(LogId, "Cannot post while fetch have not succeeded");
        co_return;
    }
    const std::optional<std::string> text = WriteList(functions());
    if (!text) co_return;
    Online::OperationResult<std::string> result;
    Engine::Routine upload = Online::OnlinePrototypeHelper::Upload(std::string(blobId), *text, &result);
    co_await upload;
    if (result.Successful()) {
        Log::TraceCategory(LogId, "Post success");
        saveSuccess = true;
    } else {
        Log::ErrorCategory(LogId, "Post FAILED: {0}", result.Code);
    }
}

void CloudDebugFunctionManager::Fetch(std::function<void()> onEnd) { StartOnUpdater(FetchRoutine(std::move(onEnd))); }

void CloudDebugFunctionManager::Save() { StartOnUpdater(SaveRoutine()); }

Engine::Routine CloudDebugFunctionManager::UpdateCycle(std::function<void()> change) {
    while (isUpdating) co_await Engine::NextFrame{};
    const CycleFlag running;
    std::function<void()> applyWhenFetched = [change] {
        if (fetchSuccess) change();
    };
    Engine::Routine fetch = FetchRoutine(std::move(applyWhenFetched));
    co_await fetch;
    if (!fetchSuccess) {
        Log::ErrorCategory(LogId, "The change is not applied and nothing is saved: fetching {0} did not succeed", blobId);
        co_return;
    }
    Engine::Routine save = SaveRoutine();
    co_await save;
}

void CloudDebugFunctionManager::StartCycle(std::function<void()> change) {
    if (!StoreReachable("the update")) return;
    StartOnUpdater(UpdateCycle(std::move(change)));
}

void CloudDebugFunctionManager::AddEmptyFunction(const std::optional<std::string>& path) {
    StartCycle([path] {
        functions().push_back(NewFunction(NewId(), path, std::string(CloudDebugFunction::newFunctionPlaceHolder)));
    });
}

void CloudDebugFunctionManager::AddFunction(const std::optional<std::string>& path,
                                            const std::optional<std::string>& codeText) {
    StartCycle([path, codeText] {
        std::shared_ptr<CloudDebugFunction> function = NewFunction(NewId(), path, codeText);
        function->PostLoading();
        functions().push_back(std::move(function));
    });
}

void CloudDebugFunctionManager::UpdateFunction(const std::optional<std::string>& id,
                                               const std::optional<std::string>& path,
                                               const std::optional<std::string>& codeText) {
    std::optional<std::string> target = id;
    if (!target || target->empty()) {
        target = NewId();
    } else if (const std::shared_ptr<CloudDebugFunction> present = GetFunction(target);
               present && present->path == path && present->codeText == codeText) {
        return;
    }
    StartCycle([target, path, codeText] {
        if (const std::shared_ptr<CloudDebugFunction> present = GetFunction(target)) {
            present->path = path;
            present->codeText = codeText;
            return;
        }
        std::shared_ptr<CloudDebugFunction> function = NewFunction(target, path, codeText);
        function->PostLoading();
        functions().push_back(std::move(function));
    });
}

void CloudDebugFunctionManager::RemoveFunction(const std::optional<std::string>& id) {
    StartCycle([id] {
        FunctionList& list = functions();
        const auto found = std::find_if(list.begin(), list.end(), [&id](const auto& f) { return f && f->profileId == id; });
        if (found != list.end()) list.erase(found);
    });
}

std::optional<std::string> CloudDebugFunctionManager::GetJsonContent() { return WriteList(functions()); }

void CloudDebugFunctionManager::ApplyJsonContent(const std::string& json) {
    if (!Enabled("applying a JSON text")) return;
    std::optional<FunctionList> read = ReadList(json);
    if (!read) return;
    functions() = std::move(*read);
    LoadAll(functions());
}

void CloudDebugFunctionManager::Reset() {
    functions().clear();
    fetchSuccess = false;
    isUpdating = false;
    saveSuccess = false;
}

void CloudDebugFunctionManager::Reflect(TypeBuilder<CloudDebugFunctionManager>& t) {
    using Self = CloudDebugFunctionManager;
    t.Name("Framework.Diagnostics", "CloudDebugFunctionManager")
        .Static()
        .StaticMethod("GetFunction", &Self::GetFunction, {"id"})
        .StaticMethod("GetFunctions", &Self::GetFunctions)
        .StaticMethod("Save", &Self::Save)
        .StaticMethod("AddEmptyFunction", &Self::AddEmptyFunction, {"path"})
        .StaticMethod("AddFunction", &Self::AddFunction, {"path", "codeText"})
        .StaticMethod("UpdateFunction", &Self::UpdateFunction, {"id", "path", "codeText"})
        .StaticMethod("RemoveFunction", &Self::RemoveFunction, {"id"})
        .StaticMethod("GetJsonContent", &Self::GetJsonContent)
        .StaticMethod("ApplyJsonContent", &Self::ApplyJsonContent, {"json"})
        .StaticMethod("IsUpdating", &Self::IsUpdating);
}

}  // namespace Framework::Diagnostics
