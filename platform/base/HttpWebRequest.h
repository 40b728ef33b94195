#pragma once
// A GET whose answer is delivered on a worker thread, over the libcurl layer of the engine's
// web requests (the same certificate-authority setting, redirects and checks).
//
//   Base::HttpWebRequest request(url);
//   request.Timeout = 3000;
//   request.BeginGetResponse([](const Base::HttpWebResponse& response) { ... });  // a worker
//
// BeginGetResponse returns at once; the transfer runs on a worker of the thread pool and the
// callback runs there once, when it has ended, never on the calling thread. Only http and
// https are taken: any other address is answered with the error "Unsupported protocol" (on a
// worker too). The callback must not touch engine objects; it hands its work to the main
// thread itself.

#include <functional>
#include <string>

namespace Base {

struct HttpWebResponse {
    // The answer's status; 0 when no HTTP answer came (refused, dropped, timed out, untrusted).
    long StatusCode = 0;
    // Empty on a 2xx answer; "HTTP <code>" for another answer; the transfer's error text
    // when no answer came.
    std::string Error;
    // The answer's body as it came (any answer); empty when no answer came.
    std::string Body;

    bool HasResponse() const { return StatusCode != 0; }
};

class HttpWebRequest {
public:
    using Callback = std::function<void(const HttpWebResponse&)>;

    explicit HttpWebRequest(std::string url) : Url(std::move(url)) {}

    std::string Url;
    // Milliseconds the whole transfer may take before it ends without answer; 0 is no limit.
    int Timeout = 0;

    void BeginGetResponse(Callback callback) const;
};

}  // namespace Base
