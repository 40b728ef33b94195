#include "platform/engine/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <map>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/base/Encoding.h"
#include "platform/base/File.h"
#include "platform/base/PercentCoding.h"

namespace Engine {

namespace Internal {

// Shared by the request and its worker thread. The worker writes the results, then sets
// `done` (release); the request reads them only once it sees `done` (acquire).
struct TransferState {
    std::atomic<bool> done{false};
    std::atomic<bool> abort{false};
    std::atomic<float> progress{0};
    std::string error;
    std::string finalUrl;
    long responseCode = 0;
    std::vector<std::uint8_t> body;

    void Finish() {
        if (!error.empty()) body.clear();
        progress.store(1, std::memory_order_relaxed);
        done.store(true, std::memory_order_release);
    }
};

}  // namespace Internal

namespace {

using Internal::TransferState;

const std::vector<std::uint8_t>& NoBytes() {
    static const std::vector<std::uint8_t> none;
    return none;
}

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

void ReadFile(TransferState& state, std::string_view url) {
    const std::string path =
        StartsWith(url, "file://") ? Base::PercentCoding::Decode(url.substr(std::strlen("file://"))) : std::string(url);
    state.finalUrl = std::string(url);
    if (auto bytes = Base::File::ReadAllBytes(path)) {
        state.body = std::move(*bytes);
    } else {
        state.error = "Cannot read file '" + path + "'";
    }
    state.Finish();
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    state->body.insert(state->body.end(), data, data + size * count);
    return size * count;
}

int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* state = static_cast<TransferState*>(user);
    if (total > 0) state->progress.store(static_cast<float>(now) / static_cast<float>(total) * 0.999f, std::memory_order_relaxed);
    return state->abort.load(std::memory_order_relaxed) ? 1 : 0;
}

// What goes out: the address, the method, the body and the headers.
struct Outgoing {
    std::string url;
    std::string method;
    std::vector<std::uint8_t> body;
    std::map<std::string, std::string> headers;
};

void Transfer(const std::shared_ptr<TransferState>& state, const Outgoing& out) {
    const std::string& url = out.url;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        state->error = "Cannot start a transfer";
        state->Finish();
        return;
    }
    char curlError[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, curlError);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, state.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, state.get());
    if (out.method != "GET") {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, out.method.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(out.body.data()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(out.body.size()));
    }
    curl_slist* headers = nullptr;
    // An empty "Expect:" keeps libcurl from waiting for "100 Continue" before a body.
    if (out.method != "GET") headers = curl_slist_append(headers, "Expect:");
    for (const auto& [name, value] : out.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
    if (headers != nullptr) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    const CURLcode result = curl_easy_perform(curl);
    curl_slist_free_all(headers);
    char* effective = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective != nullptr)
        state->finalUrl = effective;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state->responseCode);
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        state->error = "Request aborted";
    } else if (result != CURLE_OK) {
        state->error = curlError[0] != '\0' ? curlError : curl_easy_strerror(result);
    } else if (state->responseCode < 200 || state->responseCode > 299) {
        state->error = "HTTP " + std::to_string(state->responseCode);
    }
    curl_easy_cleanup(curl);
    state->Finish();
}

void StartTransfer(std::shared_ptr<TransferState> state, Outgoing out) {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    state->finalUrl = out.url;
    std::thread([state = std::move(state), out = std::move(out)] { Transfer(state, out); }).detach();
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

WebRequest::WebRequest(std::string url) : _url(std::move(url)), _state(std::make_shared<TransferState>()) {}

WebRequest::WebRequest(std::string url, std::string method, std::vector<std::uint8_t> body)
    : _url(std::move(url)), _method(std::move(method)), _body(std::move(body)), _state(std::make_shared<TransferState>()) {}

void WebRequest::SetRequestHeader(const std::string& name, std::string value) { _headers[name] = std::move(value); }

WebRequest::~WebRequest() { _state->abort.store(true, std::memory_order_relaxed); }

void WebRequest::SendWebRequest() {
    if (_sent) return;
    _sent = true;
    const bool http = StartsWith(_url, "http://") || StartsWith(_url, "https://");
    if (_method == "GET" && (StartsWith(_url, "file://") || StartsWith(_url, "/"))) {
        ReadFile(*_state, _url);
    } else if (http) {
        StartTransfer(_state, Outgoing{_url, _method, std::move(_body), _headers});
    } else {
        _state->finalUrl = _url;
        _state->error = "Unsupported protocol";
        _state->Finish();
    }
}

bool WebRequest::isDone() const { return _state->done.load(std::memory_order_acquire); }

float WebRequest::downloadProgress() const { return _state->progress.load(std::memory_order_relaxed); }

std::string WebRequest::error() const { return isDone() ? _state->error : std::string(); }

long WebRequest::responseCode() const { return isDone() ? _state->responseCode : 0; }

std::string WebRequest::finalUrl() const { return isDone() ? _state->finalUrl : _url; }

bool WebRequest::Succeeded() const { return isDone() && !_disposed && _state->error.empty(); }

const std::vector<std::uint8_t>& WebRequest::data() const { return Succeeded() ? _state->body : NoBytes(); }

std::string WebRequest::text() const {
    std::span<const std::uint8_t> bytes(data());
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) bytes = bytes.subspan(3);
    return Base::Encoding::UTF8.GetString(bytes);
}

Texture2D* WebRequest::GetTexture() {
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
    _bundle = Handle<AssetBundle>(bundle);
    return bundle;
}

void WebRequest::Abort() { _state->abort.store(true, std::memory_order_relaxed); }

void WebRequest::Dispose() {
    Abort();
    _disposed = true;
    if (isDone()) std::vector<std::uint8_t>().swap(_state->body);
}

}  // namespace Engine
