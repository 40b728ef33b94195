/*
 * Gathers the file results of one download as the queue reports them and derives error, progress
 * and counts from them. Each report updates the lists first and raises its event last, so handlers
 * see the new state.
 */
#include "framework/assets/download/DownloadResult.h"

#include <algorithm>

namespace Framework::Download {

namespace {
bool Contains(const std::vector<DownloadResult::FilePtr>& list, const DownloadResult::FilePtr& file) {
    return std::find(list.begin(), list.end(), file) != list.end();
}
}  // namespace

const std::vector<FileRequest>& DownloadResult::Requests() const {
    static const std::vector<FileRequest> none;
    return _requests ? *_requests : none;
}

std::optional<std::string> DownloadResult::Error() const {
    for (const FilePtr& file : _fileResults)
        if (file->HasError) return file->Error;
    return std::nullopt;
}

float DownloadResult::Progress() const {
    if (_allFiles.empty()) return 0.0f;
    float sum = 0.0f;
    for (const FilePtr& file : _allFiles) sum += file->Progress();
    // Files not yet started do not count: with one done and one at 0.5 the mean is 0.75, and it
    // can fall when the next file starts.
    return sum / static_cast<float>(_allFiles.size());
}

void DownloadResult::OnFileDownloadStarted(const FilePtr& file) {
    if (!Contains(_filePendings, file)) _filePendings.push_back(file);
    if (!Contains(_allFiles, file)) _allFiles.push_back(file);
    _fileDownloadStarted.Raise(*file);
}

void DownloadResult::OnFileDownloadFinished(const FilePtr& file) {
    const auto pending = std::find(_filePendings.begin(), _filePendings.end(), file);
    if (pending != _filePendings.end()) _filePendings.erase(pending);
    if (!Contains(_allFiles, file)) _allFiles.push_back(file);
    _fileResults.push_back(file);
    // Failed files count too, so AllFilesDownloaded can hold while HasError is set.
    ++_fileDownloaded;
    HasError = HasError || file->HasError;
    _fileDownloadFinished.Raise(*file);
}

// _requests stays, since it points at the owning request's list and is set once in that request's
// constructor.
void DownloadResult::Reset() {
    _token.clear();
    _fileDownloaded = 0;
    _filePendings.clear();
    _fileResults.clear();
    _allFiles.clear();
    HasError = false;
    Canceled = false;
    _fileDownloadStarted.Clear();
    _fileDownloadFinished.Clear();
}

}  // namespace Framework::Download
