/*
 * Keeps one file's state through a download: Prepare fills it, SetError marks a failure, and Reset
 * empties it for its next use from the pool.
 */
#include "framework/assets/download/DownloadFileResult.h"

#include <utility>

namespace Framework::Download {

void DownloadFileResult::Prepare(std::string url, std::string output, std::string token) {
    _url = std::move(url);
    _output = std::move(output);
    _token = std::move(token);
}

void DownloadFileResult::SetError(std::string message) {
    Error = std::move(message);
    HasError = true;
}

float DownloadFileResult::Progress() const {
    if (!_request) return 0.0f;
    // A finished request counts as 1 even if it failed.
    if (_request->isDone()) return 1.0f;
    return _request->downloadProgress();
}

void DownloadFileResult::Reset() {
    _url.clear();
    _output.clear();
    _token.clear();
    _request.reset();
    Content.reset();
    Error.clear();
    HasError = false;
}

}  // namespace Framework::Download
