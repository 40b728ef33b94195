/*
 * Holds one queued download's data from Prepare to Reset and passes its result to the optional
 * callbacks.
 */
#include "framework/assets/download/DownloadRequest.h"

#include <utility>

namespace Framework::Download {

void DownloadRequest::Prepare(std::string token, const std::vector<FileRequest>& requests, DownloadParameters parameters) {
    _token = std::move(token);
    _parameters = std::move(parameters);
    _requests.insert(_requests.end(), requests.begin(), requests.end());
    _result.SetToken(_token);
}

void DownloadRequest::OnDownloadStarted() {
    if (_parameters.onStarted) _parameters.onStarted(_result);
}

void DownloadRequest::OnDownloadFinished() {
    if (_parameters.onFinished) _parameters.onFinished(_result);
}

void DownloadRequest::Reset() {
    _token.clear();
    Canceled = false;
    // Cleared in place: _result keeps a pointer to this vector from the constructor on, so the
    // vector must stay where it is.
    _requests.clear();
    _parameters = {};
    _result.Reset();
}

}  // namespace Framework::Download
