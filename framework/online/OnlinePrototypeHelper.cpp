#include "framework/online/OnlinePrototypeHelper.h"

#include "core/util/Base64.h"
#include "core/util/StringHelper.h"
#include "framework/app/SystemCore.h"
#include "platform/base/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Waits.h"
#include "platform/engine/WebRequest.h"

namespace Framework::Online {

void to_json(Json& j, const ListResult& value) { j = Json{{"list", value.list}}; }

void from_json(const Json& j, ListResult& value) {
    const auto list = j.find("list");
    if (list != j.end() && list->is_array()) list->get_to(value.list);
}

namespace {

void StartOnUpdater(Engine::Routine routine) {
    if (SystemUpdaterComponent* updater = SystemCore::Updater.Get())
        updater->StartCoroutine(std::move(routine));
    else
        Log::ErrorCategory(OnlinePrototypeHelper::LogId, "No update loop to run the request on");
}

}  // namespace

std::string OnlinePrototypeHelper::Prefix() { return Engine::Application::identifier() + "."; }

std::vector<std::string> OnlinePrototypeHelper::GetFullGameNames(const std::vector<std::string>& names) {
    std::vector<std::string> full;
    full.reserve(names.size());
    for (const std::string& name : names) full.push_back(Prefix() + name);
    return full;
}

void OnlinePrototypeHelper::LogOutcome(bool success, const char* traced, const char* warned,
                                       const std::string& fullName) {
    if (!verbose) return;
    if (success)
        Log::TraceCategory(LogId, traced, fullName);
    else
        Log::WarningCategory(LogId, warned, fullName);
}

Engine::Routine OnlinePrototypeHelper::Send(std::string request, OperationResult<std::string>* res) {
    if (AccessToken.empty()) {
        Log::WarningCategory(LogId, "No access token is set for the prototype store; the request is not sent");
        co_return;
    }
    auto web = std::make_shared<Engine::WebRequest>(FunctionUrl, "POST", std::vector<std::uint8_t>(request.begin(), request.end()),
                                                    "application/json");
    web->SetRequestHeader("authorization", AccessToken);
    web->SetTimeout(TimeoutSeconds);
    web->SendWebRequest();
    Engine::WebRequest* waiting = web.get();
    co_await Engine::WaitUntil([waiting] { return waiting->isDone(); });
    if (!res) co_return;
    const long status = web->responseCode();
    if (status == 200 && web->error().empty() && web->uploadProgress() >= 1.0f) {
        res->Code = 200;
        res->Data = web->text();
    } else if (status != 0) {
        res->Code = status;
        res->Data.reset();
    }
}

Engine::Routine OnlinePrototypeHelper::Run(std::string request) { return Send(std::move(request), nullptr); }

// --- Listing ----------------------------------------------------------------------------------

Engine::Routine OnlinePrototypeHelper::ListAnyGame(OperationResult<std::vector<std::string>>* res, bool verbose) {
    OperationResult<ListResult> own;
    co_await Run<ListResult>(PrototypeRequestWriter::List(), &own);
    if (verbose) {
        if (own.Successful() && own.Data)
            Log::TraceCategory(LogId, "Listed {0} files:\n{1}", static_cast<std::int64_t>(own.Data->list.size()),
                               StringHelper::Join(own.Data->list, "\n"));
        else
            Log::WarningCategory(LogId, "Listing failed");
    }
    if (!res) co_return;
    res->Code = own.Code;
    if (own.Code == 200 && own.Data) res->Data = std::move(own.Data->list);
}

Engine::Routine OnlinePrototypeHelper::List(OperationResult<std::vector<std::string>>* res) {
    co_await ListAnyGame(res, false);
    if (res && res->Data && !res->Data->empty()) {
        const std::string prefix = Prefix();
        std::vector<std::string>& names = *res->Data;
        for (std::size_t i = names.size(); i-- > 0;) {
            std::string& name = names[i];
            if (name.rfind(prefix, 0) != 0) {
                names.erase(names.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            for (std::size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at))
                name.erase(at, prefix.size());
        }
    }
    if (verbose && res) {
        if (res->Successful()) {
            const std::vector<std::string> names = res->Data.value_or(std::vector<std::string>{});
            Log::TraceCategory(LogId, "Listed {0} files:\n{1}", static_cast<std::int64_t>(names.size()),
                               StringHelper::Join(names, "\n"));
        } else {
            Log::WarningCategory(LogId, "Listing failed");
        }
    }
}

// --- Uploads ----------------------------------------------------------------------------------

Engine::Routine OnlinePrototypeHelper::Upload(std::string fileName, Bytes content, OperationResult<std::string>* res) {
    return UploadAnyGame(Prefix() + fileName, std::move(content), res);
}

Engine::Routine OnlinePrototypeHelper::Upload(std::string fileName, std::string content,
                                              OperationResult<std::string>* res) {
    return UploadAnyGame(Prefix() + fileName, std::move(content), res);
}

Engine::Routine OnlinePrototypeHelper::UploadAnyGame(std::string fileName, Bytes content,
                                                     OperationResult<std::string>* res) {
    OperationResult<std::string> made;
    if (!res) res = &made;
    co_await Send(PrototypeRequestWriter::Put(fileName, Base64::Encode(content)), res);
    LogOutcome(res->Successful(), "Uploaded bytes[]: {0}", "Upload bytes[] FAILED: {0}", fileName);
}

Engine::Routine OnlinePrototypeHelper::UploadAnyGame(std::string fileName, std::string content,
                                                     OperationResult<std::string>* res) {
    OperationResult<std::string> made;
    if (!res) res = &made;
    co_await Send(PrototypeRequestWriter::Put(fileName, content), res);
    LogOutcome(res->Successful(), "Uploaded: {0}", "Upload FAILED: {0}", fileName);
}

void OnlinePrototypeHelper::StartUpload(std::string fileName, Bytes content) {
    StartOnUpdater(Upload(std::move(fileName), std::move(content), nullptr));
}

// --- Downloads --------------------------------------------------------------------------------

Engine::Routine OnlinePrototypeHelper::Download(std::string fileName, OperationResult<Bytes>* res) {
    return DownloadAnyGame(Prefix() + fileName, res);
}

Engine::Routine OnlinePrototypeHelper::Download(std::string fileName, OperationResult<std::string>* res) {
    return DownloadAnyGame(Prefix() + fileName, res);
}

Engine::Routine OnlinePrototypeHelper::DownloadAnyGame(std::string fileName, OperationResult<Bytes>* res) {
    OperationResult<std::string> text;
    co_await Send(PrototypeRequestWriter::Get(fileName), &text);
    LogOutcome(text.Successful(), "Downloaded bytes[]: {0}", "Download bytes[] FAILED: {0}", fileName);
    if (!res) co_return;
    if (!text.Successful()) {
        res->Code = 404;
        co_return;
    }
    std::optional<Bytes> bytes = Base64::Decode(text.Data.value_or(""));
    if (!bytes) {
        Log::ExceptionCategory(LogId, Base::FormatException("The stored text is not Base64."),
                               "{0} - possible expected conversion error:", fileName);
        co_return;
    }
    res->Code = 200;
    res->Data = std::move(*bytes);
}

Engine::Routine OnlinePrototypeHelper::DownloadAnyGame(std::string fileName, OperationResult<std::string>* res) {
    OperationResult<std::string> made;
    if (!res) res = &made;
    co_await Send(PrototypeRequestWriter::Get(fileName), res);
    if (!verbose) co_return;
    if (res->Successful())
        Log::TraceCategory(LogId, "Downloaded: {0} *** {1}", fileName, res->Data.value_or(""));
    else
        Log::WarningCategory(LogId, "Download FAILED: {0}", fileName);
}

Engine::Routine OnlinePrototypeHelper::Download(std::vector<std::string> fileNames, OperationResult<Slots<Bytes>>* res) {
    return DownloadAnyGame(GetFullGameNames(fileNames), res);
}

Engine::Routine OnlinePrototypeHelper::Download(std::vector<std::string> fileNames,
                                                OperationResult<Slots<std::string>>* res) {
    return DownloadAnyGame(GetFullGameNames(fileNames), res);
}

Engine::Routine OnlinePrototypeHelper::DownloadAnyGame(std::vector<std::string> fileNames,
                                                       OperationResult<Slots<Bytes>>* res) {
    return DownloadAnyGameImpl<Bytes>(std::move(fileNames), res, [](std::string name, OperationResult<Bytes>* one) {
        return DownloadAnyGame(std::move(name), one);
    });
}

Engine::Routine OnlinePrototypeHelper::DownloadAnyGame(std::vector<std::string> fileNames,
                                                       OperationResult<Slots<std::string>>* res) {
    return DownloadAnyGameImpl<std::string>(std::move(fileNames), res,
                                            [](std::string name, OperationResult<std::string>* one) {
                                                return DownloadAnyGame(std::move(name), one);
                                            });
}

// --- Deletes ----------------------------------------------------------------------------------

Engine::Routine OnlinePrototypeHelper::Delete(std::string fileName, OperationResult<std::string>* res) {
    return DeleteAnyGame(Prefix() + fileName, res);
}

Engine::Routine OnlinePrototypeHelper::DeleteAnyGame(std::string fileName, OperationResult<std::string>* res) {
    OperationResult<std::string> made;
    if (!res) res = &made;
    co_await Send(PrototypeRequestWriter::Delete(fileName), res);
    LogOutcome(res->Successful(), "Deleted: {0}", "Delete FAILED: {0}", fileName);
}

void OnlinePrototypeHelper::StartDelete(std::string fileName) { StartOnUpdater(Delete(std::move(fileName), nullptr)); }

}  // namespace Framework::Online
