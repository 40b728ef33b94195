#pragma once
// A GET of a URL, or a request of another method with a body.
//
// - "file://" URLs read the local file when the request is sent (the path is the URL after
//   "file://", percent codes decoded, so "file:///a/b" and "file:////a/b" both name /a/b);
//   so does a bare absolute path ("/a/b", taken as it is).
// - "http://" and "https://" go through libcurl on a worker thread of their own; redirects
//   are followed (to http and https only) and finalUrl gives the address that answered.
//   The body is kept in memory; nothing is sent chunked. A request made with a method
//   ("POST", "PUT") sends its body and its headers; such requests take http and https only.
// - Any other scheme fails with "Unsupported protocol".
//
// Once isDone: error is empty on success, else its text ("HTTP 404" for an answer outside
// 2xx, whose body is never handed on; libcurl's text for a failed transfer; "Cannot read
// file '<path>'"). data and text give the body (nothing before the end, on error, after
// Dispose); the texture, audio clip and asset bundle of a finished body are made on the
// main thread at their first call and given again while alive.
//
// Synchronous callers sleep 1 ms at a time until isDone; routines wait for it frame by
// frame (`co_await WaitUntil([&] { return request->isDone(); })`). Dropping a running
// request aborts its transfer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"

namespace Engine {

namespace Internal {
struct TransferState;
}

class WebRequest {
public:
    static std::shared_ptr<WebRequest> Get(std::string url);
    explicit WebRequest(std::string url);
    WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body = {});
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    virtual ~WebRequest();

    const std::string& url() const { return _url; }
    const std::string& method() const { return _method; }

    // A header sent with the request (one value per name; a later call replaces it). Only
    // before SendWebRequest.
    void SetRequestHeader(const std::string& name, std::string value);

    // Starts the transfer; later calls do nothing.
    void SendWebRequest();
    bool isDone() const;
    // 0 before the first byte, 1 once done.
    float downloadProgress() const;
    // Empty while running and on success.
    std::string error() const;
    bool HasError() const { return !error().empty(); }
    // The HTTP status of the answer (0 for file URLs and failed transfers).
    long responseCode() const;
    // The address that answered, after redirects (the URL itself until done).
    std::string finalUrl() const;

    const std::vector<std::uint8_t>& data() const;
    // The body as UTF-8 text (a byte-order mark dropped, malformed bytes as U+FFFD).
    std::string text() const;

    // Decoded from the body (a placeholder image for bytes that are no PNG or JPEG);
    // nullptr before a successful end.
    Texture2D* GetTexture();
    AudioClip* GetAudioClip();
    // nullptr also when the body is no asset bundle.
    AssetBundle* GetAssetBundle();

    // Stops a running transfer: it ends with the error "Request aborted".
    void Abort();
    // Aborts and lets go of the body (objects already made stay).
    void Dispose();

private:
    bool Succeeded() const;
    std::string _url;
    std::string _method = "GET";
    std::vector<std::uint8_t> _body;
    std::map<std::string, std::string> _headers;
    std::shared_ptr<Internal::TransferState> _state;
    bool _sent = false;
    bool _disposed = false;
    Handle<Texture2D> _texture;
    Handle<AudioClip> _clip;
    Handle<AssetBundle> _bundle;
};

}  // namespace Engine
