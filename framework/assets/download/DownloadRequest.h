#pragma once
// A queued download: its token, its own copy of the files, the callbacks, the result the
// caller sees, and the cancel flag set while it runs.

#include <string>
#include <vector>

#include "framework/assets/download/DownloadParameters.h"
#include "framework/assets/download/DownloadResult.h"
#include "framework/assets/download/FileRequest.h"

namespace Framework::Download {

class DownloadRequest {
public:
    DownloadRequest() { _result.SetRequests(&_requests); }
    DownloadRequest(const DownloadRequest&) = delete;
    DownloadRequest& operator=(const DownloadRequest&) = delete;

    void Prepare(std::string token, const std::vector<FileRequest>& requests, DownloadParameters parameters);
    void OnDownloadStarted();
    void OnDownloadFinished();

    const std::string& Token() const { return _token; }
    const std::vector<FileRequest>& Requests() const { return _requests; }
    const DownloadParameters& Parameters() const { return _parameters; }
    DownloadResult& Result() { return _result; }
    bool Canceled = false;

    void Reset();

private:
    std::string _token;
    std::vector<FileRequest> _requests;
    DownloadParameters _parameters;
    DownloadResult _result;
};

}  // namespace Framework::Download
