#pragma once
// The state of one file of a download: its address, output and download token, the web
// request that fetches it, and the body (when held in memory) or the failure.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "platform/engine/WebRequest.h"

namespace Framework::Download {

class DownloadFileResult {
public:
    using ProgressHandler = Handler<DownloadFileResult&>;

    const std::string& Url() const { return _url; }
    const std::string& Output() const { return _output; }
    const std::string& Token() const { return _token; }
    const std::shared_ptr<Engine::WebRequest>& Request() const { return _request; }
    void SetRequest(std::shared_ptr<Engine::WebRequest> request) { _request = std::move(request); }

    // The body when held in memory.
    std::optional<std::vector<std::uint8_t>> Content;
    bool HasError = false;
    std::string Error;

    void Prepare(std::string url, std::string output, std::string token);
    void SetError(std::string message);
    // 0 without a request, 1 once it is done, else its download progress.
    float Progress() const;
    void Reset();

    // Progress subscribers; the queue itself never raises this event.
    void AddProgressChanged(ProgressHandler handler) { _progressChanged.Add(std::move(handler)); }
    void RemoveProgressChanged(const ProgressHandler& handler) { _progressChanged.Remove(handler); }

private:
    std::string _url;
    std::string _output;
    std::string _token;
    std::shared_ptr<Engine::WebRequest> _request;
    HandlerList<DownloadFileResult&> _progressChanged;
};

}  // namespace Framework::Download
