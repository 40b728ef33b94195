#include "platform/base/WebTransfers.h"

#include <curl/curl.h>

#include <cctype>
#include <chrono>
#include <map>
#include <mutex>

namespace Base::WebTransfers {

namespace {

// One transfer in flight: its easy handle, what it sends and where its results go.
struct Transfer {
    std::shared_ptr<TransferState> state;
    Outgoing out;
    CURL* curl = nullptr;
    curl_slist* headers = nullptr;
    char error[CURL_ERROR_SIZE] = {};
    // Whether the request has gone out, after how many redirects; and whether a second send
    // of it was refused.
    bool sent = false;
    long sentAfterRedirects = 0;
    bool resendRefused = false;
};

struct Loop {
    std::mutex lock;
    CURLM* multi = nullptr;
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    std::vector<CURL*> idle;  // easy handles kept for reuse
    std::string caFile;
    std::chrono::steady_clock::time_point lastPerform;
};

// At most this many connections to one host at a time, as browsers do; further transfers
// wait for one of them and reuse it. A burst then costs a few TLS handshakes on the main
// thread instead of one per request, and a server that gives each connection a thread of
// its own is not asked for more than it has.
constexpr long kConnectionsPerHost = 8;

CURLM* NewMulti() {
    CURLM* multi = curl_multi_init();
    curl_multi_setopt(multi, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    return multi;
}

// Never destroyed: requests may still be dropped while statics go away at exit.
Loop& TheLoop() {
    static Loop* loop = [] {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        auto* made = new Loop;
        made->multi = NewMulti();
        return made;
    }();
    return *loop;
}

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* state = static_cast<TransferState*>(user);
    state->body.insert(state->body.end(), data, data + size * count);
    return size * count;
}

int Progress(void* user, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto* state = static_cast<TransferState*>(user);
    // Below 1 until the request is done.
    if (downTotal > 0)
        state->progress.store(static_cast<float>(downNow) / static_cast<float>(downTotal) * 0.999f, std::memory_order_relaxed);
    if (upTotal > 0)
        state->uploadProgress.store(static_cast<float>(upNow) / static_cast<float>(upTotal) * 0.999f, std::memory_order_relaxed);
    return 0;
}

// libcurl sends a request again on a fresh connection when a reused one closes before the
// first byte of an answer, although the server may have read and acted on it (a mail popped,
// a payment booked), and a second answer then stands for the first. Each request goes out
// once: a second send of it (with no redirect in between) is refused, and the transfer fails
// as a connection closed without an answer does. Another attempt is the caller's choice.
int BeforeEachSend(void* user, char*, char*, int, int) {
    auto* transfer = static_cast<Transfer*>(user);
    long redirects = 0;
    curl_easy_getinfo(transfer->curl, CURLINFO_REDIRECT_COUNT, &redirects);
    if (transfer->sent && redirects == transfer->sentAfterRedirects) {
        transfer->resendRefused = true;
        return CURL_PREREQFUNC_ABORT;
    }
    transfer->sent = true;
    transfer->sentAfterRedirects = redirects;
    return CURL_PREREQFUNC_OK;
}

bool HasLine(const std::vector<std::string>& lines, std::string_view lowerPrefix) {
    for (const std::string& line : lines) {
        if (line.size() < lowerPrefix.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < lowerPrefix.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(line[i])) == lowerPrefix[i];
        if (same) return true;
    }
    return false;
}

void Configure(CURL* curl, Transfer& transfer, const std::string& caFile) {
    const Outgoing& out = transfer.out;
    transfer.curl = curl;
    curl_easy_setopt(curl, CURLOPT_PREREQFUNCTION, BeforeEachSend);
    curl_easy_setopt(curl, CURLOPT_PREREQDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_URL, out.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 20L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, caFile.c_str());
    if (out.timeoutMilliseconds > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(out.timeoutMilliseconds));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, transfer.error);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, transfer.state.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, transfer.state.get());
    const bool sendsBody = out.method != "HEAD" && (out.method != "GET" || !out.body.empty());
    if (out.method == "HEAD") {
        curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
    } else if (sendsBody) {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, out.method.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, reinterpret_cast<const char*>(out.body.data()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(out.body.size()));
    }
    curl_slist* headers = nullptr;
    if (sendsBody) {
        // No "100 Continue" wait before a body, and no form label where the caller gave none.
        headers = curl_slist_append(headers, "Expect:");
        if (!HasLine(out.headerLines, "content-type:")) headers = curl_slist_append(headers, "Content-Type:");
    }
    for (const std::string& line : out.headerLines) headers = curl_slist_append(headers, line.c_str());
    transfer.headers = headers;
    if (headers != nullptr) curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
}

// Takes the transfer off the multi handle and keeps its easy handle for the next one.
std::unique_ptr<Transfer> Release(Loop& loop, CURL* curl) {
    auto found = loop.transfers.find(curl);
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    loop.transfers.erase(found);
    curl_multi_remove_handle(loop.multi, curl);
    curl_slist_free_all(transfer->headers);
    curl_easy_reset(curl);
    loop.idle.push_back(curl);
    return transfer;
}

// What the easy handle tells of its ended transfer.
struct Ending {
    std::string effectiveUrl;
    long code = 0;
};

Ending ReadEnding(CURL* curl) {
    Ending ending;
    char* effective = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective != nullptr) ending.effectiveUrl = effective;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &ending.code);
    return ending;
}

void Finish(Transfer& transfer, const Ending& ending, CURLcode result) {
    TransferState& state = *transfer.state;
    if (!ending.effectiveUrl.empty()) state.finalUrl = ending.effectiveUrl;
    if (transfer.resendRefused) {
        state.Fail("The connection closed without an answer");
        return;
    }
    if (result != CURLE_OK) {
        state.Fail(transfer.error[0] != '\0' ? transfer.error : curl_easy_strerror(result));
        return;
    }
    state.responseCode = ending.code;
    if (ending.code < 200 || ending.code > 299) state.error = "HTTP " + std::to_string(ending.code);
    state.Finish();
}

void Complete(Loop& loop, CURL* curl, CURLcode result) {
    const Ending ending = ReadEnding(curl);
    std::unique_ptr<Transfer> transfer = Release(loop, curl);
    Finish(*transfer, ending, result);
}

// Connections are reused while other transfers are under way, and closed once none is:
// nothing lingers between bursts (a server that stops would wait for its open connections).
void CloseIdleConnections(Loop& loop) {
    if (!loop.transfers.empty()) return;
    curl_multi_cleanup(loop.multi);
    loop.multi = NewMulti();
}

void PerformLocked(Loop& loop) {
    loop.lastPerform = std::chrono::steady_clock::now();
    if (loop.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(loop.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(loop.multi, &left)) {
        if (message->msg == CURLMSG_DONE) Complete(loop, message->easy_handle, message->data.result);
    }
    CloseIdleConnections(loop);
}

}  // namespace

void Start(std::shared_ptr<TransferState> state, Outgoing out) {
    Loop& loop = TheLoop();
    std::lock_guard guard(loop.lock);
    state->finalUrl = out.url;
    CURL* curl = nullptr;
    if (!loop.idle.empty()) {
        curl = loop.idle.back();
        loop.idle.pop_back();
    } else {
        curl = curl_easy_init();
    }
    if (curl == nullptr) {
        state->Fail("Cannot start a transfer");
        return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->state = std::move(state);
    transfer->out = std::move(out);
    Configure(curl, *transfer, loop.caFile);
    Transfer& kept = *transfer;
    loop.transfers.emplace(curl, std::move(transfer));
    if (curl_multi_add_handle(loop.multi, curl) != CURLM_OK) {
        std::shared_ptr<TransferState> failed = kept.state;
        loop.transfers.erase(curl);
        curl_slist_free_all(kept.headers);
        curl_easy_cleanup(curl);
        failed->Fail("Cannot start a transfer");
    }
}

void Abort(TransferState& state) {
    Loop& loop = TheLoop();
    std::lock_guard guard(loop.lock);
    for (auto& [curl, transfer] : loop.transfers) {
        if (transfer->state.get() != &state) continue;
        std::unique_ptr<Transfer> released = Release(loop, curl);
        released->state->Fail("Request aborted");
        CloseIdleConnections(loop);
        return;
    }
}

void Advance() {
    Loop& loop = TheLoop();
    std::lock_guard guard(loop.lock);
    PerformLocked(loop);
}

void AdvanceIfIdle() {
    Loop& loop = TheLoop();
    std::unique_lock guard(loop.lock, std::try_to_lock);
    if (!guard.owns_lock()) return;
    if (std::chrono::steady_clock::now() - loop.lastPerform < std::chrono::milliseconds(1)) return;
    PerformLocked(loop);
}

void SetCertificateAuthorityFile(std::string pemPath) {
    Loop& loop = TheLoop();
    std::lock_guard guard(loop.lock);
    loop.caFile = std::move(pemPath);
}

std::size_t ActiveCount() {
    Loop& loop = TheLoop();
    std::lock_guard guard(loop.lock);
    return loop.transfers.size();
}

void Perform(std::shared_ptr<TransferState> state, Outgoing out) {
    std::string caFile;
    {
        Loop& loop = TheLoop();  // also sets libcurl up, once, before any easy handle
        std::lock_guard guard(loop.lock);
        caFile = loop.caFile;
    }
    state->finalUrl = out.url;
    CURL* curl = curl_easy_init();
    if (curl == nullptr) {
        state->Fail("Cannot start a transfer");
        return;
    }
    Transfer transfer;
    transfer.state = std::move(state);
    transfer.out = std::move(out);
    Configure(curl, transfer, caFile);
    const CURLcode result = curl_easy_perform(curl);
    const Ending ending = ReadEnding(curl);
    curl_slist_free_all(transfer.headers);
    curl_easy_cleanup(curl);
    Finish(transfer, ending, result);
}

}  // namespace Base::WebTransfers
