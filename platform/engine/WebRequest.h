#pragma once
// A request of a URL with any method ("GET", "POST", "PUT", "DELETE", "HEAD", ...).
//
// - "file://" URLs read the local file when a GET is sent (the path is the URL after
//   "file://", percent codes decoded, so "file:///a/b" and "file:////a/b" both name /a/b);
//   so does a bare absolute path ("/a/b", taken as it is).
// - "http://" and "https://" go through libcurl; redirects are followed (to http and https
//   only) and finalUrl gives the address that answered. A body, when there is one, goes out
//   whole from memory, labelled with the content type given (none when it is empty); the
//   answer's body is kept in memory. Other methods than GET take http and https only.
//   https always checks the server's certificate and host name, against the system's
//   authorities or the file given to SetCertificateAuthorityFile.
// - Any other scheme fails with "Unsupported protocol".
//
// Once isDone: error is empty on success, else its text ("HTTP 404" for an answer outside
// 2xx; libcurl's text for a failed transfer; "Request aborted"; "Cannot read file
// '<path>'"). responseCode is the answer's status, 0 when no HTTP answer came (a refused or
// dropped connection, a time-out, an untrusted certificate, an abort, a file). data and text
// give the body of any answer, also one outside 2xx (nothing before the end, after a failed
// transfer, after Dispose); the texture, audio clip and asset bundle of a successful body
// are made on the main thread at their first call and given again while alive.
//
// Every transfer runs on one libcurl multi handle that the frame pump moves on once per
// frame, so routines wait for a request frame by frame
// (`co_await WaitUntil([&] { return request->isDone(); })`). A caller that waits without
// frames polls isDone in a loop (sleeping 1 ms at a time): isDone itself moves the
// transfers on when no frame did for a millisecond. Dropping a running request aborts its
// transfer.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AssetBundle.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"

namespace Base::WebTransfers {
struct TransferState;
}

namespace Engine {


class WebRequest {
public:
    // The engine's escaping of a text for a URL: letters, digits and "-._~" stay, a space
    // becomes "+", every other byte "%" and two lower-case hexadecimal digits.
    static std::string EscapeURL(const std::string& text);

    static std::shared_ptr<WebRequest> Get(std::string url);
    explicit WebRequest(std::string url);
    WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body = {});
    // A body labelled with its content type (sent as "Content-Type" unless a header of
    // that name is set).
    WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body, std::string contentType);
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;
    virtual ~WebRequest();

    const std::string& url() const { return _url; }
    const std::string& method() const { return _method; }

    // A header sent with the request, in the order set; names compare without case, and a
    // later call with a name already set replaces its value in place. Only before
    // SendWebRequest. A name that is empty or holds ':' and a name or value that holds a
    // line break are refused (logged as an error).
    void SetRequestHeader(const std::string& name, std::string value);
    // The value set for the name (names compare without case); empty when none was set.
    std::string GetRequestHeader(const std::string& name) const;
    // Seconds the whole transfer may take before it fails (code 0); 0, the default, is no
    // limit. Only before SendWebRequest.
    void SetTimeout(int seconds);
    // The file of trusted certificate authorities (PEM) for every https transfer started
    // afterwards; empty, the default, is the system's store.
    static void SetCertificateAuthorityFile(std::string pemPath);

    // Starts the transfer; later calls do nothing.
    void SendWebRequest();
    bool isDone() const;
    // 0 before the first byte, 1 once done.
    float downloadProgress() const;
    // The share of the body sent: 0 before, 1 once done.
    float uploadProgress() const;
    // Empty while running and on success.
    std::string error() const;
    bool HasError() const { return !error().empty(); }
    // The HTTP status of the answer (0 before the end, for file URLs and when no answer came).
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

    // Stops a running transfer: it ends at once with the error "Request aborted".
    void Abort();
    // Aborts and lets go of the body (objects already made stay).
    void Dispose();

private:
    bool Succeeded() const;
    std::string _url;
    std::string _method = "GET";
    std::vector<std::uint8_t> _body;
    std::string _contentType;
    std::vector<std::pair<std::string, std::string>> _headers;
    int _timeoutSeconds = 0;
    std::shared_ptr<Base::WebTransfers::TransferState> _state;
    bool _sent = false;
    bool _disposed = false;
    Handle<Texture2D> _texture;
    Handle<AudioClip> _clip;
    Handle<AssetBundle> _bundle;
};

}  // namespace Engine
