#include "platform/engine/WebRequest.h"

#include <curl/curl.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/base/Encoding.h"
#include "platform/base/File.h"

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

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

void ReadFile(TransferState& state, std::string_view url) {
    const std::string path =
        StartsWith(url, "file://") ? PercentDecode(url.substr(std::strlen("file://"))) : std::string(url);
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

void Transfer(const std::shared_ptr<TransferState>& state, const std::string& url) {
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
    const CURLcode result = curl_easy_perform(curl);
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

void StartTransfer(std::shared_ptr<TransferState> state, std::string url) {
    static std::once_flag global;
    std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    state->finalUrl = url;
    std::thread([state = std::move(state), url = std::move(url)] { Transfer(state, url); }).detach();
}

}  // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) { return std::make_shared<WebRequest>(std::move(url)); }

WebRequest::WebRequest(std::string url) : _url(std::move(url)), _state(std::make_shared<TransferState>()) {}

WebRequest::~WebRequest() { _state->abort.store(true, std::memory_order_relaxed); }

void WebRequest::SendWebRequest() {
    if (_sent) return;
    _sent = true;
    if (StartsWith(_url, "file://") || StartsWith(_url, "/")) {
        ReadFile(*_state, _url);
    } else if (StartsWith(_url, "http://") || StartsWith(_url, "https://")) {
        StartTransfer(_state, _url);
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
