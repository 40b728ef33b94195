#pragma once
// The libcurl layer under the web requests (the engine's frame-driven request and the
// base library's worker request).
//
// Every transfer started with Start runs on one libcurl multi handle. The
// frame pump calls Advance once per frame (one non-blocking perform); a caller that waits
// for a request without frames (polling isDone in a loop) moves it on through
// AdvanceIfIdle, which performs only when nobody did for a millisecond. Both finish the
// transfers that ended. Connections are reused while transfers follow one another in a burst
// (at most eight to one host; more transfers wait for a free one) and closed as soon as no
// transfer is under way. Each request goes out once: when a reused connection closes before
// the answer, the transfer fails (code 0) instead of sending the request again on a fresh
// one, since the server may have acted on it. The handle and its transfers are guarded by
// one lock, so requests may be polled from any thread.
//
// Perform runs one transfer to its end on the calling thread (a worker's), on an easy handle
// of its own with the same settings; it never touches the multi handle.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Base::WebTransfers {

// Shared by a request and the transfer loop. The loop writes the results, then sets `done`
// (release); the request reads them only once it sees `done` (acquire).
struct TransferState {
    std::atomic<bool> done{false};
    std::atomic<float> progress{0};
    std::atomic<float> uploadProgress{0};
    std::string error;
    std::string finalUrl;
    long responseCode = 0;
    std::vector<std::uint8_t> body;

    // A failed transfer keeps neither a code nor a partial body.
    void Fail(std::string text) {
        error = std::move(text);
        responseCode = 0;
        body.clear();
        Finish();
    }
    void Finish() {
        progress.store(1, std::memory_order_relaxed);
        uploadProgress.store(1, std::memory_order_relaxed);
        done.store(true, std::memory_order_release);
    }
};

// What goes out: the address, the method, the body, the header lines and the settings.
struct Outgoing {
    std::string url;
    std::string method;
    std::vector<std::uint8_t> body;
    std::vector<std::string> headerLines;  // "Name: value" in the order they go out
    // Milliseconds the whole transfer may take before it fails (code 0); 0 is no limit.
    int timeoutMilliseconds = 0;
};

void Start(std::shared_ptr<TransferState> state, Outgoing out);
// Ends the transfer of `state` at once with the error "Request aborted" (nothing when it
// has ended or never began).
void Abort(TransferState& state);
void Advance();
void AdvanceIfIdle();
// The PEM file of trusted authorities for https (empty: the system's store).
void SetCertificateAuthorityFile(std::string pemPath);
// Transfers in flight on the multi handle (for tests).
std::size_t ActiveCount();
// Runs the transfer to its end on this thread and finishes `state` (as Start would).
void Perform(std::shared_ptr<TransferState> state, Outgoing out);

}  // namespace Base::WebTransfers
