/*
 * Carries one request from its set-up to its decoded result. SendWebRequest either settles the
 * shared transfer state on the spot, for a local file or an unsupported scheme, or hands it to
 * Base::WebTransfers, which fills it as the transfers are moved on. The result getters ask isDone
 * first and read the state's plain fields only after it gives true. The texture, clip and bundle
 * are built from the body on demand and remembered through handles.
 */
#include "platform/engine/WebRequest.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/base/Encoding.h"
#include "platform/base/File.h"
#include "platform/base/PercentCoding.h"
#include "platform/engine/Debug.h"
#include "platform/base/WebTransfers.h"

namespace Engine {

namespace {

using Base::WebTransfers::TransferState;

// Lets data() return a reference even when there is no body to show.
const std::vector<std::uint8_t>& NoBytes() {
    static const std::vector<std::uint8_t> none;
    return none;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// The four-iterator std::equal makes names of different lengths unequal, and the cast is needed
// because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

void ReadFile(TransferState& state, std::string_view url) {
    const std::string path =
        StartsWith(url, "file://") ? Base::PercentCoding::Decode(url.substr(std::strlen("file://"))) : std::string(url);
    // Filled in before Finish or Fail, so the address is in place once the request reads as done.
    state.finalUrl = std::string(url);
    if (auto bytes = Base::File::ReadAllBytes(path)) {
        state.body = std::move(*bytes);
        state.Finish();
    } else {
        state.Fail("Cannot read file '" + path + "'");
    }
}

// "Name: value"; an empty value needs libcurl's "Name;" form (a bare "Name:" removes it).
std::string HeaderLine(const std::string& name, const std::string& value) {
    return value.empty() ? name + ";" : name + ": " + value;
}

}  // namespace

std::string WebRequest::EscapeURL(const std::string& text) { return Base::PercentCoding::EncodeForm(text); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

WebRequest::WebRequest(std::string url) : _url(std::move(url)), _state(std::make_shared<TransferState>()) {}

WebRequest::WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body)
    : WebRequest(std::move(url), std::move(method), std::move(body), std::string()) {}

WebRequest::WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body, std::string contentType)
    : _url(std::move(url)),
      _method(std::move(method)),
      _body(std::move(body)),
      _contentType(std::move(contentType)),
      _state(std::make_shared<TransferState>()) {}

// The transfer works on the shared state, not on this object, so it has to be stopped explicitly
// here.
WebRequest::~WebRequest() { Abort(); }

void WebRequest::SetRequestHeader(const std::string& name, std::string value) {
    // A colon in the name or a line break in either part would change how the header line splits
    // into name, value and further lines.
    if (name.empty() || name.find(':') != std::string::npos || HasLineBreak(name) || HasLineBreak(value)) {
        Debug::LogError("Refused the request header '" + name + "': invalid characters");
        return;
    }
    for (auto& [setName, setValue] : _headers) {
        if (!SameName(setName, name)) continue;
        // Only the value changes: setting "Accept" and then "accept" leaves one entry, spelled
        // "Accept", in its first position.
        setValue = std::move(value);
        return;
    }
    _headers.emplace_back(name, std::move(value));
}

std::string WebRequest::GetRequestHeader(const std::string& name) const {
    for (const auto& [setName, value] : _headers)
        if (SameName(setName, name)) return value;
    return {};
}

// Negative values become 0, which means no limit.
void WebRequest::SetTimeout(int seconds) { _timeoutSeconds = std::max(0, seconds); }

void WebRequest::SetCertificateAuthorityFile(std::string pemPath) {
    Base::WebTransfers::SetCertificateAuthorityFile(std::move(pemPath));
}

void WebRequest::SendWebRequest() {
    if (_sent) return;
    // Set before the outcome is known, so a failed request cannot be sent again either.
    _sent = true;
    const bool http = StartsWith(_url, "http://") || StartsWith(_url, "https://");
    // Another method on a file URL or bare path skips this branch and ends as an unsupported
    // protocol.
    if (_method == "GET" && (StartsWith(_url, "file://") || StartsWith(_url, "/"))) {
        ReadFile(*_state, _url);
    } else if (http) {
        // The body is moved out, leaving _body empty after the send; the timeout goes from seconds
        // to milliseconds, 30 becoming 30000.
        Base::WebTransfers::Outgoing out{_url, _method, std::move(_body), {}, _timeoutSeconds * 1000};
        bool typed = false;
        for (const auto& [name, value] : _headers) {
            typed = typed || SameName(name, "Content-Type");
            out.headerLines.push_back(HeaderLine(name, value));
        }
        // A Content-Type set as a header wins over the constructor's, even when its value is
        // empty.
        if (!typed && !_contentType.empty()) out.headerLines.push_back(HeaderLine("Content-Type", _contentType));
        Base::WebTransfers::Start(_state, std::move(out));
    } else {
        _state->finalUrl = _url;
        _state->Fail("Unsupported protocol");
    }
}

// The acquire load keeps reads of the plain result fields behind the flag. An unsent request
// returns false without moving other transfers on; a sent one looks again, since the advance may
// just have finished it.
bool WebRequest::isDone() const {
    if (_state->done.load(std::memory_order_acquire)) return true;
    if (!_sent) return false;
    Base::WebTransfers::AdvanceIfIdle();
    return _state->done.load(std::memory_order_acquire);
}

// Relaxed order is enough because no other field is read on the strength of this number.
float WebRequest::downloadProgress() const { return _state->progress.load(std::memory_order_relaxed); }

float WebRequest::uploadProgress() const { return _state->uploadProgress.load(std::memory_order_relaxed); }

// Also empty while the request is running, so an empty text alone does not prove success.
std::string WebRequest::error() const { return isDone() ? _state->error : std::string(); }

long WebRequest::responseCode() const { return isDone() ? _state->responseCode : 0; }

std::string WebRequest::finalUrl() const { return isDone() ? _state->finalUrl : _url; }

bool WebRequest::Succeeded() const { return isDone() && !_disposed && _state->error.empty(); }

// The reference points into the shared state, and Dispose empties that vector, so callers should
// copy what they need beyond it.
const std::vector<std::uint8_t>& WebRequest::data() const { return isDone() && !_disposed ? _state->body : NoBytes(); }

std::string WebRequest::text() const {
    std::span<const std::uint8_t> bytes(data());
    // The size test comes first so that shorter bodies are not indexed past their end; EF BB BF 41
    // gives "A".
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) bytes = bytes.subspan(3);
    return Base::Encoding::UTF8.GetString(bytes);
}

Texture2D* WebRequest::GetTexture() {
    // Looked up before the success test, so a living texture is still returned after Dispose; once
    // it is gone, a new one is decoded as long as the body is kept.
    if (Texture2D* alive = _texture.Get()) return alive;
    if (!Succeeded()) return nullptr;
    auto* texture = AssetObject::Create<Texture2D>(0, 0);
    texture->LoadImage(_state->body);
    _texture = Handle<Texture2D>(texture);
    return texture;
}

AudioClip* WebRequest::GetAudioClip() {
    if (AudioClip* alive = _clip.Get()) return alive;
    if (!Succeeded()) return nullptr;
    auto* clip = AssetObject::Create<AudioClip>(_state->body);
    _clip = Handle<AudioClip>(clip);
    return clip;
}

AssetBundle* WebRequest::GetAssetBundle() {
    if (AssetBundle* alive = _bundle.Get()) return alive;
    if (!Succeeded()) return nullptr;
    AssetBundle* bundle = AssetBundle::LoadFromMemory(_state->body);
    // When loading gave null the handle has nothing to return, so the next call tries the body
    // again.
    _bundle = Handle<AssetBundle>(bundle);
    return bundle;
}

void WebRequest::Abort() {
    // A finished request keeps its result, and an unsent one has no transfer to stop.
    if (_sent && !_state->done.load(std::memory_order_acquire)) Base::WebTransfers::Abort(*_state);
}

void WebRequest::Dispose() {
    Abort();
    _disposed = true;
    // Swapping with a temporary releases the memory, where clear() would keep the capacity. The
    // abort comes first so that a running transfer has ended before its body is taken away.
    if (isDone()) std::vector<std::uint8_t>().swap(_state->body);
}

}  // namespace Engine
