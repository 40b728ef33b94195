#pragma once
// The serial download queue: one download at a time in the order asked for, the files of a
// download one after another, each written to its output (through a temporary file beside
// it, renamed over it once complete) or held in memory. Downloads run as routines on the
// main-thread dispatcher (Loom); a download asked for while there is none (outside play
// mode, or once it is gone) is logged and waits in the queue, and starts after the next
// download asked for. Requests, results and file results come from the queue's pools and
// are valid only until the download's finished callback returns.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/Pool.h"
#include "framework/assets/download/DownloadFileResult.h"
#include "framework/assets/download/DownloadParameters.h"
#include "framework/assets/download/DownloadRequest.h"
#include "framework/assets/download/DownloadResult.h"
#include "framework/assets/download/FileRequest.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Framework::Download {

class DownloadManager {
public:
    static constexpr const char* LogId = "DownloadManager";
    static constexpr int DefaultPoolCapacity = 2;
    static constexpr int MaxTokenAttempt = 4;
    using StringList = std::vector<std::string>;
    using FileRequestList = std::vector<FileRequest>;

    // The address a request reports when the social network answers with its unsupported-
    // browser page; empty turns the check off.
    static std::string UnsupportedBrowserUrl;

    DownloadManager();
    // Stops the running download's routine, which would otherwise resume on a manager that is gone.
    ~DownloadManager();
    DownloadManager(const DownloadManager&) = delete;
    DownloadManager& operator=(const DownloadManager&) = delete;

    DownloadResult& Download(const std::string& url, const std::string& output, DownloadParameters parameters);
    DownloadResult& Download(const StringList& urls, const StringList* outputs, DownloadParameters parameters);
    DownloadResult& Download(const FileRequestList& requests, std::optional<DownloadParameters> parameters = std::nullopt);

    // Cancels the running download after the file in flight; waiting downloads stay.
    void Cancel();
    // The paused flag only: downloads start and go on whatever its value.
    void Pause() { _pause = true; }
    void Resume() { _pause = false; }
    bool IsPaused() const { return _pause; }

    // The first started file of the running download whose address contains url.
    DownloadFileResult* GetStatus(const std::string& url) const;
    DownloadRequest* CurrentDownload() const { return _currentDownload.get(); }
    bool TokenExists(const std::string& token) const { return GetIndexByToken(token) >= 0; }

private:
    using RequestPtr = std::shared_ptr<DownloadRequest>;

    static void CreateRequests(const StringList& urls, const StringList* outputs, FileRequestList& list);
    RequestPtr AddPendingDownload(const FileRequestList& requests, DownloadParameters parameters);
    std::string CreateToken() const;
    int GetIndexByToken(const std::string& token) const;
    void RemovePendingDownload(const std::string& token);
    void StartDownload(RequestPtr request);
    Engine::Routine DownloadFiles(RequestPtr request);
    static void SaveDownloadContent(DownloadFileResult& fileResult, const std::vector<std::uint8_t>& content);
    void EndDownload(const RequestPtr& request);
    void ReleaseCurrentDownload();

    Pool<DownloadRequest> _requestsPool;
    Pool<DownloadFileResult> _fileResultsPool;
    Pool<StringList> _stringListPool;
    Pool<FileRequestList> _fileRequestsPool;
    std::vector<RequestPtr> _downloadQueue;
    RequestPtr _currentDownload;
    // The routine of the running download and the behaviour it runs on.
    Engine::Handle<Engine::Behaviour> _routineHost;
    Engine::RoutineHandle _routine;
    bool _pause = false;
};

}  // namespace Framework::Download
