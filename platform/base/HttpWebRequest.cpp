/*
 * Runs a GET on a pool worker and hands the outcome to the callback there. Run fills the response
 * from the transfer state once Perform returns, or answers early with an error when the address
 * has another scheme.
 */
#include "platform/base/HttpWebRequest.h"

#include <memory>
#include <utility>

#include "platform/base/ThreadPool.h"
#include "platform/base/WebTransfers.h"

namespace Base {

namespace {

bool IsHttp(const std::string& url) { return url.starts_with("http://") || url.starts_with("https://"); }

HttpWebResponse Run(const std::string& url, int timeout) {
    HttpWebResponse response;
    if (!IsHttp(url)) {
        response.Error = "Unsupported protocol";
        return response;
    }
    auto state = std::make_shared<WebTransfers::TransferState>();
    WebTransfers::Outgoing out;
    out.url = url;
    out.method = "GET";
    // A negative timeout counts as 0, meaning no limit.
    out.timeoutMilliseconds = timeout > 0 ? timeout : 0;
    WebTransfers::Perform(state, std::move(out));
    response.StatusCode = state->responseCode;
    response.Error = std::move(state->error);
    response.Body.assign(state->body.begin(), state->body.end());
    return response;
}

}  // namespace

void HttpWebRequest::BeginGetResponse(Callback callback) const {
    // The address and timeout are copied, so the request may be changed or destroyed while the
    // transfer is pending.
    ThreadPool::Queue([url = Url, timeout = Timeout, callback = std::move(callback)] {
        const HttpWebResponse response = Run(url, timeout);
        if (callback) callback(response);
    });
}

}  // namespace Base
