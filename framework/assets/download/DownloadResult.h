#pragma once
// What the caller of a download sees: its files, the started and finished file results,
// the failure and cancel flags, progress, and the file started/finished events. A result
// belongs to the queue's pools and is valid only until the download's finished callback
// returns.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "framework/assets/download/DownloadFileResult.h"
#include "framework/assets/download/FileRequest.h"

namespace Framework::Download {

class DownloadResult {
public:
    using FilePtr = std::shared_ptr<DownloadFileResult>;
    using FileHandler = Handler<DownloadFileResult&>;

    const std::string& Token() const { return _token; }
    void SetToken(std::string token) { _token = std::move(token); }
    const std::vector<FileRequest>& Requests() const;
    void SetRequests(const std::vector<FileRequest>* requests) { _requests = requests; }

    // Every started file, in starting order.
    const std::vector<FilePtr>& FileResults() const { return _allFiles; }
    int FileDownloaded() const { return _fileDownloaded; }
    bool AllFilesDownloaded() const { return static_cast<int>(Requests().size()) == _fileDownloaded; }
    bool HasError = false;
    bool Canceled = false;
    // The first failure, in finishing order.
    std::optional<std::string> Error() const;
    bool Success() const { return !HasError && !Canceled; }
    // The mean progress of the started files; 0 before any started.
    float Progress() const;

    void AddFileDownloadStarted(FileHandler handler) { _fileDownloadStarted.Add(std::move(handler)); }
    void RemoveFileDownloadStarted(const FileHandler& handler) { _fileDownloadStarted.Remove(handler); }
    void AddFileDownloadFinished(FileHandler handler) { _fileDownloadFinished.Add(std::move(handler)); }
    void RemoveFileDownloadFinished(const FileHandler& handler) { _fileDownloadFinished.Remove(handler); }

    void OnFileDownloadStarted(const FilePtr& file);
    void OnFileDownloadFinished(const FilePtr& file);
    void Reset();

private:
    std::string _token;
    const std::vector<FileRequest>* _requests = nullptr;
    std::vector<FilePtr> _filePendings;
    std::vector<FilePtr> _fileResults;
    std::vector<FilePtr> _allFiles;
    int _fileDownloaded = 0;
    HandlerList<DownloadFileResult&> _fileDownloadStarted;
    HandlerList<DownloadFileResult&> _fileDownloadFinished;
};

}  // namespace Framework::Download
