/*
 * Runs downloads one at a time from a queue, split between callers that enqueue and a coroutine
 * that fetches. The Download overloads narrow to one that copies the files into a pooled request,
 * queues it and starts it when nothing is running. DownloadFiles then fetches and stores each file
 * in turn and reports it to the result, and EndDownload calls the finished callback, returns the
 * pooled objects and starts the front of the queue. A running request stays in the queue until
 * EndDownload, while _currentDownload marks it as running.
 */
#include "framework/assets/download/DownloadManager.h"

#include <utility>

#include "core/Log.h"
#include "core/Loom.h"
#include "core/util/Guid.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/engine/Waits.h"

namespace Framework::Download {

std::string DownloadManager::UnsupportedBrowserUrl;

DownloadManager::DownloadManager()
    : _requestsPool([] { return std::make_shared<DownloadRequest>(); }, DefaultPoolCapacity),
      _fileResultsPool([] { return std::make_shared<DownloadFileResult>(); }, DefaultPoolCapacity),
      _stringListPool([] { return std::make_shared<StringList>(); }, DefaultPoolCapacity),
      _fileRequestsPool([] { return std::make_shared<FileRequestList>(); }, DefaultPoolCapacity) {
    // Prepare and CreateRequests append to their lists instead of replacing them, so pooled
    // objects must be emptied on return; otherwise files of an earlier download would be fetched
    // again. Resetting a request also drops its callbacks and whatever they captured.
    _requestsPool.onItemDispose = [](const std::shared_ptr<DownloadRequest>& r) { r->Reset(); };
    _fileResultsPool.onItemDispose = [](const std::shared_ptr<DownloadFileResult>& r) { r->Reset(); };
    _stringListPool.onItemDispose = [](const std::shared_ptr<StringList>& l) { l->clear(); };
    _fileRequestsPool.onItemDispose = [](const std::shared_ptr<FileRequestList>& l) { l->clear(); };
}

DownloadResult& DownloadManager::Download(const std::string& url, const std::string& output, DownloadParameters parameters) {
    auto urls = _stringListPool.Get();
    auto outputs = _stringListPool.Get();
    urls->push_back(url);
    outputs->push_back(output);
    DownloadResult& result = Download(*urls, outputs.get(), std::move(parameters));
    // The lists can go back to the pool at once because the queued request keeps its own copy of
    // the address and output.
    _stringListPool.Dispose(urls);
    _stringListPool.Dispose(outputs);
    return result;
}

DownloadResult& DownloadManager::Download(const StringList& urls, const StringList* outputs, DownloadParameters parameters) {
    auto list = _fileRequestsPool.Get();
    CreateRequests(urls, outputs, *list);
    DownloadResult& result = Download(*list, std::move(parameters));
    _fileRequestsPool.Dispose(list);
    return result;
}

DownloadResult& DownloadManager::Download(const FileRequestList& requests, std::optional<DownloadParameters> parameters) {
    RequestPtr request = AddPendingDownload(requests, parameters ? std::move(*parameters) : DownloadParameters{});
    if (!_currentDownload) StartDownload(request);
    return request->Result();
}

void DownloadManager::Cancel() {
    if (_currentDownload) _currentDownload->Canceled = true;
}

DownloadFileResult* DownloadManager::GetStatus(const std::string& url) const {
    if (!_currentDownload) return nullptr;
    // An empty url is found in each non-empty address, so it gives the first such file. The
    // pointer is to a pooled object that is reset when the download ends.
    for (const auto& file : _currentDownload->Result().FileResults())
        if (!file->Url().empty() && file->Url().find(url) != std::string::npos) return file.get();
    return nullptr;
}

void DownloadManager::CreateRequests(const StringList& urls, const StringList* outputs, FileRequestList& list) {
    for (std::size_t i = 0; i < urls.size(); ++i) {
        std::optional<std::string> output;
        // Outputs are paired by index: with three addresses and one output, the last two files get
        // none and are held in memory, and surplus outputs are ignored.
        if (outputs && i < outputs->size()) output = (*outputs)[i];
        list.emplace_back(urls[i], std::move(output));
    }
}

DownloadManager::RequestPtr DownloadManager::AddPendingDownload(const FileRequestList& requests, DownloadParameters parameters) {
    // The token comes first: if CreateToken throws, no request has been taken from the pool or
    // queued.
    std::string token = CreateToken();
    RequestPtr request = _requestsPool.Get();
    request->Prepare(std::move(token), requests, std::move(parameters));
    _downloadQueue.push_back(request);
    return request;
}

std::string DownloadManager::CreateToken() const {
    // The bound is inclusive, so a MaxTokenAttempt of 4 allows five tries before the throw.
    for (int attempt = 0; attempt <= MaxTokenAttempt; ++attempt) {
        std::string token = Guid::NewGuid().ToString();
        if (!TokenExists(token)) return token;
    }
    throw Base::InvalidOperationException("Failed to generate a unique GUID");
}

int DownloadManager::GetIndexByToken(const std::string& token) const {
    for (std::size_t i = 0; i < _downloadQueue.size(); ++i)
        if (_downloadQueue[i]->Token() == token) return static_cast<int>(i);
    return -1;
}

void DownloadManager::RemovePendingDownload(const std::string& token) {
    const int index = GetIndexByToken(token);
    if (index >= 0) _downloadQueue.erase(_downloadQueue.begin() + index);
}

DownloadManager::~DownloadManager() {
    if (Engine::Behaviour* host = _routineHost.Get()) host->StopCoroutine(_routine);
}

void DownloadManager::StartDownload(RequestPtr request) {
    Loom* host = Loom::Current();
    if (host == nullptr) {
        // Outside play mode, or once the dispatcher is gone, nothing runs the routine: the
        // download waits in the queue and starts after the next one asked for.
        Log::ErrorCategory(LogId, "A download cannot start without the main-thread dispatcher (Loom)");
        return;
    }
    // Set before the routine starts, so that a Download call made from a started callback only
    // queues.
    _currentDownload = request;
    _routineHost = Engine::Handle<Engine::Behaviour>(host);
    _routine = host->StartCoroutine(DownloadFiles(std::move(request)));
}

// The request is taken by value so that the coroutine's frame keeps it alive across the wait, and
// still after EndDownload has returned it to the pool.
Engine::Routine DownloadManager::DownloadFiles(RequestPtr request) {
    request->OnDownloadStarted();
    DownloadResult& result = request->Result();
    for (std::size_t i = 0;; ++i) {
        // Also ends an empty or already cancelled download, so the finished callback follows the
        // started one even when nothing is fetched.
        if (i >= request->Requests().size() || request->Canceled) {
            EndDownload(request);
            co_return;
        }
        const FileRequest& file = request->Requests()[i];
        auto fileResult = _fileResultsPool.Get();
        fileResult->Prepare(file.Url, file.Output.value_or(std::string()), request->Token());
        result.OnFileDownloadStarted(fileResult);
        if (file.Url.empty()) {
            fileResult->SetError("Url cannot be null or empty");
            result.OnFileDownloadFinished(fileResult);
            continue;
        }
        auto web = Engine::WebRequest::Get(file.Url);
        fileResult->SetRequest(web);
        web->SendWebRequest();
        co_await Engine::WaitUntil([&web] { return web->isDone(); });
        // The stand-in request reports an answer outside 2xx as an error ("HTTP 404") and
        // hands on no body, so such a file fails and nothing is written or kept.
        if (web->HasError()) {
            fileResult->SetError(web->error());
        } else if (!UnsupportedBrowserUrl.empty() && web->finalUrl() == UnsupportedBrowserUrl) {
            fileResult->SetError("Facebook-UnsupportedBrowser");
        } else {
            SaveDownloadContent(*fileResult, web->data());
        }
        result.OnFileDownloadFinished(fileResult);
    }
}

void DownloadManager::SaveDownloadContent(DownloadFileResult& fileResult, const std::vector<std::uint8_t>& content) {
    const std::string& output = fileResult.Output();
    if (output.empty()) {
        fileResult.Content = content;
        return;
    }
    // Written beside the output and renamed over it once complete, so a crash or a failed
    // write never leaves a truncated file that later counts as present.
    const std::string folder = Base::Path::GetDirectoryName(output);
    if (!folder.empty() && !Base::Directory::Exists(folder) && !Base::Directory::Create(folder)) {
        fileResult.SetError("Cannot create folder '" + folder + "'");
        return;
    }
    // For "a/b.json" the body goes to "a/b.json.download" first; a failed write or rename deletes
    // that file and reports the error under the output's name.
    const std::string temporary = output + ".download";
    if (!Base::File::WriteAllBytes(temporary, content)) {
        Base::File::Delete(temporary);
        fileResult.SetError("Cannot write file '" + output + "'");
        return;
    }
    if (!Base::File::Move(temporary, output)) {
        Base::File::Delete(temporary);
        fileResult.SetError("Cannot write file '" + output + "'");
    }
}

void DownloadManager::EndDownload(const RequestPtr& request) {
    // The flag is copied before the callback, so Success already takes it into account when
    // onFinished reads it. _currentDownload is still set during the callback, so a download asked
    // for there is queued and left to the last line. The token is needed to leave the queue, so
    // that step comes before the release, which clears it.
    request->Result().Canceled = request->Canceled;
    request->OnDownloadFinished();
    RemovePendingDownload(request->Token());
    ReleaseCurrentDownload();
    if (!_downloadQueue.empty()) StartDownload(_downloadQueue.front());
}

void DownloadManager::ReleaseCurrentDownload() {
    if (!_currentDownload) return;
    // The files first: returning the request resets its result and empties the list.
    for (const auto& file : _currentDownload->Result().FileResults()) _fileResultsPool.Dispose(file);
    _requestsPool.Dispose(_currentDownload);
    _currentDownload.reset();
}

}  // namespace Framework::Download
